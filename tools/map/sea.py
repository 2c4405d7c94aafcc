"""Draws the three sea panels that lie under the land."""

import math
import random

from shapely.affinity import translate
from shapely.geometry import LineString, MultiLineString, Point, box
from shapely.ops import unary_union

import svg
from geometry import lattice, without_specks
from pins import PINS
from warp import MAP_HEIGHT, MAP_WIDTH, VIEW_WIDTH

DEEP = "#1C4F78"
GRID_LINE = "#2A5F88"
WAVE = "#4285B0"
SHADOW = "#235F82"
CLIFF = "#8A6A42"
SHALLOWS = [(26, "#23628E"), (11, "#3381A8")]  # (reach from the shore, colour)
THICKNESS = 5
GRID = 120
STRIP_WIDTH = 90
PRACTICE_ISLAND = box(30, 825, 200, 975)  # The game draws it over the first panel.

# (stamp, x, y, scale, radius of the open water it needs)
ORNAMENTS = [
    ("compass", 290, 1050, 1, 76),
    ("warship", 615, 610, 1, 52),
    ("whale", 78, 640, 1, 42),
    ("submarine", 838, 990, 1, 52),
    ("sea_mine", 915, 1090, 1, 18),
    ("raider", 1590, 1020, 1.1, 58),
    ("warship", 2060, 770, 0.9, 48),
    ("whale", 1690, 1112, 0.8, 34),
    ("sea_mine", 1385, 945, 1, 18),
]


def faults(coast):
    """Yields a line for everything that should float but has run aground."""
    if coast.intersects(PRACTICE_ISLAND):
        yield "the practice island touches land"
    for name, x, y, _, radius in ORNAMENTS:
        if coast.distance(Point(x, y)) < radius:
            yield f"the {name} at {x}, {y} touches land"


def _graticule():
    meridians = [box(x - 0.7, 0, x + 0.7, MAP_HEIGHT) for x in range(GRID // 2, MAP_WIDTH, GRID)]
    parallels = [box(0, y - 0.7, MAP_WIDTH, y + 0.7) for y in range(GRID // 3, MAP_HEIGHT, GRID)]
    return meridians + parallels


def _waves(coast):
    taken = [coast.buffer(22), PRACTICE_ISLAND, *(pin.label() for pin in PINS)]
    taken += [Point(x, y).buffer(radius) for _, x, y, _, radius in ORNAMENTS]
    busy = unary_union(taken).buffer(18)
    dice = random.Random(1)
    marks = []
    for x, y in lattice((0, 0, MAP_WIDTH, MAP_HEIGHT), 96, 54):
        x, y = x + dice.uniform(-18, 18), y + dice.uniform(-10, 10)
        if 16 < x % VIEW_WIDTH < VIEW_WIDTH - 16 and not busy.contains(Point(x, y)):
            marks.append(LineString([(x + 3 * i, y + 4 * abs(math.sin(i * math.pi / 4))) for i in range(-4, 5)]))
    return marks


def _uncovered(layers, coast):
    """The (area, colour) layers, less most of what the next layer or the land will cover."""
    covers = [area for area, _ in layers[1:]] + [coast]
    return [(area.difference(cover.buffer(-4).simplify(2)), colour)
            for (area, colour), cover in zip(layers, covers)]


def _strips(area, left):
    """An area in overlapping upright strips: the rasteriser pays for a path's whole width, holes and all."""
    for x in range(left, left + VIEW_WIDTH, STRIP_WIDTH):
        yield without_specks(area.intersection(box(x - 2, 0, x + STRIP_WIDTH + 2, MAP_HEIGHT)), 0.1)


def panels(coast):
    """Yields the SVG text of each panel, west to east."""
    slab = unary_union([translate(coast, drop * 0.3, drop) for drop in (0, THICKNESS / 2, THICKNESS)])
    slab = slab.simplify(0.4)
    layers = [(without_specks(slab.buffer(reach + 8).buffer(-8), 300).simplify(0.5), colour)
              for reach, colour in SHALLOWS]
    layers += [
        (translate(slab, 4, 5), SHADOW),
        (slab.buffer(2.6).simplify(0.4), svg.NIGHT),
        (slab, CLIFF),
    ]
    layers = _uncovered(layers, coast)
    waves = _waves(coast)

    for left in range(0, MAP_WIDTH, VIEW_WIDTH):
        view = box(left - 4, -4, left + VIEW_WIDTH + 4, MAP_HEIGHT + 4)
        elements = svg.fill(view, DEEP)
        for line in _graticule():
            elements += svg.fill(line.intersection(view), GRID_LINE)
        for area, colour in layers:
            for piece in _strips(area, left):
                elements += svg.fill(piece, colour)
        for column in range(left, left + VIEW_WIDTH, GRID):
            marks = [mark for mark in waves if column <= mark.bounds[0] < column + GRID]
            elements += svg.stroke(MultiLineString(marks), WAVE, 2)
        for name, x, y, scale, radius in ORNAMENTS:
            if view.distance(Point(x, y)) < radius:
                elements += svg.stamp(name, x, y, scale)
        yield svg.document((left, 0, VIEW_WIDTH, MAP_HEIGHT), elements)
