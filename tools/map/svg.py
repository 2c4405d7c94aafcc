"""Writes geometry as the plain SVG that the game's renderer understands."""

from functools import cache
from pathlib import Path

from geometry import parts

NIGHT = "#101B26"
CREAM = "#F6F1E3"
STAMPS = Path(__file__).with_name("stamps")


def _number(value):
    return f"{round(value, 1) + 0:g}"


def _trace(points):
    return "M" + " ".join(f"{_number(x)} {_number(y)}" for x, y in points)


def _path(geometry, attributes):
    data = ""
    for part in parts(geometry):
        if part.geom_type == "Polygon":
            data += "".join(_trace(ring.coords[:-1]) + "Z" for ring in [part.exterior, *part.interiors])
        elif part.geom_type == "LineString":
            data += _trace(part.coords)
    written = " ".join(f'{name.replace("_", "-")}="{value}"' for name, value in attributes.items())
    return [f'<path d="{data}" {written}/>'] if data else []


def fill(geometry, colour, **attributes):
    return _path(geometry, {"fill": colour, **attributes})


def stroke(geometry, colour, width, **attributes):
    return _path(geometry, {"fill": "none", "stroke": colour, "stroke_width": width, **attributes})


@cache
def _stamp_elements(name):
    return (STAMPS / f"{name}.svg").read_text(encoding="utf-8").splitlines()[1:-1]


def stamp(name, x, y, scale=1):
    """A hand-drawn picture from stamps/, its origin at x, y."""
    place = f"translate({_number(x)} {_number(y)}) scale({_number(scale)})"
    return [f'<g transform="{place}">', *_stamp_elements(name), "</g>"]


def document(frame, elements):
    """A picture of the part of the map in frame: (left, top, width, height)."""
    left, top, width, height = frame
    return "\n".join([
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}">',
        f'  <g transform="translate({-left} {-top})" fill-rule="evenodd" stroke-linejoin="round" '
        'stroke-linecap="round">',
        *(f"    {element}" for element in elements),
        "  </g>",
        "</svg>\n",
    ])
