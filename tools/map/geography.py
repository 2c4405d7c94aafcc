"""Turns the atlas into one simplified coast, cut into the outlines of the shapes."""

import json
import math
from collections import Counter, defaultdict

import numpy as np
from shapely.geometry import LineString, Point, Polygon
from shapely.ops import linemerge, nearest_points, polygonize, unary_union

from geometry import parts, rounded, without_specks
from territories import AMERICAS, shape_of
from warp import NEW_WORLD, OLD_WORLD

# Narrow seas that would silt up when the coast is smoothed: (width on the map, course in lon/lat).
STRAITS = {
    "Gibraltar": (16, [(-8, 35.9), (-5.6, 35.95), (-3, 36)]),
    "Channel": (14, [(-3, 50), (0.5, 50.4), (1.5, 51), (2.5, 52)]),
    "Irish Sea": (7, [(-6.8, 55.8), (-5.4, 54.8), (-5, 53.6), (-5.9, 51.8)]),
    "Sound": (7, [(11.3, 57.7), (12.6, 56.1), (12.8, 55.2), (14, 55)]),
    "Gulf of Finland": (8, [(22, 59.4), (25, 59.9), (28, 60)]),
    "Otranto": (9, [(17.5, 41.8), (19, 40.3), (19.2, 39)]),
    "Kerch": (7, [(38, 46.8), (36.6, 46), (36.5, 44.5)]),
    "Red Sea": (14, [(34.5, 27), (38.5, 20), (42, 15), (43.4, 12.5), (45, 11.9)]),
    "Hormuz": (12, [(54, 25.8), (56.5, 26.7), (57.2, 25)]),
    "Malacca": (8, [(98.5, 5.5), (101, 2.6), (103.6, 1), (105, 1)]),
    "Torres": (8, [(139, -10), (142.5, -10), (145, -10)]),
    "La Perouse": (7, [(140, 45.7), (144, 45.7)]),
    "Korea": (8, [(127.5, 33), (129.6, 34.5), (131, 36)]),
    "Nemuro": (6, [(144.8, 44.9), (146, 43.5)]),
}
NARES_STRAIT = [(-75, 75), (-74.5, 78.4), (-70, 80), (-64, 81.3), (-57, 82.8)]

POLAR_SEA = Polygon([(700, 0), (2200, 0), (2200, 200), (1900, 200), (1750, 150), (700, 160)])  # No islands here.
LEAST_PIECE = 28  # Square map units; smaller pieces of a country are left out before smoothing,
LEAST_ISLAND = 150  # and smaller islands and lakes after it.


def warp_of(shape):
    return NEW_WORLD if shape in AMERICAS else OLD_WORLD


def _read_pieces(path):
    """Every polygon of the atlas that is on the map, as (shape, rings); a ring is a list of arcs."""
    atlas = json.loads(path.read_text(encoding="utf-8"))
    scale, shift = atlas["transform"]["scale"], atlas["transform"]["translate"]
    arcs = [np.cumsum(arc, axis=0) * scale + shift for arc in atlas["arcs"]]
    for country in atlas["objects"]["countries"]["geometries"]:
        name = country["properties"]["name"]
        for polygon in country["arcs"] if country["type"] == "MultiPolygon" else [country["arcs"]]:
            rings = [[arcs[i] if i >= 0 else arcs[~i][::-1] for i in ring] for ring in polygon]
            if name == "Russia":  # Its far east lies over the date line.
                rings = [[arc + (arc < -160) * (360, 0) for arc in ring] for ring in rings]
            shape = shape_of(name, *np.vstack(rings[0]).mean(axis=0))
            if shape:
                yield shape, rings


def _project(path):
    """The exact land of each shape on the map, and the lines along which two shapes meet."""
    pieces = defaultdict(list)
    arc_owners = defaultdict(set)
    for shape, rings in _read_pieces(path):
        rings = [[warp_of(shape)(arc) for arc in ring] for ring in rings]
        shell, *holes = [sum(ring, []) for ring in rings]
        piece = Polygon(shell, holes).buffer(0)
        if piece.area >= LEAST_PIECE and not POLAR_SEA.contains(piece.centroid):
            pieces[shape].append(piece)
        for arc in sum(rings, []):
            arc_owners[tuple(min(arc, arc[::-1]))].add(shape)
    borders = linemerge([arc for arc, owners in arc_owners.items() if len(owners) > 1])
    return {shape: unary_union(found) for shape, found in pieces.items()}, parts(borders)


def _smooth_coast(land):
    """Fills the fjords, fattens what is thin and rounds off the capes."""
    channels = [rounded(OLD_WORLD(course)).buffer(width / 2) for width, course in STRAITS.values()]
    channels.append(rounded(NEW_WORLD(NARES_STRAIT)).buffer(5))
    plump = land.simplify(0.5).buffer(3.6).buffer(-2.4).simplify(1.5).difference(unary_union(channels))
    return without_specks(plump.buffer(-2).buffer(2.2), LEAST_ISLAND).simplify(0.35)


def _smooth_borders(borders, coast):
    """Rounded borders, their loose ends carried on into the sea."""
    meetings = Counter(line.coords[end] for line in borders for end in (0, -1))
    for line in borders:
        yield rounded(line.simplify(2.2).coords).simplify(0.3)
    for end, count in meetings.items():
        if count == 1 and coast.contains(Point(end)):
            shore = nearest_points(coast.boundary, Point(end))[0].coords[0]
            reach = 1 + 0.5 / math.dist(end, shore)
            yield LineString([end, [a + (b - a) * reach for a, b in zip(end, shore)]])


def build(path):
    """Returns all the land, and {shape: outline}. The outlines cover the land exactly."""
    exact, borders = _project(path)
    coast = _smooth_coast(unary_union(list(exact.values())))
    faces = defaultdict(list)
    for face in polygonize(unary_union([coast.boundary, *_smooth_borders(borders, coast)])):
        if coast.contains(face.representative_point()):
            owner = max(exact, key=lambda s: (exact[s].intersection(face).area, -exact[s].distance(face)))
            faces[owner].append(face)
    outlines = {shape: unary_union(faces[shape]) for shape in exact}
    for shape, outline in outlines.items():
        if outline.intersection(exact[shape]).area < 0.75 * exact[shape].area:
            raise ValueError(f"{shape} has lost land to a neighbour: a border or a strait has a gap")
    return coast, outlines
