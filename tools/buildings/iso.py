"""Toon-shaded solids in 2:1 isometric projection.

x runs to the lower right of the picture, y to the lower left and z up. The plot spans -65 to 65 on
the ground. There is no depth sorting between solids: draw them from the back to the front.
"""

import math
from contextlib import contextmanager

import numpy as np
from shapely.geometry import LineString, MultiPoint, Polygon
from shapely.geometry.polygon import orient
from shapely.ops import transform

from canvas import LINE, Canvas
from palette import NIGHT, Material
from shapes import place, polar, rect, union

RISE = math.sqrt(1.5)
VIEW = np.array([1, 1, 1 / RISE])
SUN = np.array([-0.2, 0.55, 0.6])
CURVED_TONES = (("mid", 0.03), ("light", 0.52), ("shine", 0.815))
CREASE = math.cos(math.radians(24))


def level(z=0):
    """The surface at height z, marked out in (x, y)."""
    return lambda u, v: (u, v, z)


def left_wall(y):
    """The upright surface at y, marked out in (x, z)."""
    return lambda u, v: (u, y, v)


def right_wall(x):
    """The upright surface at x, marked out in (y, z)."""
    return lambda u, v: (x, u, v)


def wrapped(radius, facing=45):
    """A drum about the z axis, marked out in (distance round it from the bearing `facing`, z)."""
    return lambda u, v: (*polar(radius, facing - math.degrees(u / radius)), v)


def project(point):
    x, y, z = point
    return 140 + x - y, 200 + (x + y) / 2 - z * RISE


def _unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-9)


def _normal(points):
    return _unit(np.cross(points, np.roll(points, -1, axis=0)).sum(axis=0))


def _tone(normal):
    light = normal @ SUN
    return "light" if light > 0.57 else "mid" if light > 0.03 else "dark"


def _polygon(points):
    return Polygon([project(p) for p in points]).buffer(0)


def _weld(polygons):
    return union(*polygons).buffer(0.1, 1).buffer(-0.1, 1)


def _above(corners, values, limit):
    """The share of a face where a value given at its corners is over `limit`."""
    kept = []
    for i in range(len(corners)):
        a, b = values[i - 1] - limit, values[i] - limit
        if a * b < 0:
            kept.append(corners[i - 1] + (corners[i] - corners[i - 1]) * a / (a - b))
        if b >= 0:
            kept.append(corners[i])
    return _polygon(kept) if len(kept) > 2 else Polygon()


def _rotation(a, b, degrees):
    matrix = np.eye(4)
    cos, sin = polar(1, degrees)
    matrix[[a, a, b, b], [a, b, a, b]] = cos, -sin, sin, cos
    return matrix


def _corners(shape):
    return orient(shape).exterior.coords[:-1]


class Iso(Canvas):
    """Each solid returns its skin, a list of (area, tone), which `paint` can mark."""

    def __init__(self):
        super().__init__()
        self.shadows = []
        self._frame = np.eye(4)

    @contextmanager
    def at(self, x=0, y=0, z=0, yaw=0, pitch=0, roll=0, scale=1):
        """Work in a moved frame. Yaw turns x towards y, pitch x towards z, and roll y towards z."""
        move = np.diag([*np.broadcast_to(scale, 3), 1.0])
        move = _rotation(0, 1, yaw) @ _rotation(0, 2, pitch) @ _rotation(1, 2, roll) @ move
        move[:3, 3] = x, y, z
        before, self._frame = self._frame, self._frame @ move
        yield
        self._frame = before

    def world(self, points):
        return np.asarray(points, float) @ self._frame[:3, :3].T + self._frame[:3, 3]

    def screen(self, x, y, z=0):
        return project(self.world((x, y, z)))

    def sprite(self, x, y, z=0, scale=1, flip=False):
        """Draw flat shapes about the place where a point appears."""
        return self.origin(*self.screen(x, y, z), scale, flip)

    def _cast(self, points):
        ground = [project((x + 0.42 * max(z, 0), y - 0.04 * max(z, 0), 0)) for x, y, z in points]
        self.shadows.append(MultiPoint(ground).convex_hull.buffer(2.5, 2))

    def _facets(self, faces, material, width):
        """Draw faces as one sheet, with no lines between them."""
        tones = {}
        for face in faces:
            tones.setdefault(_tone(_normal(face)), []).append(_polygon(face))
        skin = [(_weld(areas), tone) for tone, areas in tones.items()]
        for area, tone in skin:
            if tone == "light" and area.area > 170:
                self.draw(area, material.light)
                inner = area.buffer(-0.5, 1)
                self.draw(inner.difference(place(inner, 1.2, -2.4)), material.shine)
            else:
                self.draw(area, getattr(material, tone))
        self.draw(_weld([area for area, _ in skin]), width=width)
        return skin

    def _caps(self, bottom, top, material, width):
        ends = [end for end in (bottom[::-1], top) if _normal(end) @ VIEW > 0 and _polygon(end).area > 1]
        return [patch for end in ends for patch in self._facets([end], material, width)]

    def loft(self, bottom, top, material, cap=None, width=LINE):
        """A solid with flat sides between two loops of as many points."""
        bottom, top = self.world(bottom), self.world(top)
        if _normal(bottom) @ (top.mean(axis=0) - bottom.mean(axis=0)) < 0:
            bottom, top = bottom[::-1], top[::-1]
        self._cast([*bottom, *top])
        sides = [np.array([bottom[i - 1], bottom[i], top[i], top[i - 1]]) for i in range(len(top))]
        normals = [_normal(side) for side in sides]
        first = min(range(len(sides)), key=lambda i: normals[i] @ VIEW)
        sheets = [[]]
        for i in range(first - len(sides), first):
            if normals[i] @ VIEW <= 0 or normals[i] @ normals[(i - 1) % len(sides)] < CREASE:
                sheets.append([])
            if normals[i] @ VIEW > 0:
                sheets[-1].append(sides[i])
        sheets = sorted(filter(None, sheets), key=lambda sheet: np.mean(sheet, axis=(0, 1)) @ VIEW)
        skin = [patch for sheet in sheets for patch in self._facets(sheet, material, width)]
        return skin + self._caps(bottom, top, cap or material, width)

    def prism(self, outline, z0, z1, material, taper=1, **style):
        """Raise an outline in (x, y), its top shrunk by `taper`."""
        base, middle = np.array(_corners(outline)), np.array(outline.centroid.coords[0])
        top = middle + (base - middle) * taper
        return self.loft([(*p, z0) for p in base], [(*p, z1) for p in top], material, **style)

    def box(self, x0, x1, y0, y1, z0, z1, material, **style):
        return self.prism(rect(x0, x1, y0, y1), z0, z1, material, **style)

    def along_x(self, outline, x0, x1, material, **style):
        """Run an outline in (y, z) along x."""
        return self.loft(*([(x, y, z) for y, z in _corners(outline)] for x in (x0, x1)), material, **style)

    def along_y(self, outline, y0, y1, material, **style):
        """Run an outline in (x, z) along y."""
        return self.loft(*([(x, y, z) for x, z in _corners(outline)] for y in (y0, y1)), material, **style)

    def lathe(self, profile, material, cap=None, width=LINE):
        """Turn a smooth profile of (radius, z), listed upwards, about the z axis."""
        grid = self.world([[(*polar(max(r, 0.02), a), z) for a in range(0, 360, 10)] for r, z in profile])
        self._cast(grid[:, ::3].reshape(-1, 3))
        around = np.roll(grid, -1, axis=1) - np.roll(grid, 1, axis=1)
        light = _unit(np.cross(_unit(around), np.gradient(grid, axis=0))) @ SUN
        cells = [([i, i, i + 1, i + 1], [j - 1, j, j, j - 1]) for i in range(len(grid) - 1) for j in range(36)]
        cells = [cell for cell in cells if _normal(grid[cell]) @ VIEW > 0]
        whole = _weld([_polygon(grid[cell]) for cell in cells])
        skin = [(whole, "dark")]
        for tone, limit in CURVED_TONES:
            skin.append((_weld([_above(grid[cell], light[cell], limit) for cell in cells]), tone))
        for area, tone in skin:
            self.draw(area, getattr(material, tone))
        self.draw(whole, width=width)
        self._caps(grid[0], grid[-1], cap or material, width)
        return skin

    def drum(self, x, y, radius, z0, z1, material, top=None, **style):
        """An upright cylinder, or a cone if `top` gives another radius."""
        with self.at(x, y):
            return self.lathe([(radius, z0), (radius if top is None else top, z1)], material, **style)

    def dome(self, x, y, z, radius, material, height=None, start=0, **style):
        """Half a ball, or more of one if `start` is a latitude below zero."""
        arc = [polar(1, a) for a in np.linspace(start, 90, 11)]
        with self.at(x, y, z):
            return self.lathe([(r * radius, h * (height or radius)) for r, h in arc], material, **style)

    def tube(self, x0, x1, y, z, radius, material, **style):
        """A cylinder that lies along x."""
        with self.at(0, y, z, pitch=-90):
            return self.drum(0, 0, radius, x0, x1, material, **style)

    def cushion(self, points, radius, material, depth=2.5):
        """A soft solid stretched over some points."""
        points = self.world(points)
        self._cast(points)
        self.blob(MultiPoint([project(p) for p in points]).convex_hull.buffer(radius, 4), material, depth)

    def wire(self, *points, colour=NIGHT, width=LINE):
        self.draw(LineString([self.screen(*p) for p in points]), width=width, stroke=colour)

    def struts(self, runs, colour, thickness=3):
        """Join runs of points into one outlined framework."""
        for run in runs:
            self._cast(self.world(run))
        bars = [LineString([self.screen(*p) for p in run]).buffer(thickness / 2 + 0.7, 2) for run in runs]
        self.draw(union(*bars), colour, 1.4)

    def flatten(self, surface, shape):
        """Where a shape marked out on a surface appears in the picture."""
        if shape.is_empty:
            return shape
        flat = transform(lambda us, vs: tuple(zip(*(self.screen(*surface(u, v)) for u, v in zip(us, vs)))), shape)
        return flat.buffer(0) if shape.area else flat

    def paint(self, surface, shape, colour=None, width=0, on=None, **style):
        """Mark a surface with a colour or a material. `on` is a skin to stay inside and be shaded like."""
        area = self.flatten(surface, shape)
        if on:
            area = area.intersection(_weld([patch for patch, _ in on]))
        if not isinstance(colour, Material):
            self.draw(area, colour, width, **style)
            return
        for patch, tone in on:
            self.draw(area.intersection(patch), getattr(colour, tone))
        if width:
            self.draw(area, width=width)

    def band(self, skin, radius, z0, z1, material, top=None, width=1.4):
        """Paint a hoop round a solid turned about the z axis; `top` is its radius at z1."""
        def section(r, z):
            return _polygon(self.world([(*polar(r, a), z) for a in range(0, 360, 10)]))

        low, high = section(radius + 0.4, z0), section((top or radius) + 0.4, z1)
        far = high if self._frame[:3, 2] @ VIEW > 0 else low
        area = union(low, high).convex_hull.difference(far).intersection(skin[0][0])
        for patch, tone in skin:
            self.draw(area.intersection(patch), getattr(material, tone))
        self.draw(area, width=width)
