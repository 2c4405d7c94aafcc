"""Flat shapes, as shapely geometry: outlines to extrude, markings to paint, pieces of sprites."""

import math
import re

import numpy as np
from shapely import affinity
from shapely.geometry import LineString, Point, Polygon, box
from shapely.ops import unary_union


def union(*shapes):
    return unary_union(shapes)


def pairs(numbers):
    """Turn x, y, x, y... into a list of points."""
    return list(zip(numbers[::2], numbers[1::2]))


def poly(*numbers):
    return Polygon(pairs(numbers))


def line(*numbers):
    return LineString(pairs(numbers))


def bar(width, *numbers):
    """A thick line with round ends."""
    return line(*numbers).buffer(width / 2, 5)


def rect(x0, x1, y0, y1, radius=0):
    shape = box(x0, y0, x1, y1)
    return rounded(shape, radius) if radius else shape


def rounded(shape, radius):
    return shape.buffer(-radius).buffer(radius, 5)


def disc(x, y, radius, radius_y=None):
    circle = Point(x, y).buffer(radius, 10 if radius > 8 else 5)
    return affinity.scale(circle, 1, (radius_y or radius) / radius)


def ring(x, y, radius, width):
    return disc(x, y, radius).difference(disc(x, y, radius - width))


def polar(radius, degrees):
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))


def ngon(radius, sides, turn=0):
    return Polygon([polar(radius, turn + 360 * i / sides) for i in range(sides)])


def place(shape, x=0, y=0, scale=1, turn=0):
    shape = affinity.rotate(affinity.scale(shape, scale, scale, origin=(0, 0)), turn, origin=(0, 0))
    return affinity.translate(shape, x, y)


def mirrored(shape):
    """The shape together with its reflection in x = 0."""
    return union(shape, affinity.scale(shape, -1, 1, origin=(0, 0)))


def path(data):
    """Flatten an SVG path of absolute M, L, Q and C commands; Z makes it a polygon."""
    points = []
    for command, text in re.findall(r"([MLQC])([^A-Z]*)", data):
        given = pairs([float(n) for n in text.split()])
        if command in "ML":
            points += given
            continue
        controls = np.array([points[-1], *given])
        order = len(given)
        for t in np.linspace(0, 1, 9)[1:]:
            weights = [math.comb(order, k) * t**k * (1 - t) ** (order - k) for k in range(order + 1)]
            points.append(tuple(weights @ controls))
    return Polygon(points).buffer(0) if data.endswith("Z") else LineString(points)


def pieces(shape):
    """The simple polygons and lines a shape is made of."""
    if hasattr(shape, "geoms"):
        return [piece for part in shape.geoms for piece in pieces(part)]
    return [] if shape.is_empty or shape.geom_type == "Point" else [shape]


def star(x, y, radius):
    return place(Polygon([polar(0.43 if i % 2 else 1, 90 + 36 * i) for i in range(10)]), x, y, radius)


def burst(x, y, radius, rng, spikes=7, depth=0.6):
    """A ragged star: a shell hole, a scorch mark or a flash."""
    turn = rng.uniform(0, 360)
    points = [
        polar(radius * (depth if i % 2 else 1) * rng.uniform(0.8, 1.15), turn + 180 * i / spikes)
        for i in range(2 * spikes)
    ]
    return place(Polygon(points), x, y)


def bolt(x, y, size):
    """A lightning flash, for use where y points down."""
    return place(poly(0.35, -1, -0.6, 0.18, -0.08, 0.18, -0.35, 1, 0.6, -0.22, 0.08, -0.22), x, y, size)


def trefoil(x, y, radius):
    wedges = [Polygon([(0, 0), polar(2, a - 30), polar(2, a + 30)]) for a in (30, 150, 270)]
    blades = place(union(*wedges), x, y, radius).intersection(ring(x, y, radius, radius * 0.7))
    return union(blades, disc(x, y, radius * 0.18))


def stripes(area, width):
    """The dark diagonals of a hazard marking that fills `area`."""
    bars = [rect(2 * i * width, (2 * i + 1) * width, -150, 150) for i in range(-20, 20)]
    return place(union(*bars), turn=45).intersection(area)


def upright_lines(xs, y0, y1):
    return union(*(line(x, y0, x, y1) for x in xs))


def level_lines(x0, x1, ys):
    return union(*(line(x0, y, x1, y) for y in ys))
