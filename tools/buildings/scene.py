"""One plot of a base: whose it is, the slab it stands on, and the harm done to it."""

import random
from contextlib import contextmanager

from canvas import Mark
from iso import Iso, level
from palette import ASH, EMBER, GOLD, NIGHT, OLIVE, PAPER, RUST, SMOKE, SOOT, STEAM
from shapes import burst, disc, line, path, place, polar, poly, rect, star, union

PLOT = rect(-66, 66, -66, 66, 7)
FLAME = path("M 0 0 C -17 0 -20 -15 -13 -27 Q -11 -21 -7 -20 C -10 -33 -3 -42 4 -49 "
             "C 3 -38 9 -34 10 -26 Q 14 -28 14 -33 C 22 -18 18 0 0 0 Z")
PUFF = union(disc(0, -3, 10), disc(-9, 2, 7), disc(9, 1, 8), disc(0, 5, 7))


class Scene(Iso):
    """What a model draws on. The same seed gives both sides the same rubble."""

    def __init__(self, seed, ours=True, hurt=False):
        super().__init__()
        self.ours = ours
        self.hurt = hurt
        self.team = OLIVE if ours else RUST
        self.rng = random.Random(seed)

    @contextmanager
    def ground(self, material, joints=()):
        """Lay the slab; whatever is drawn inside lies under the shadows."""
        with self.part():
            self.prism(PLOT, -5.5, 0, material)
        for at in joints:
            self.paint(level(), union(line(at, -64, at, 63), line(-64, at, 63, at)), width=1.4, stroke=material.mid)
        yield
        if self.hurt:
            for x, y, radius in ((44, 44, 20), (-30, 50, 15), (52, -20, 14)):
                self.scorch(x, y, radius)
        self.shadows = []
        self._shadow_layer = len(self.marks)

    def finish(self):
        """Slip the gathered shadows under the model."""
        shadow = union(*self.shadows).intersection(self.flatten(level(), PLOT))
        self.marks.insert(self._shadow_layer, Mark(shadow, NIGHT, None, 0, 0.27))

    def emblem(self, surface, u, v, radius):
        """Our cream star, or the enemy's black diamond."""
        if self.ours:
            self.paint(surface, star(u, v, radius), PAPER, 1.2)
        else:
            diamond = place(poly(0, 1, 0.78, 0, 0, -1, -0.78, 0), u, v, radius)
            self.paint(surface, diamond, NIGHT, 1.3, stroke="#F7C9B4")

    def scorch(self, x, y, radius):
        for size, opacity in ((1, 0.35), (0.6, 0.5)):
            mark = burst(x, y, radius * size, self.rng, 9).intersection(PLOT)
            self.paint(level(), mark, SOOT, opacity=opacity)

    def bite(self, x, y, z, radius):
        """The piece a damaged part has lost, for `part`."""
        return burst(*self.screen(x, y, z), radius, self.rng, 6, 0.68) if self.hurt else None

    def hole(self, x, y, z, radius):
        """A glowing shell hole in whatever has been drawn there."""
        u, v = self.screen(x, y, z)
        body = self.silhouette(self._shadow_layer)
        self.draw(burst(u, v, radius * 2, self.rng, 9).intersection(body), SOOT, opacity=0.42)
        for turn in (20, 140, 255):
            crack = line(0, 0, *polar(1.3, 12), *polar(1.55, -8), *polar(2, 4))
            self.draw(place(crack, u, v, radius, turn).intersection(body), width=1.6)
        gap = burst(u, v, radius, self.rng, 6, 0.7)
        self.draw(gap, NIGHT, 2)
        self.draw(gap.buffer(-1).difference(place(gap, 0, -radius * 0.42)), EMBER)

    def blacken(self):
        """Streak everything that stands on the slab with soot."""
        body = self.silhouette(self._shadow_layer).buffer(-1)
        spots = [(u + self.rng.uniform(-14, 14), v + self.rng.uniform(-12, 12))
                 for u in range(60, 240, 42) for v in range(130, 240, 38)]
        for radius, opacity in ((17, 0.3), (9, 0.45)):
            stains = union(*(burst(u, v, radius, self.rng, 6, 0.62) for u, v in spots))
            self.draw(stains.intersection(body), SOOT, opacity=opacity)

    def fire(self, x, y, z, size=1, flip=False):
        with self.charred(0), self.sprite(x, y, z, size, flip):
            self.draw(FLAME, "#F2542D", 2.6, "#4A1612")
            self.draw(place(FLAME, 0, -1.5, 0.7), "#FFA62E")
            self.draw(place(FLAME, 0, -2, 0.4), GOLD.light)

    def cloud(self, x, y, z, puffs, material, outline=4.4):
        """Billows, each (right, down, size) from a point, drawn last first."""
        with self.charred(0), self.sprite(x, y, z), self.part(outline):
            for right, down, size in reversed(puffs):
                self.blob(place(PUFF, right, down, size, right * 5), material, 3.4 * size, width=0)

    def steam(self, x, y, z, size=1):
        self.cloud(x, y, z, [(0, -3 * size, size), (12 * size, -15 * size, 1.1 * size)], STEAM)

    def blaze(self, x, y, z, size=1):
        """A fire under a column of smoke."""
        puffs = ((4, -30, 0.8), (11, -46, 1.1), (23, -62, 1.35))
        self.cloud(x, y, z, [[n * size for n in puff] for puff in puffs], SMOKE)
        self.fire(x, y, z, size * 0.9)

    def smoulder(self, x, y, z):
        """The last touch to a ruin: soot, and thin smoke over a dying fire."""
        self.blacken()
        with self.charred(0), self.sprite(x, y, z):
            for right, down, size, opacity in ((19, -60, 1.05, 0.5), (8, -42, 0.85, 0.7), (3, -26, 0.6, 0.85)):
                puff = place(PUFF, right, down, size, right * 5)
                self.draw(puff, ASH, opacity=opacity)
                self.draw(puff.difference(place(puff, -2.5, -3)), SMOKE.mid, opacity=opacity * 0.7)
        self.fire(x, y, z, 0.42)
