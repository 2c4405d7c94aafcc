#!/usr/bin/python3
"""Cuts the title backdrop, tools/title/scene.svg, into the bands that the title screen paints.

Usage: cut_title.py

The bands' tops and heights are the title screen's own (kSceneBands in src/hub/title/title_screen.cpp);
each is written to assets/art/title/scene_N.svg as a 720-wide picture whose view box is that band of the
scene. A band keeps every outline of a path that comes within a pixel of it, whole, so that the seams match
and each band stays small. The scene is 720 x 1280 and made of plain paths: "M x y", then "l dx dy" pairs,
then "z", one outline after another.
"""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SCENE = ROOT / "tools/title/scene.svg"
SCREEN = ROOT / "src/hub/title/title_screen.cpp"
ART = ROOT / "assets/art/title"
REACH = 1  # how far outside a band an outline may end and still be drawn in it

BAND = re.compile(r'\{"title/(scene_\d+)",\s*(\d+),\s*(\d+)\}')
PATH = re.compile(r'  <path d="([Mlz\d. -]*)"(.*)$')
NUMBER = re.compile(r"-?\d*\.?\d+")


def bands():
    """(name, top, height) of each band, as the title screen places them."""
    found = [(name, int(top), int(height)) for name, top, height in BAND.findall(SCREEN.read_text())]
    if not found:
        sys.exit(f"No bands found in {SCREEN.relative_to(ROOT)}")
    return found


def outlines(d):
    """Split a path's data into its outlines, each starting with its M."""
    return ["M" + outline for outline in d.split("M")[1:]]


def reach(outline):
    """The lowest and highest y that an outline visits.

    The sums are plain floats, as when the bands were first cut: in exact decimals, one outline that lies
    exactly a pixel below the third band would join it.
    """
    start, _, steps = outline[1:].rstrip("z").partition("l")
    _, y = map(float, NUMBER.findall(start))
    ys = [y]
    for dy in map(float, NUMBER.findall(steps)[1::2]):
        y += dy
        ys.append(y)
    return min(ys), max(ys)


def cut(lines, top, height):
    band = [f'<svg xmlns="http://www.w3.org/2000/svg" width="720" height="{height}" '
            f'viewBox="0 {top} 720 {height}">']
    for line in lines:
        path = PATH.match(line)
        if not path:
            sys.exit(f"{SCENE.name} holds something other than a plain path: {line[:60]}")
        d, rest = path.groups()
        kept = []
        for outline in outlines(d):
            low, high = reach(outline)
            if high >= top - REACH and low <= top + height + REACH:
                kept.append(outline)
        if kept:
            band.append(f'  <path d="{"".join(kept)}"{rest}')
    band.append("</svg>")
    return "\n".join(band) + "\n"


def main():
    lines = SCENE.read_text().splitlines()
    if lines[0] != '<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1280" viewBox="0 0 720 1280">' \
            or lines[-1] != "</svg>":
        sys.exit(f"{SCENE.name} should be a 720 x 1280 picture")
    names = set()
    for name, top, height in bands():
        (ART / f"{name}.svg").write_text(cut(lines[1:-1], top, height))
        names.add(name)
    for stale in ART.glob("scene_*.svg"):
        if stale.stem not in names:
            stale.unlink()


if __name__ == "__main__":
    main()
