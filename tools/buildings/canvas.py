"""A stack of flat marks in picture space, grouped into outlined parts and written out as SVG."""

from contextlib import contextmanager
from typing import NamedTuple

from shapely import affinity
from shapely.geometry import Polygon

from palette import NIGHT, SOOT, mix
from shapes import pieces, place, rect, union

SIZE = 280
LINE = 1.8
OUTLINE = 6.4


class Mark(NamedTuple):
    """One SVG path."""

    shape: object
    fill: str
    stroke: str
    width: float
    opacity: float

    def svg(self):
        data = "".join(_path_data(piece) for piece in pieces(self.shape.simplify(0.15)))
        style = f'fill="{self.fill or "none"}"'
        if self.stroke:
            style += f' stroke="{self.stroke}" stroke-width="{_number(self.width)}"'
        if self.opacity < 1:
            style += f' opacity="{self.opacity:g}"'
        return f'    <path d="{data}" {style}/>\n' if data else ""


def _number(value):
    return f"{round(value, 1):g}"


def _path_data(piece):
    def run(points):
        return "M" + " ".join(f"{_number(x)} {_number(y)}" for x, y in points)

    if piece.geom_type != "Polygon":
        return run(piece.coords)
    if piece.area < 0.6:
        return ""
    return "".join(run(edge.coords[:-1]) + "Z" for edge in (piece.exterior, *piece.interiors))


class Canvas:
    """Marks are painted in the order they are made, so draw from the back to the front."""

    def __init__(self):
        self.marks = []
        self.soot = 0
        self._origin = [1, 0, 0, 1, 0, 0]

    def draw(self, shape, fill=None, width=0, stroke=NIGHT, opacity=1):
        """Add a shape, stroked if it is given a width."""
        if fill and self.soot and fill != NIGHT:
            fill = mix(fill, SOOT, self.soot)
        shape = affinity.affine_transform(shape, self._origin)
        if not shape.is_empty:
            self.marks.append(Mark(shape, fill, stroke if width else None, width, opacity))

    def blob(self, shape, material, depth=3, width=LINE):
        """Add a soft shape, lit on its upper left edge and shaded on its lower right."""
        step = depth * (1 if self._origin[0] > 0 else -1)
        self.draw(shape, material.mid)
        self.draw(shape.difference(place(shape, step * 0.7, depth)), material.light)
        self.draw(shape.difference(place(shape, -step, -depth * 0.8)), material.dark)
        if width:
            self.draw(shape, width=width)

    @contextmanager
    def origin(self, x, y, scale=1, flip=False):
        """Draw flat shapes about another origin."""
        before = self._origin
        self._origin = [-scale if flip else scale, 0, 0, scale, x, y]
        yield
        self._origin = before

    @contextmanager
    def charred(self, soot):
        """Darken everything drawn inside by `soot` (0 to 1)."""
        before, self.soot = self.soot, soot
        yield
        self.soot = before

    @contextmanager
    def part(self, outline=OUTLINE, bite=None):
        """Give what is drawn inside one heavy outline, after tearing `bite` out of it."""
        start = len(self.marks)
        yield
        if bite:
            self._tear(start, bite)
        self.marks.insert(start, Mark(self.silhouette(start), None, NIGHT, outline, 1))

    @contextmanager
    def window(self, area):
        """Keep only so much of what is drawn inside as falls within `area`."""
        start = len(self.marks)
        yield
        self._crop(start, area)

    def silhouette(self, start):
        """The area covered by the opaque fills from mark number `start` on."""
        fills = [m.shape.buffer(0.3, 1) for m in self.marks[start:] if m.fill and m.opacity == 1]
        whole = pieces(union(*fills).buffer(-0.3, 1))
        return union(*(Polygon(p.exterior, [h for h in p.interiors if Polygon(h).area > 14]) for p in whole))

    def _crop(self, start, area):
        for i, mark in enumerate(self.marks[start:], start):
            shape = mark.shape.buffer(0) if mark.shape.area else mark.shape
            self.marks[i] = mark._replace(shape=shape.intersection(area))

    def _tear(self, start, bite):
        left = self.silhouette(start).difference(bite)
        self._crop(start, rect(0, SIZE, 0, SIZE).difference(bite))
        for reach, opacity in ((11, 0.35), (4.5, 0.85)):
            self.marks.append(Mark(left.intersection(bite.buffer(reach, join_style=2)), SOOT, None, 0, opacity))

    def _visible(self):
        """The marks that later ones do not wholly hide; the rest would only slow the game down."""
        cover, kept = Polygon(), []
        for mark in reversed(self.marks):
            if not mark.shape.is_empty and not cover.contains(mark.shape.buffer(mark.width / 2, 1)):
                kept.append(mark)
                if mark.fill and mark.opacity == 1 and mark.shape.area > 60:
                    cover = cover.union(mark.shape.buffer(0.05, 1))
        return reversed(kept)

    def svg(self):
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">\n'
            '  <g stroke-linejoin="round" stroke-linecap="round" fill-rule="evenodd">\n'
            + "".join(mark.svg() for mark in self._visible())
            + "  </g>\n</svg>\n"
        )
