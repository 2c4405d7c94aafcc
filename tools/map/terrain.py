"""The scenery of a land at peace: snow, rivers, mountains, woods and dunes."""

import math
import random

from shapely.geometry import Point, Polygon
from shapely.ops import unary_union

import svg
from geography import warp_of
from geometry import lattice, rounded
from pins import PINS
from territories import SNOW
from warp import MAP_WIDTH

# Courses in lon/lat, by the shapes they run through.
RIVERS = {
    ("usa",): [[(-104, 47), (-98, 44), (-94, 39.5), (-89, 38), (-92, 33), (-90, 28.5)]],
    ("brazil", "peru"): [[(-75, -6), (-70, -3), (-65, -4.5), (-60, -2), (-55, -3), (-49, 1)]],
    ("egypt", "sudan"): [[(31, 5), (33, 13), (34, 19), (30, 20), (34, 25), (30.5, 28), (31, 32)]],
    ("china",): [[(99, 31), (103, 26), (108, 26), (112, 31), (116, 29), (119, 33), (123, 31)]],
    ("russia",): [
        [(84, 53), (82, 58), (74, 61), (66, 62), (66, 66), (72, 67)],
        [(108, 56), (113, 60), (119, 60), (118, 64), (124, 68), (127, 74)],
        [(48, 55), (49, 53), (44, 49), (49, 45.5)],
    ],
}
RANGES = {
    ("alaska", "canada", "usa", "mexico"): [
        [(-140, 65), (-128, 60), (-121, 54), (-114, 47), (-108, 39), (-107, 28)],
        [(-121, 46), (-117, 36)], [(-84, 35), (-77, 41)],
    ],
    ("peru", "argentina"): [[(-70, -15), (-67, -24), (-69, -34), (-70, -48)]],
    ("algeria",): [[(-7, 31), (-2, 33)]],
    ("sweden",): [[(8, 61), (14, 66), (20, 68)]],
    ("russia",): [[(58, 55), (58, 61), (63, 66)], [(130, 57), (145, 63), (165, 66)], [(90, 53), (100, 55)]],
    ("turkey", "iran"): [[(40, 39), (44, 39)], [(60, 32), (68, 35)]],
    ("china",): [[(80, 35), (86, 31), (97, 31)], [(85, 37), (98, 37)]],
    ("kenya",): [[(38, 11), (43, 8)]],
    ("australia",): [[(145, -21), (149, -29), (146, -35)]],
    ("greenland",): [[(-55, 78), (-42, 77), (-30, 76)]],
}
# What grows, or blows about, on the rest of each shape.
COVER = {
    "pine": ["alaska", "canada", "russia", "sweden", "germany", "romania"],
    "tree": ["usa", "france", "spain", "china", "argentina", "angola", "southafrica", "kenya", "uk"],
    "palm": ["brazil", "colombia", "guyana", "congo", "india", "thailand", "indonesia", "nigeria"],
    "dune": ["mauritania", "algeria", "libya", "egypt", "sudan", "ksa", "me", "iran", "kazakhstan",
             "mongolia", "australia", "mexico"],
}
SNOWY = {"alaska", "canada", "sweden", "russia"}
SNOW_LINE = 262
TREE_LINE = 250
DOODLE_RADIUS = 11


def _courses(table, shape):
    return [rounded(warp_of(shape)(course))
            for shapes, courses in table.items() if shape in shapes for course in courses]


def ground(shape, outline):
    """What lies flat on the land."""
    elements = []
    if shape in SNOWY:
        drifts = [(x, SNOW_LINE + 7 * math.sin(x / 11) + 9 * math.sin(x / 37)) for x in range(0, MAP_WIDTH, 5)]
        elements += svg.fill(outline.intersection(Polygon([(0, 0), *drifts, (MAP_WIDTH, 0)])), SNOW)
    for river in _courses(RIVERS, shape):
        elements += svg.stroke(river.intersection(outline), "#4F9CC0", 2.5)
    return elements


def _candidates(shape, outline, dice):
    """Doodles that would suit the shape, the most wanted first: (stamp, x, y, scale, elbow room)."""
    for ridge in _courses(RANGES, shape):
        for step, along in enumerate(range(0, int(ridge.length) + 1, 19)):
            peak = ridge.interpolate(along)
            yield "mountain", peak.x + (-5, 5)[step % 2], peak.y, dice.uniform(0.9, 1.2), 13
    for name, shapes in COVER.items():
        if shape in shapes:
            spots = [(x, y) for x, y in lattice(outline.bounds, 9, 8) if y > TREE_LINE]
            dice.shuffle(spots)
            for x, y in spots:
                yield name, x, y, dice.uniform(0.9, 1.1), 52


def doodles(shape, outline):
    """What stands on the land, clear of its edges, the rivers and the pins."""
    taken = [area for pin in PINS for area in (pin.badge(), pin.label())]
    taken += [river.buffer(1) for river in _courses(RIVERS, shape)]
    room = outline.difference(unary_union(taken)).buffer(-DOODLE_RADIUS - 2)
    placed = []
    for name, x, y, scale, gap in _candidates(shape, outline, random.Random(shape)):
        if all(math.dist((x, y), other[1:3]) >= gap for other in placed) and room.contains(Point(x, y)):
            placed.append((name, x, y, scale))
    back_to_front = sorted(placed, key=lambda doodle: doodle[2])
    return [element for doodle in back_to_front for element in svg.stamp(*doodle)]
