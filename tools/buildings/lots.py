"""Empty lots: cleared ground, stakes and string, and a painted sign of what belongs there."""

from shapely import affinity

from iso import level
from palette import NIGHT, ORANGE, PAPER, WOOD
from shapes import bar, bolt, disc, mirrored, path, place, poly, rect, star, trefoil, union

CORNERS = ((-58, -58), (58, -58), (58, 58), (-58, 58))


def _cut(shape, *holes):
    return shape.difference(union(*holes))


# Each sign fits a circle of radius 40 about the origin, with y pointing down.
SIGNS = {
    "guns": union(_cut(poly(-30, 26, -25, 6, 31, 6, 36, 26), rect(-12, 18, 12, 18)),
                  path("M -16 2 C -16 -28 26 -28 26 2 Z"),
                  bar(6, -4, -4, -36, -14), bar(6, 2, -14, -29, -25)),
    "infantry": union(_cut(path("M -29 8 C -31 -38 31 -38 29 8 L 37 14 Q 0 8 -37 14 Z"),
                           place(star(0, 0, 12), 0, -8, turn=180)),
                      path("M -21 15 Q 0 42 21 15").buffer(2.6)),
    "tanks": union(_cut(rect(-36, 34, 6, 26, 9), *(disc(x, 16, 5) for x in (-24, -9, 7, 22))),
                   poly(-32, 3, -27, -6, 21, -6, 30, 3), rect(-20, 10, -25, -9, 5), bar(6, 8, -17, 36, -20)),
    "airport": union(_cut(path("M -38 26 C -38 -14 8 -14 8 26 Z"), rect(-24, -6, 11, 27)), rect(13, 25, -8, 26),
                     _cut(poly(9, -8, 4, -26, 34, -26, 29, -8), rect(11, 27, -21, -14)), bar(3, 19, -26, 19, -35)),
    "plane": mirrored(poly(0, -40, 6, -24, 7, -10, 36, 12, 36, 20, 7, 14, 6, 22, 17, 31, 17, 37, 0, 33)),
    "aaguns": union(rect(-28, 24, 22, 31), path("M -22 19 C -22 -12 18 -12 18 19 Z"),
                    *(place(bar(5, x, -2, x, -38), -4, 6, turn=30) for x in (-13.5, -4.5, 4.5, 13.5))),
    "warfactory": _cut(poly(-32, 26, -32, -32, -21, -32, -21, -2, -3, -15, -3, -2, 15, -15, 15, -2, 33, -15, 33, 26),
                       *(rect(x, x + 10, 8, 18) for x in (-22, -4, 14))),
    "barracks": union(_cut(poly(-32, 26, -32, 6, -38, 6, -26, -10, 12, -10, 22, 6, 16, 6, 16, 26),
                           rect(-13, -3, 10, 27)),
                      bar(4, 27, 25, 27, -32), rect(4, 27, -33, -18)),
    "powerplant": bolt(0, 0, 38).buffer(2, join_style=2),
    "techcenter": union(disc(0, 0, 6), *(place(disc(0, 0, 36, 14).exterior.buffer(2.2), turn=a) for a in (0, 60, 120))),
    "mine": union(poly(-32, -6, 32, -6, 24, 17, -24, 17), disc(-14, 26, 7), disc(14, 26, 7),
                  poly(-26, -10, -18, -23, -9, -21, 0, -32, 11, -22, 19, -23, 26, -10)),
    "silo": union(_cut(disc(0, 16, 34, 16), disc(0, 14, 24, 9)), path("M -10 17 Q -13 -16 0 -32 Q 13 -16 10 17 Z"),
                  mirrored(poly(28, 2, 33, -20, 41, -16, 35, 7))),
    "nuke": trefoil(0, 0, 36),
}


def lot(s, kind):
    """Dark earth under light paint, both see-through, so that it reads on any terrain."""
    s.paint(level(), rect(-64, 64, -64, 64, 8), "#9A7442", opacity=0.3)
    s.paint(level(), rect(-57, 57, -57, 57, 6), "#5E4526", opacity=0.3)
    clods = ((-48, -44), (-43, -49), (46, -40), (49, -47), (44, 48), (50, 42), (-46, 44), (-39, 49), (-50, 37))
    s.paint(level(), union(*(disc(x, y, 1.6 + i % 2) for i, (x, y) in enumerate(clods))), "#4A3820", opacity=0.3)
    dashes = union(*(place(rect(-3.5, 3.5, 46, 48.4), turn=a) for a in range(0, 360, 15)))
    s.paint(level(), dashes, PAPER, opacity=0.4)
    sign = place(affinity.scale(SIGNS[kind], 1.15, 0.74, origin=(0, 0)), 140, 200)
    s.draw(place(sign, 0, 2).difference(sign), NIGHT, opacity=0.2)
    s.draw(sign, PAPER, opacity=0.6)
    for (x0, y0), (x1, y1) in zip(CORNERS, CORNERS[1:] + CORNERS[:1]):
        string = [(x0 + (x1 - x0) * i / 8, y0 + (y1 - y0) * i / 8, 9 - i * (8 - i) / 5) for i in range(9)]
        s.wire(*string, colour="#6B5A42", width=2.8)
        s.wire(*string, colour=PAPER, width=1.3)
    for x, y in CORNERS:
        with s.sprite(x, y):
            s.draw(disc(4, 0, 8, 3), NIGHT, opacity=0.2)
            s.draw(rect(-3, 3, -17, 1, 1), WOOD.light, 1.8, "#4A3820")
            s.draw(rect(-2.1, 2.1, -16, -11), ORANGE.mid)
