#!/usr/bin/python3
"""Writes the march and the effects to assets/sound/, the same bytes on every run.

Needs numpy, fluidsynth, fluid-soundfont-gm and vorbis-tools.
"""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # ahead of our own imports, to keep the tree clean

import effects
import march
import measure
from studio import write_ogg

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sound"
MUSIC_PATH = FOLDER / "sndtrack.ogg"
EFFECT_PATHS = [FOLDER / f"{name}.ogg" for name in effects.EFFECTS]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--measure", action="store_true",
                        help="write nothing; print the levels of the existing files, "
                             "and fail if a sum clips or the loop clicks")
    if parser.parse_args().measure:
        return 0 if measure.report(MUSIC_PATH, EFFECT_PATHS) else 1

    FOLDER.mkdir(parents=True, exist_ok=True)
    for path in EFFECT_PATHS:
        write_ogg(path, effects.render(path.stem), quality=6)
    write_ogg(MUSIC_PATH, march.render(), quality=4)
    return 0


if __name__ == "__main__":
    sys.exit(main())
