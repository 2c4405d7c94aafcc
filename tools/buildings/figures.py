"""People, drawn flat with their feet on the origin: the soldiers and the thief."""

from iso import level
from palette import BLACK, CREAM, GOLD, IRON, NIGHT, PAPER, PAVING, SAND, SKIN, STEEL, WOOD, Material
from shapes import bar, disc, line, path, place, poly, rect, star, union

HELMET = path("M -18 3 C -19 -22 17 -22 17 0 L 21 3 Q 21 6 16 5 Q 0 2 -15 8 Q -21 8 -18 3 Z")
FLASH = poly(38, -1, 42, -10, 45, -5, 51, -8, 49, -3.5, 57, -1, 49, 1.5, 51, 6, 45, 3, 42, 8)
STANDING_LEGS = ((-5, -24, -8, -7), (5, -24, 7, -7))
KNEELING_LEGS = ((-4, -13, -8, -4, -17, -4), (4, -14, 13, -13, 12, -5))
COAT = Material("#E6C388", "#C89B5A", "#96693A")
FELT = Material("#77869E", "#525F78", "#364057")


def helmet(s, x, y, turn=0):
    def put(shape):
        return place(shape, x, y, turn=turn)

    s.blob(put(HELMET), s.team, 4)
    s.draw(put(path("M -12 -6 Q -10 -11 -4 -12")), width=2.2, stroke=s.team.shine)
    s.draw(put(path("M -17 3 Q 0 -2 17 0")), width=1.2)
    if s.ours:
        s.draw(put(place(star(0, 0, 5.2), 4, -6.5, turn=180)), PAPER)
    else:
        s.draw(put(poly(4, -12.5, 8.5, -7, 4, -1.5, -0.5, -7)), NIGHT)


def rifle(s, x, y, turn):
    def put(shape):
        return place(shape, x, y, turn=turn)

    s.draw(put(union(rect(14, 39, -3, 0.6), rect(34, 36.5, -6, 0), poly(6, 0, 12, 0, 14, 10, 8, 11))), IRON.light, 1.6)
    s.draw(put(poly(-16, -2, -4, -3, 26, -3.5, 26, 2.5, -3, 3, -15, 7)), WOOD.mid, 1.6)
    s.draw(put(rect(0, 14, -4.5, 2.5)), IRON.mid, 1.6)


def soldier(s, x, y, kneeling=False, flip=False, scale=1.06):
    """A big-headed toy soldier: on guard, or down on one knee and firing."""
    s.shadows.append(place(disc(5, 0, 22, 9), *s.screen(x, y)))
    drop = 11 if kneeling else 0
    with s.sprite(x, y, 0, scale, flip), s.part(5.4):
        for leg in KNEELING_LEGS if kneeling else STANDING_LEGS:
            s.blob(bar(11, *leg), s.team, 2.5)
            s.blob(place(path("M -6 -3 L 5 -3 Q 11 -1 10 5 L -6 5 Z"), leg[-2], leg[-1] + 2), BLACK, 2)
        s.blob(rect(-21, -8, drop - 46, drop - 26, 4), SAND, 2.5)
        s.blob(rect(-12, 12, drop - 48, drop - 19, 6), s.team, 3.5)
        s.draw(rect(-12, 12, drop - 27, drop - 22), WOOD.dark, 1.3)
        s.draw(rect(1, 6, drop - 27.5, drop - 21.5), GOLD.mid, 1.1)
        s.blob(disc(1, drop - 54, 13.5, 12), SKIN, 2.2)
        s.draw(union(disc(2, drop - 53, 1.7, 2.5), disc(10, drop - 53, 1.6, 2.5)), NIGHT)
        s.draw(union(line(-1.5, drop - 57.6, 4.5, drop - 55.6), line(8, drop - 55.6, 13, drop - 57.4)), width=1.6)
        s.draw(disc(6, drop - 46.5, 2.6, 1.6) if kneeling else bar(1.3, 3, -47, 6, -46.3, 9, -47.4), NIGHT)
        helmet(s, 0, drop - 63.5)
        grip, turn = ((4, drop - 37), -8) if kneeling else ((2, -31), -33)
        rifle(s, *grip, turn)
        s.blob(bar(8.5, -8, drop - 41, -8, drop - 32, grip[0] - 3, grip[1] + 3), s.team, 2)
        for reach in (1, 20):
            s.draw(place(disc(reach, 3, 3.9), *grip, turn=turn), SKIN.mid, 1.5)
        if kneeling:
            s.draw(place(FLASH, *grip, turn=turn), GOLD.mid, 1.2)
            s.draw(place(disc(44, -1, 4, 2), *grip, turn=turn), PAPER)


def thief(s):
    """A masked spy tiptoeing off with the takings."""
    with s.ground(PAVING, joints=(-22, 22)):
        s.paint(level(), disc(2, 2, 52), GOLD.light, opacity=0.5)
    s.shadows.append(disc(146, 212, 62, 17))
    with s.origin(146, 216, 1.06):
        with s.part():
            _loot_sack(s)
        with s.part(7.4):
            _thief_body(s)
            _thief_head(s)
        for x, y in ((-78, -30), (-66, -4), (-42, 12), (-20, 24)):
            with s.part(4.4):
                s.blob(disc(x, y, 7, 7 if y < -20 else 4.8), GOLD, 1.6)


def _loot_sack(s):
    s.blob(path("M -6 -92 C -22 -108 -40 -130 -68 -120 C -98 -108 -104 -62 -78 -50 "
                "C -50 -38 -26 -62 -6 -84 Z"), CREAM, 8)
    s.draw(union(path("M -16 -94 Q -28 -102 -36 -104"), path("M -16 -86 Q -26 -86 -34 -82")), width=1.8)
    s.blob(disc(-64, -85, 19), GOLD, 2.5)
    s.draw(union(path("M -57 -92 C -64 -99 -76 -91 -65 -86 C -51 -80 -63 -71 -72 -79"),
                 line(-64, -99, -64, -71)), width=3.2)
    s.draw(poly(-84, -56, -79, -61, -75, -55, -69, -56, -74, -49, -80, -50), NIGHT)


def _thief_body(s):
    s.blob(bar(14, -10, -40, -16, -22, -32, -16), FELT)
    s.blob(path("M -42 -24 L -29 -21 Q -32 -9 -21 -4 Q -20 2 -30 1 Q -42 -4 -42 -24 Z"), BLACK, 2.5)
    s.blob(bar(14, 10, -42, 34, -38, 37, -16), FELT)
    s.blob(path("M 28 -16 L 43 -17 Q 50 -8 62 -6 Q 68 2 56 3 Q 38 1 28 -6 Z"), BLACK, 2.5)
    s.blob(bar(14, 24, -82, 44, -66, 60, -76), COAT)
    s.blob(union(disc(65, -79, 7), bar(4.5, 66, -82, 76, -80, 79, -73), bar(4.5, 66, -78, 72, -71)), IRON, 2)
    s.blob(path("M -6 -96 L 28 -92 Q 32 -70 24 -58 L 36 -36 Q 20 -30 8 -36 "
                "Q -14 -24 -44 -38 Q -24 -46 -16 -62 Q -18 -84 -6 -96 Z"), COAT, 6)
    s.draw(union(path("M 17 -84 L 12 -56 L 8 -36"), path("M -10 -52 L -20 -36")), width=1.8)
    s.draw(poly(-17, -64, 25, -61, 26, -53, -20, -56), WOOD.dark, 1.8)
    s.draw(rect(7, 17, -63, -52, 1.5), GOLD.mid, 1.8)
    s.draw(union(disc(21, -76, 2), disc(19, -68, 2), disc(19, -45, 2)), NIGHT)
    s.blob(bar(14, -6, -82, -12, -68, 3, -72), COAT)
    s.blob(disc(4, -78, 7.5), IRON, 2)


def _thief_head(s):
    s.blob(poly(-4, -114, -22, -122, -17, -113, -25, -105), BLACK, 1.5)
    s.blob(disc(19, -108, 23, 21), SKIN, 3.5)
    s.draw(path("M -4 -119 Q 20 -124 43 -118 L 43 -106 Q 34 -100 27 -107 Q 14 -99 -4 -108 Z"), NIGHT)
    s.draw(union(path("M 8 -115 L 23 -112 Q 20 -105 13 -107 Q 8 -109 8 -115 Z"),
                 path("M 30 -112 L 41 -115 Q 41 -107 35 -107 Q 31 -107 30 -112 Z")), "#FFFFFF")
    s.draw(union(disc(13, -111.5, 2.7), disc(33.5, -111, 2.4)), NIGHT)
    s.draw(path("M 12 -99 Q 24 -95 34 -98 Q 28 -88 19 -91 Q 14 -93 12 -99 Z"), "#FFFFFF", 1.6)
    s.blob(path("M 28 -107 Q 40 -106 49 -100 Q 40 -96 28 -100 Z"), SKIN, 1.6, 1.5)
    s.blob(poly(-12, -106, 4, -97, 16, -83, -4, -88), COAT, 3)
    s.blob(poly(42, -94, 26, -88, 17, -83, 33, -81), COAT, 2)
    s.blob(path("M -4 -126 L 0 -150 Q 8 -157 17 -151 Q 28 -157 36 -150 L 42 -124 Z"), FELT, 4.5)
    s.draw(path("M -3 -135 Q 20 -130 40 -134 L 42 -124 L -4 -124 Z"), STEEL.light, 1.6)
    s.blob(path("M -20 -130 Q 18 -124 48 -128 Q 62 -127 59 -120 Q 20 -114 -10 -120 Q -22 -123 -20 -130 Z"), FELT, 2.5)
