"""The fighting units: guns, infantry, tanks, the plane and the anti-air guns."""

from figures import helmet, rifle, soldier
from iso import left_wall, level, right_wall, wrapped
from palette import (ASPHALT, BLACK, CONCRETE, CREAM, CYAN, DIRT, GOLD, HAZARD, IRON, NIGHT, PAPER, PAVING, SAND, STEEL,
                     TURF, WOOD)
from props import THIN, barrel, burnt_ground, crate, dish, hazard, rivets, rubble, sandbag, sandbag_arc, shell, stump
from shapes import disc, line, mirrored, ngon, path, polar, poly, rect, ring, rounded, union, upright_lines


def cannon(s, y, length, radius, broken=False):
    """A barrel along x that points towards the viewer, with its sleeve and muzzle brake."""
    s.tube(0, length * 0.3, y, 0, radius * 1.35, s.team)
    if broken:
        s.tube(length * 0.3, length * 0.56, y, 0, radius, STEEL)
        with s.at(length * 0.54, y, pitch=-48):
            s.tube(0, length * 0.34, 0, 0, radius, IRON, cap=BLACK)
        return
    s.tube(length * 0.3, length - 10, y, 0, radius, STEEL)
    s.tube(length - 11, length, y, 0, radius * 1.4, IRON, cap=STEEL)
    s.paint(right_wall(length), disc(y, 0, radius * 0.85), NIGHT)


def _gun_turret(s, length=60, broken=False):
    s.drum(0, 0, 29, 0, 5, IRON)
    body = poly(-28, -17, -17, -27, 16, -27, 29, -18, 29, 18, 16, 27, -17, 27, -28, 17)
    s.prism(body, 5, 31, s.team, taper=0.8)
    s.emblem(lambda u, v: (u, -27 + (v - 5) * 0.21, v), 0, 18, 10.5)
    s.drum(-6, 0, 10, 31, 35, s.team)
    s.dome(-6, 0, 35, 7.5, STEEL, 4)
    rivets(s, level(31), [(17, y) for y in (-12, -4, 4, 12)])
    with s.at(24, 0, 17, pitch=17):
        cannon(s, 10, length, 5.2)
        cannon(s, -10, length, 5.2, broken)


def guns(s):
    with s.ground(DIRT):
        s.paint(level(), disc(0, 0, 60), DIRT.mid, opacity=0.3)
    crate(s, 38, -52)
    with s.at(-2, -5):
        with s.part(bite=s.bite(34, -34, 26, 15)):
            s.prism(ngon(47, 8, 22.5), 0, 22, CONCRETE, taper=0.92)
            for yaw in (0, 45, 90):
                with s.at(yaw=yaw):
                    s.paint(right_wall(41.5), rect(-11, 11, 11, 17, 1.5), NIGHT)
            s.prism(ngon(47, 8, 22.5), 22, 28, CONCRETE, taper=0.95)
    for x, y in ((56, -46), (56, -36)):
        shell(s, x, y)
    sandbag_arc(s, 56, -14, 116)
    with s.at(-2, -5, 28, yaw=106), s.part():
        _gun_turret(s, broken=s.hurt)
    if s.hurt:
        s.hole(30, 18, 20, 10)
        s.blaze(2, -22, 53, 0.92)
        s.fire(50, -22, 8, 0.55, flip=True)


def guns_ruins(s):
    burnt_ground(s, DIRT)
    with s.at(-4, -6), s.part():
        stump(s, 44, 41, (12, 9, 14, 20, 24, 27, 18, 26, 20), CONCRETE)
    with s.at(0, -4, 4, yaw=112, pitch=-10, roll=16, scale=0.8), s.part(bite=s.bite(-12, -8, 34, 24)):
        _gun_turret(s, 62, broken=True)
    sandbag_arc(s, 56, -18, 14, 1)
    for x, y, yaw in ((-8, 55, 10), (14, 54, -30)):
        with s.part(THIN):
            sandbag(s, x, y, 0, yaw)
    rubble(s, ((46, 40, 9), (32, 52, 6), (50, -48, 8), (-48, 50, 7)))
    s.smoulder(14, -22, 22)


def _tent(s):
    with s.part(bite=s.bite(4, -4, 52, 19)):
        skin = s.along_y(poly(-33, 0, -29, 20, 0, 52, 29, 20, 33, 0), -30, 28, SAND)
        def roof(u, v):
            return 29 - v * 0.67, u, 20 + v * 0.74

        s.paint(roof, rect(-16, 14, 0, 43), s.team, 1.4, on=skin)
        s.emblem(roof, -1, 22, 12)
        s.paint(left_wall(28), poly(-16, 0, 0, 42, 16, 0), BLACK.mid, 1.6)
        s.paint(left_wall(28), mirrored(path("M 0 42 Q 6 20 17 14 L 15 0 L 22 0 L 21 15 Z")), s.team.mid, 1.5)
        s.struts([[(0, 28, 52), (0, 28, 58)], [(0, -30, 52), (0, -30, 58)]], WOOD.mid, 2)


def infantry(s):
    with s.ground(TURF):
        s.paint(level(), union(disc(8, 8, 44), disc(-28, 36, 20), disc(38, -24, 20), disc(36, 36, 22)), DIRT.light)
    with s.at(-29, -29, scale=1.06):
        _tent(s)
    if s.hurt:
        s.hole(-10, -46, 34, 8)
        s.blaze(-22, -34, 36, 0.85)
    spread = 6 if s.hurt else 0
    soldier(s, -22 + spread, 50 - spread, s.hurt, flip=True)
    soldier(s, 48 - spread, -20 + spread, s.hurt)
    soldier(s, 42 - spread, 44 - spread, s.hurt)
    if s.hurt:
        with s.at(18, 18):
            sandbag_arc(s, 44, -8, 100)
        s.cloud(54, -46, 2, [(0, 0, 0.7), (12, -4, 0.6)], SAND)
        s.cloud(-38, 60, 2, [(0, 0, 0.7), (-14, -4, 0.6)], SAND)


def infantry_ruins(s):
    burnt_ground(s, TURF)
    with s.sprite(-16, -14), s.part():
        s.blob(path("M -66 6 Q -44 -6 -30 -38 Q -14 -14 10 -16 Q 26 -14 36 -22 Q 46 -2 64 6 L 44 12 L 36 8 "
                    "L 28 20 L -4 27 L -14 19 L -26 24 Z"), SAND, 6)
        s.blob(path("M -12 -20 Q 2 -15 18 -16 Q 16 4 28 20 L -4 27 Q -14 4 -12 -20 Z"), s.team, 3)
        s.draw(path("M -31 -24 L -46 12 L -27 18 Z"), NIGHT)
        s.draw(path("M 36 -20 Q 34 -6 42 8"), width=1.6)
        s.draw(line(-30, -38, -33, -49).buffer(2), WOOD.mid, 1.4)
    s.smoulder(-34, -22, 12)
    with s.charred(0), s.sprite(36, -22), s.part(5.4):
        s.draw(line(0, 0, 8, -80).buffer(2.4), WOOD.mid, 1.4)
        s.blob(path("M 10 -78 C 24 -86 34 -68 52 -74 L 45 -62 L 50 -48 C 32 -42 22 -58 7 -50 Z"), CREAM, 3)
    with s.charred(0.15):
        with s.sprite(26, 44), s.part(THIN):
            rifle(s, -6, -2, 12)
        for x, y, turn in ((-26, 44, -14), (46, 2, 16), (18, 20, -4)):
            with s.sprite(x, y), s.part(5.4):
                helmet(s, 0, -6, turn)


def _track(s, y0, y1, wheels=(-36, -18, 0, 18, 36)):
    skin = s.along_y(rounded(poly(-58, 24, 58, 24, 44, 0, -44, 0), 10), y0, y1, IRON)
    for x, z in ((46.5, 5), (50, 11), (51, 17), (47, 22.5), (39, 24), (31, 24)):
        s.wire((x, y0, z), (x, y1, z), width=1.6)
    s.paint(left_wall(y1), rounded(poly(-52, 21, 52, 21, 42, 3, -42, 3), 8), NIGHT, on=skin)
    s.paint(left_wall(y1), union(*(disc(x, 11, 7.8) for x in wheels)), STEEL.mid, 1.4)
    s.paint(left_wall(y1), union(*(disc(x, 11, 3.4) for x in wheels)), s.team.light, 1.2)


def _hull(s, wheels=(-36, -18, 0, 18, 36)):
    fender = poly(-54, 20, -50, 29, 36, 29, 46, 24, 34, 20)
    _track(s, -38, -20)
    s.along_y(fender, -39, -20, s.team)
    s.along_y(poly(-50, 10, -50, 35, 26, 35, 52, 21, 42, 7), -21, 21, s.team)
    for y in (-14, 14):
        s.tube(38, 44, y, 28, 3.8, IRON, cap=GOLD._replace(dark=GOLD.light), width=1.4)
    s.paint(level(35), upright_lines((-46, -42, -38), -14, 14), width=1.8)
    _track(s, 20, 38, wheels)
    s.along_y(fender, 20, 39, s.team)
    s.paint(left_wall(39), upright_lines((-30, -8, 14), 20, 29), width=1.3)
    rivets(s, left_wall(39), [(x, 24.5) for x in (-46, -35, -25, -13, -3, 9, 19, 30)])


def _tank_turret(s, broken):
    s.drum(0, 0, 22, 0, 4, IRON)
    s.prism(poly(-34, -16, -20, -25, 14, -25, 28, -13, 28, 13, 14, 25, -20, 25, -34, 16), 4, 28, s.team, taper=0.8)
    s.emblem(lambda u, v: (u, 25 - (v - 4) * 0.21, v), -3, 15.5, 10.5)
    s.drum(-8, -2, 10, 28, 33, s.team, cap=BLACK if broken else None)
    if not broken:
        s.dome(-8, -2, 33, 8, STEEL, 4)
        s.wire((-24, 10, 28), (-27, 10, 54), width=2.2)
    s.box(7, 13, -8, 6, 28, 32, IRON, width=1.4)
    with s.at(22, 0, 15, pitch=13):
        cannon(s, 0, 70, 5.2, broken)


def tanks(s):
    with s.ground(DIRT):
        for y in (-31, 27):
            s.paint(level(), union(*(rect(x, x + 4, y - 8, y + 8) for x in range(-60, 60, 8))), DIRT.mid)
    with s.at(-2, -2):
        with s.part(bite=s.bite(-46, 38, 30, 14)):
            _hull(s, (-36, -18, 18) if s.hurt else (-36, -18, 0, 18, 36))
        with s.at(-8, 0, 35, yaw=-20), s.part():
            _tank_turret(s, s.hurt)
    if s.hurt:
        s.hole(14, 30, 27, 10)
        s.blaze(-14, 0, 60, 0.8)
        s.fire(-42, 30, 26, 0.6, flip=True)
        rubble(s, ((34, 52, 6), (14, 54, 5)), IRON)
    else:
        barrel(s, -50, 53, STEEL)
        crate(s, -32, 54, size=6)


def tanks_ruins(s):
    burnt_ground(s, DIRT)
    with s.at(-8, -14, -3, yaw=-8, roll=-5, scale=(0.92, 0.92, 0.8)), s.part(bite=s.bite(-44, -16, 36, 24)):
        _hull(s, (-36, 0, 18))
        s.paint(level(35), disc(-6, 0, 17), NIGHT, 3, stroke=IRON.mid)
    with s.at(14, 38, -1, yaw=-32, roll=-12, pitch=8, scale=0.72), s.part():
        _tank_turret(s, True)
    with s.part(THIN):
        s.drum(-38, 50, 8, 0, 4, STEEL)
        s.drum(-38, 50, 3, 4, 6, s.team)
    rubble(s, ((54, -44, 7), (52, 50, 6)), IRON)
    s.smoulder(-12, -14, 24)


def _wing(s, side):
    with s.at(scale=(1, side, 1)):
        for y, tip in ((38, 22), (54, 10)):
            s.tube(-20, tip, y, 18, 3, CREAM, width=1.4)
            s.tube(tip, tip + 9, y, 18, 3, GOLD, top=0, width=1.4)
        skin = s.prism(poly(32, 8, -14, 66, -32, 66, -34, 8), 21, 24, s.team)
        s.paint(level(24), rect(-40, 4, 58, 67), CREAM, 1.3, on=skin)
        s.paint(level(24), line(-28, 16, -26, 57), width=1.2)
    with s.at(-10, 36 * side, 24, yaw=-90):
        s.emblem(level(), 0, 0, 14)


def _tail(s, side):
    s.prism(poly(-38, 8 * side, -55, 33 * side, -64, 33 * side, -59, 8 * side), 23, 25.5, s.team)


def _fin(s, side):
    with s.at(0, 10 * side, 28, roll=-12 * side):
        skin = s.along_y(poly(-26, 0, -50, 36, -61, 36, -56, 0), -1.5, 1.5, s.team)
        s.paint(left_wall(1.5), rect(-64, -30, 23, 30), GOLD, 1.3, on=skin)


def _fuselage(s):
    with s.at(0, 0, 25, pitch=-90):
        s.drum(0, 0, 8, -66, -56, IRON, top=10)
        with s.at(scale=(0.85, 1.1, 1)):
            s.lathe([(11, -57), (14, -36), (14.5, -10), (13, 16), (11, 38), (8.6, 52)], s.team)
            s.lathe([(8.6, 52), (6.4, 61), (3.4, 70), (0, 77)], CREAM)


def _canopy(s):
    with s.at(27, 0, 32, scale=(2.4, 1, 1.25)):
        s.dome(0, 0, 0, 8, IRON if s.hurt else CYAN)
    s.wire(*((31, y, 32 + z * 1.22) for y, z in (polar(7.8, a) for a in range(0, 121, 15))), width=1.6)


def plane(s):
    with s.ground(PAVING, joints=(-22, 22)):
        s.paint(level(), disc(0, 0, 59), ASPHALT.light)
        s.paint(level(), ring(0, 0, 56, 3), HAZARD.light)
        s.paint(level(), union(*(rect(x, x + 10, y, y + 10).difference(rect(-55, 55, -55, 55))
                                 for x in (-59, 49) for y in (-59, 49))), PAPER)
    with s.at(5, 3, 0, yaw=3, pitch=3, scale=1.04):
        for x, y in ((-14, -20), (-14, 22), (42, 0)):
            with s.part(THIN):
                s.struts([[(x, y, 0), (x, y, 20)]], STEEL.light, 2.6)
                s.along_y(disc(x, 5 - x * 0.05, 5.5), y - 2, y + 3, BLACK)
                s.paint(left_wall(y + 3), disc(x, 5 - x * 0.05, 2.3), STEEL.light)
        with s.part(bite=s.bite(-20, 64, 24, 24)):
            _tail(s, -1)
            _wing(s, -1)
            _tail(s, 1)
            if not s.hurt:
                _fin(s, -1)
            _fuselage(s)
            _fin(s, 1)
            _wing(s, 1)
            s.tube(4, 28, 15, 24, 4, s.team, top=5.6, cap=BLACK)
            _canopy(s)
    if s.hurt:
        s.hole(-10, -34, 28, 8)
        s.blaze(-14, 0, 38)
        s.fire(-16, 40, 24, 0.55, flip=True)
        rubble(s, ((-10, 54, 6), (12, 48, 7), (-44, 52, 5)), STEEL)


def plane_ruins(s):
    burnt_ground(s, PAVING)
    with s.at(4, -10, -19, yaw=-24), s.part(bite=s.bite(-22, -62, 24, 22)):
        _wing(s, -1)
    with s.at(-4, -6, -14, yaw=-8, pitch=-6, roll=14, scale=0.85), s.part(bite=s.bite(10, 0, 28, 20)):
        _tail(s, -1)
        _tail(s, 1)
        s.tube(-58, 6, 0, 25, 13, s.team)
        _fin(s, 1)
    with s.at(-16, 8, -17, yaw=-6, scale=0.85), s.part(bite=s.bite(-26, 64, 24, 20)):
        _wing(s, 1)
    with s.at(6, 24, -12, yaw=-6, scale=0.8), s.part():
        with s.at(0, 0, 25, pitch=-90):
            s.lathe([(13, 16), (11, 38), (8.6, 52)], s.team)
            s.lathe([(8.6, 52), (6.4, 61), (3.4, 70), (0, 77)], CREAM)
        with s.at(6):
            _canopy(s)
    rubble(s, ((52, -20, 7), (20, 52, 6), (48, -48, 5)), STEEL)
    s.smoulder(4, 0, 6)


def _flak(s, pitch, lengths):
    cheek = poly(-24, 0, 22, 0, 14, 30, 4, 38, -10, 38, -19, 28)
    s.along_y(cheek, -25, -18, s.team)
    with s.at(0, 0, 26, pitch=pitch):
        s.box(-18, 16, -17, 17, -13, 13, s.team)
        for (y, z), length in zip(((-11, -8), (-11, 9), (11, -8), (11, 9)), lengths):
            with s.part(THIN), s.at(0, y, z):
                s.tube(16, 36, 0, 0, 4.8, IRON, width=1.5)
                s.tube(36, length - 9, 0, 0, 3, STEEL, cap=BLACK, width=1.5)
                if length > 60:
                    s.tube(length - 10, length, 0, 0, 3.4, GOLD, top=5.2, cap=BLACK, width=1.5)
    s.along_y(cheek, 18, 25, s.team)
    s.emblem(left_wall(25), -2, 19, 12)
    rivets(s, left_wall(25), ((-19, 4), (17, 4), (-8, 34), (3, 34)))


def aaguns(s):
    with s.ground(PAVING):
        hazard(s, level(), ring(4, 0, 52, 7), 5)
    with s.at(-44, 44), s.part(THIN + 1, bite=s.bite(-6, 8, 56, 15)):
        s.box(-10, 10, -10, 10, 0, 16, s.team)
        s.paint(left_wall(10), rect(-6, 6, 5, 12), CYAN.mid, 1.4)
        s.drum(0, 0, 3, 16, 38, STEEL)
        with s.at(0, 0, 38, yaw=98, pitch=-40):
            dish(s, 17, CREAM)
    with s.at(4, 0):
        with s.part():
            s.prism(ngon(41, 8, 22.5), 0, 10, CONCRETE, taper=0.94)
            skin = s.drum(0, 0, 32, 10, 17, IRON, cap=STEEL)
            s.paint(wrapped(32), upright_lines(range(-42, 43, 7), 10, 17), width=1.3, on=skin)
        with s.at(0, 0, 17, yaw=-12), s.part():
            _flak(s, 42 if s.hurt else 55, (84, 52, 48, 84) if s.hurt else (84,) * 4)
    crate(s, 52, -48, material=s.team)
    for x, y in ((54, 42), (43, 53), (54, 54)):
        shell(s, x, y)
    if s.hurt:
        s.hole(12, 26, 26, 9)
        s.blaze(-10, 12, 40)
        s.fire(38, -12, 10, 0.55, flip=True)


def aaguns_ruins(s):
    burnt_ground(s, PAVING)
    with s.at(-6, -4), s.part():
        stump(s, 40, 37, (9, 12, 8, 12, 16, 11, 17, 12), CONCRETE)
    with s.at(-8, -2, 0, yaw=-16, roll=14, scale=0.8), s.part(bite=s.bite(-14, 14, 38, 20)):
        _flak(s, 2, (84, 54, 80, 48))
    with s.at(-34, 46, 4, yaw=80, pitch=-20), s.part(THIN, bite=s.bite(0, 16, 6, 9)):
        dish(s, 16, CREAM)
    rubble(s, ((44, 36, 9), (22, 50, 7), (52, 10, 5), (50, 54, 5)))
    s.smoulder(-22, 2, 18)
