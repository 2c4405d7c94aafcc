"""Draws each shape in its three looks: at peace, at war and conquered."""

import math

from shapely.affinity import translate
from shapely.geometry import MultiPolygon, Point, Polygon
from shapely.ops import unary_union

import svg
import terrain
from geometry import lattice, rounded, without_specks
from territories import SHAPES
from warp import OLD_WORLD

MARGIN = 3
STRIPE_PITCH = 30
STAR_RADIUS = 5.5

# The three Russias share a picture; these part them, in lon/lat.
INNER_BORDERS = {
    "russia": [
        [(66, 70), (66, 66), (62, 62), (64, 57), (62, 52)],
        [(112, 76), (109, 69), (113, 64), (110, 58), (116, 53), (114, 48)],
    ],
}


def frame(outline):
    """The (left, top, width, height) of a shape's pictures; even sizes put the centre on a whole unit."""
    left, top, right, bottom = outline.bounds
    left, top = math.floor(left) - MARGIN, math.floor(top) - MARGIN
    return left, top, 2 * math.ceil((right + MARGIN - left) / 2), 2 * math.ceil((bottom + MARGIN - top) / 2)


def _stripes(outline):
    left, top, right, bottom = outline.bounds
    width = STRIPE_PITCH * 0.42
    bands = [Polygon([(x - top, top), (x + width - top, top), (x + width - bottom, bottom), (x - bottom, bottom)])
             for x in range(0, int(right + bottom), STRIPE_PITCH) if x + width > left + top]
    return outline.intersection(MultiPolygon(bands))


def _star(x, y):
    radii = [STAR_RADIUS, STAR_RADIUS * 0.45] * 5
    return Polygon([(x + r * math.sin(i * math.pi / 5), y - r * math.cos(i * math.pi / 5))
                    for i, r in enumerate(radii)])


def _stars(outline):
    room = outline.buffer(-STAR_RADIUS - 1)
    return MultiPolygon([_star(*spot) for spot in lattice(outline.bounds, 26, 19) if room.contains(Point(spot))])


def _rim(outline, dx, dy):
    """The strip of the outline left bare when it is slid by dx, dy."""
    return without_specks(outline.difference(translate(outline, dx, dy)), 6)


def pictures(shape, outline):
    """Returns {look: SVG text}."""
    lit, shaded = _rim(outline, 3, 4), _rim(outline, -3.5, -4.5)
    inner_borders = unary_union([rounded(OLD_WORLD(course)).intersection(outline)
                                 for course in INNER_BORDERS.get(shape, [])])

    def picture(colour, markings, light, shade, doodles=()):
        return svg.document(frame(outline), [
            *svg.fill(outline, colour),
            *markings,
            *svg.fill(shaded, shade, opacity=0.4),
            *svg.fill(lit, light, opacity=0.7),
            *doodles,
            *svg.stroke(inner_borders, svg.NIGHT, 2.5, stroke_dasharray="8 7"),
            *svg.stroke(outline, svg.NIGHT, 2.6),
        ])

    return {
        "peace": picture(SHAPES[shape][0], terrain.ground(shape, outline), "#FFF9E6", "#86683C",
                         terrain.doodles(shape, outline)),
        "war": picture("#D4533A", svg.fill(_stripes(outline), "#9C3221"), "#F59A80", "#5A1A12"),
        "conquered": picture("#6B8E3A", svg.fill(_stars(outline), "#B5D17E"), "#B5D17E", "#2F4518"),
    }
