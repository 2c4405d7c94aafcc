"""The buildings that keep a base running: airport, factory, barracks, power plant and mine."""

from iso import RISE, left_wall, level, right_wall, wrapped
from palette import (ASPHALT, BLACK, BRICK, CONCRETE, CREAM, CYAN, DIRT, GOLD, HAZARD, IRON, NIGHT, ORANGE, PAPER,
                     PAVING, ROCK, SAND, STEEL, TURF, WOOD)
from props import THIN, barrel, beacon, broken_wall, burnt_ground, crag, crate, hazard, lattice, rubble, stump, windows
from shapes import bar, bolt, disc, level_lines, ngon, path, place, polar, poly, rect, ring, union, upright_lines

NUGGET = poly(-1.3, 0.1, -0.7, -0.9, 0.5, -1.1, 1.3, -0.2, 0.9, 0.8, -0.5, 0.95)
VEIN = union(poly(-9, 1, -6, -5, 1, -6, 4, 0, -2, 5), poly(6, 3, 10, 0, 14, 4, 10, 8))
GLINT = poly(-1, 0, -0.2, 0.2, 0, 1, 0.2, 0.2, 1, 0, 0.2, -0.2, 0, -1, -0.2, -0.2)


def _arch(radius, height):
    return disc(0, 0, radius, height).intersection(rect(-radius, radius, 0, height))


def _runway(s):
    s.paint(level(), rect(-64, 64, 26, 62), ASPHALT.mid)
    keys = [rect(44, 60, y, y + 3.6) for y in (31, 38.5, 46, 53.5)]
    s.paint(level(), union(*keys, *(rect(x, x + 14, 42.5, 45.5) for x in range(-58, 30, 25))), PAPER)
    s.paint(level(), level_lines(-63, 63, (26, 61)), width=1.8, stroke=HAZARD.light)


def _tower_cab(s):
    s.prism(ngon(15, 8, 22.5), 0, 7, s.team, taper=1.5)
    s.prism(ngon(19, 8, 22.5), 7, 25, IRON if s.hurt else CYAN, taper=1.2)
    s.prism(ngon(23, 8, 22.5), 25, 30, s.team, taper=0.72)


def airport(s):
    with s.ground(PAVING):
        _runway(s)
    with s.at(-25, 0), s.part(bite=s.bite(-14, -52, 42, 20)):
        skin = s.along_y(_arch(35, 44), -58, 14, s.team)
        for y in (-44, -30, -16, -2):
            s.paint(left_wall(y), disc(0, 0, 35, 44).exterior.intersection(rect(-16, 36, 0, 50)), width=1.4, on=skin)
        s.along_y(_arch(37, 47), 12, 18, CREAM)
        s.paint(left_wall(18), _arch(31, 41), s.team.mid, 1.4)
        s.paint(left_wall(18), rect(-22, 22, 0, 23), NIGHT)
        hazard(s, left_wall(18), rect(-22, 22, 20, 24), 3)
        s.paint(left_wall(18), union(bar(2, -17, 8, 17, 8), bar(2, 0, 8, 0, 17)), STEEL.mid)
        s.paint(left_wall(18), disc(0, 8, 5), STEEL.light, 1.2)
        s.emblem(left_wall(18), 0, 32, 7.5)
    with s.at(38, -26), s.part(bite=s.bite(16, -16, 92, 19)):
        s.box(-20, 20, -22, 24, 0, 18, CREAM, cap=CONCRETE)
        windows(s, right_wall(20), (-17, -4, 9), 6, high=8)
        s.paint(left_wall(24), rect(-5, 6, 0, 13), s.team.mid, 1.6)
        skin = s.drum(0, 0, 13, 18, 62, CREAM, top=11)
        s.band(skin, 12.5, 29, 38, s.team, 12.1)
        s.band(skin, 11.8, 46, 54, s.team, 11.4)
        with s.at(z=60):
            _tower_cab(s)
        if not s.hurt:
            s.drum(0, 0, 1.6, 90, 104, STEEL, width=1.3)
            beacon(s, 0, 0, 105)
    with s.sprite(-58, 60, scale=0.8), s.part(THIN):
        s.draw(bar(3, 0, 0, 0, -44), STEEL.light, 1.2)
        s.draw(poly(2, -46, 27, -38, 26, -32, 2, -33), ORANGE.mid, 1.4)
        s.draw(poly(10, -43.4, 18, -41, 17.5, -32.4, 10, -32.7), PAPER, 1.1)
    if s.hurt:
        s.hole(-6, -4, 34, 12)
        s.hole(44, -16, 38, 7)
        s.blaze(-26, -14, 42, 0.95)
        s.fire(46, -34, 76, 0.65, flip=True)
        rubble(s, ((30, 36, 7), (48, 22, 6), (8, 46, 5)))


def airport_ruins(s):
    burnt_ground(s, PAVING)
    s.paint(level(), union(*(rect(x, x + 14, 46.5, 49.5) for x in range(-58, 55, 25))), PAPER)
    with s.at(-26, 0):
        for y, keep in ((-50, rect(-40, 40, 0, 50)), (-22, rect(-40, 6, 0, 50)), (8, rect(-40, 22, 0, 50))):
            with s.part(THIN + 1), s.at(0, y, roll=y * -0.2):
                s.along_y(_arch(33, 36).difference(disc(0, 0, 28, 31)).intersection(keep), 0, 10, s.team)
    with s.at(38, -34), s.part():
        stump(s, 15, 13, (24, 18, 22, 32, 38, 34, 28, 30), CREAM)
    with s.at(30, 10, 2, yaw=-20, pitch=-28, scale=0.9), s.part(bite=s.bite(16, -16, 28, 12)):
        _tower_cab(s)
    rubble(s, ((-6, 30, 8), (-34, 38, 6), (54, -8, 6), (40, 46, 6), (10, 42, 5)))
    s.smoulder(-12, -18, 2)


def _chimney(s, x, y, height):
    with s.at(x, y), s.part(bite=s.bite(0, 0, height, 20) if x > -30 else None):
        skin = s.drum(0, 0, 9, 0, height, CREAM, top=7.5)
        s.band(skin, 7.9, height - 20, height - 11, s.team, 7.7)
        s.drum(0, 0, 9, height - 4, height, IRON)
        s.paint(level(height), disc(0, 0, 6), NIGHT)


def _crane(s):
    """A tower crane with its jib swung out over the yard."""
    lattice(s, 5, 5, 74, 5, HAZARD, 3)
    with s.at(z=74, yaw=-32, pitch=-34 if s.hurt else 0):
        s.box(-17, -8, -5, 5, -3, 8, IRON)
        zigzag = [(7 + 6.6 * i, 0, 1 if i % 2 else 11 - i) for i in range(6)]
        s.struts([[(7, 0, 1), (40, 0, 1), (34, 0, 7), (7, 0, 11)], zigzag], HAZARD.light, 2.2)
        s.box(-8, 8, -7, 7, -2, 12, HAZARD)
        windows(s, left_wall(7), (-5,), 2, 10, 7)
    if not s.hurt:
        s.wire((30, -19, 74), (30, -19, 44), width=2.2)


def warfactory(s):
    with s.ground(PAVING, joints=(-22, 22)):
        s.paint(level(), rect(-34, 14, 34, 64), ASPHALT.light)
        for y in (40, 50):
            s.paint(level(), poly(-20, y, -10, y + 6, 0, y, 0, y + 5, -10, y + 11, -20, y + 5), HAZARD.light)
    _chimney(s, -44, -40, 80)
    _chimney(s, -14, -48, 80)
    if not s.hurt:
        s.steam(-14, -48, 82, 0.6)
    with s.part(bite=s.bite(-36, 32, 62, 17)):
        s.box(-58, 38, -38, 34, 0, 40, BRICK)
        for x in (-58, -26, 6):
            s.along_y(poly(x, 40, x + 32, 40, x + 32, 60), -38, 34, s.team)
            windows(s, right_wall(x + 32), range(-34, 30, 13), 47 if x < 0 else 44, 11, 10 if x < 0 else 13)
        windows(s, right_wall(38), (-30, -9, 12), 16, 14, 14, GOLD)
        s.paint(left_wall(34), level_lines(-58, 38, (6,)), width=1.3)
        hazard(s, left_wall(34), rect(-38, 18, 0, 35))
        s.paint(left_wall(34), rect(-33, 13, 0, 30), NIGHT)
        s.paint(left_wall(34), rect(-31, 11, 1, 13), ORANGE.mid)
        s.paint(left_wall(34), union(rect(-24, 4, 0, 6, 2), rect(-17, -4, 4, 10, 2), rect(-6, 9, 7, 9)), NIGHT)
        s.paint(left_wall(34), rect(-33, 13, 14, 30), STEEL.mid, 1.5)
        s.paint(left_wall(34), level_lines(-33, 13, (18, 22, 26)), width=1.1)
        windows(s, left_wall(34), (-53, 24), 17, 9, 12, GOLD)
        s.emblem(left_wall(34), 29, 47, 6.5)
    with s.at(50, -12), s.part(THIN):
        _crane(s)
    crate(s, *((54, 22, 0) if s.hurt else (80, -31, 36)))
    barrel(s, -52, 48, s.team)
    barrel(s, 30, 50, STEEL)
    if s.hurt:
        s.hole(-6, 34, 24, 11)
        s.hole(20, 20, 50, 9)
        s.blaze(4, -10, 50, 0.95)
        s.fire(-42, 30, 46, 0.6, flip=True)
        rubble(s, ((48, 46, 7), (-20, 52, 6)), BRICK)


def warfactory_ruins(s):
    burnt_ground(s, PAVING)
    with s.at(-30, -50), s.part():
        stump(s, 10, 9, (44, 38, 42, 52, 56, 50, 48, 44), CREAM)
    broken_wall(s, -16, -38, 0, 54, (30, 20, 26, 12), BRICK)
    broken_wall(s, -54, -36, 90, 66, (34, 26, 16, 28), BRICK)
    with s.at(-8, -4, 2, yaw=-6, pitch=-5), s.part(bite=s.bite(26, -24, 18, 15)):
        for x in (-28, 0):
            s.along_y(poly(x, 0, x + 28, 0, x + 28, 18), -24, 24, s.team)
            windows(s, right_wall(x + 28), range(-21, 20, 11), 6, 9, 9)
    broken_wall(s, -54, 34, 0, 38, (28, 20, 10), BRICK)
    with s.at(52, -40, 6, yaw=96, pitch=-86), s.part(THIN):
        lattice(s, 5, 5, 62, 5, HAZARD, 2.8)
    rubble(s, ((6, 40, 9), (30, 38, 7), (-22, 52, 6), (48, 48, 7), (20, 54, 4)), BRICK)
    s.smoulder(-30, -6, 10)


def _hut_roof(s, half):
    skin = s.along_x(poly(-23, 22, 0, 41, 23, 22, 23, 19, 0, 37, -23, 19), -half - 3, half + 3, s.team)
    def slope(u, v):
        return u, 23 - v * 0.77, 22 + v * 0.64

    s.paint(slope, upright_lines([x for x in range(-half + 6, half, 10) if abs(x) > 12], 1, 29), width=1.3,
            stroke=s.team.mid, on=skin)
    s.emblem(slope, 0, 15, 12)


def _hut(s, half, bite):
    with s.part(bite=bite):
        s.along_x(poly(-19, 0, 19, 0, 19, 22, 0, 38, -19, 22), -half, half, SAND)
        s.paint(left_wall(19), rect(-half, half, 0, 4), WOOD.mid, 1.3)
        windows(s, left_wall(19), range(-half + 6, half - 8, 16), 8, 9, 8)
        s.paint(right_wall(half), rect(-6, 6, 0, 20), s.team.dark, 1.7)
        s.paint(right_wall(half), disc(0, 27, 3), GOLD.mid, 1.3)
        s.box(half, half + 6, -8, 8, 0, 3, CONCRETE, width=1.4)
        _hut_roof(s, half)
        s.drum(half - 22, -2, 3, 39, 50, IRON, cap=BLACK, width=1.4)


def _flag(s, x, y):
    with s.at(x, y), s.part(THIN + 1, bite=s.bite(26, -26, 76, 15)):
        s.drum(0, 0, 1.9, 0, 92, CREAM, width=1.3)
        beacon(s, 0, 0, 93)
        with s.sprite(0, 0, 88):
            s.blob(path("M 3 0 C 18 -9 32 9 54 0 L 54 34 C 32 43 18 25 3 34 Z"), s.team, 4)
        s.emblem(lambda u, v: (u / 2, -u / 2, 74 + v / RISE), 27, 0, 12)


def barracks(s):
    with s.ground(TURF):
        s.paint(level(), union(rect(38, 61, -58, 58, 5), rect(-58, 40, -8, 8)), DIRT.light)
    _flag(s, -59, 7)
    for y in (-37, 35):
        with s.at(-7, y):
            _hut(s, 47, s.bite(-36 if y > 0 else 44, 0, 42, 20))
    barrel(s, 54, -10, STEEL)
    crate(s, 54, 6, size=6.5)
    if s.hurt:
        s.hole(24, 47, 29, 9)
        s.hole(-30, -26, 30, 8)
        s.blaze(-6, 42, 26, 0.9)
        s.fire(28, -36, 30, 0.7, flip=True)
        rubble(s, ((55, 54, 5), (20, 60, 4)), WOOD)


def barracks_ruins(s):
    burnt_ground(s, TURF)
    for y, heights in ((-34, (30, 36, 22)), (30, (20, 34, 28))):
        broken_wall(s, -56, y - 18, 90, 36, heights, SAND)
        with s.at(-14, y, -14, yaw=y / 8, pitch=-y / 5), s.part(bite=s.bite(y * 0.7, -4, 40, 20)):
            _hut_roof(s, 34)
        broken_wall(s, 28, y - 18, 90, 36, (16, 8, 13), SAND)
    with s.sprite(50, -14), s.part(THIN):
        s.draw(bar(4, 0, 0, 2, -36, 30, -52), CREAM.mid, 1.3)
        s.blob(poly(10, -39, 29, -49, 33, -26, 26, -31, 23, -19, 18, -27, 13, -22), s.team, 2.5)
    rubble(s, ((48, 40, 7), (-20, 57, 5), (52, 14, 5), (46, -50, 6)), WOOD)
    s.smoulder(6, 28, 12)


def _cooling_tower(s, x, y, broken):
    with s.at(x, y), s.part(bite=s.bite(12, -12, 72, 25) if broken else None):
        skin = s.lathe([(17 + 11 * ((z - 54) / 54) ** 2 * (1.5 if z > 54 else 1), z) for z in range(0, 73, 8)], CREAM)
        s.band(skin, 17.2, 50, 62, s.team, 17.4)
        s.paint(wrapped(27), union(*(rect(u, u + 4, 1, 7) for u in range(-38, 38, 9))), BLACK.mid, on=skin)
        s.paint(level(72), disc(0, 0, 15.5), IRON.dark, 1.4)
    if not s.hurt:
        s.steam(x, y, 75, 0.98)


def _power_sign(s, x, y, z):
    with s.sprite(x, y, z), s.part(THIN + 1):
        s.blob(disc(0, 0, 19), GOLD, 2.5)
        s.draw(disc(0, 0, 14.5), IRON.dark, 1.4)
        s.draw(bolt(0, 0, 17), GOLD.light, 1.2)


def _pylon(s):
    lattice(s, 8, 2, 66, 5, STEEL, 2.4)
    for z, reach in ((48, 12), (60, 9)):
        s.struts([[(-reach, reach, z), (reach, -reach, z), (0, 0, z + 5), (-reach, reach, z)]], STEEL.light, 1.6)
        for side in (-reach, reach):
            s.dome(side, -side, z - 4, 2.2, CYAN, start=-80, width=1.2)


def powerplant(s):
    with s.ground(PAVING, joints=(-22, 22)):
        hazard(s, level(), rect(4, 50, 55, 61))
    _cooling_tower(s, 12, -36, s.hurt)
    _cooling_tower(s, -36, 12, False)
    with s.at(54, -38, pitch=-12 if s.hurt else 0), s.part(4):
        _pylon(s)
    with s.part(bite=s.bite(52, 4, 28, 11)):
        s.box(0, 50, 4, 50, 0, 24, s.team)
        windows(s, right_wall(50), (10, 23, 36), 9, 9, 10, GOLD)
        s.paint(left_wall(50), rect(32, 44, 0, 16), IRON.mid, 1.6)
        s.emblem(left_wall(50), 15, 12, 9.5)
        s.box(-2, 52, 2, 52, 24, 28, STEEL)
    _power_sign(s, 25, 27, 42)
    for x in (-40, -20):
        with s.at(x, 52), s.part(THIN):
            s.box(-7, 7, -6, 6, 0, 13, STEEL)
            s.paint(left_wall(6), upright_lines((-3.5, 0, 3.5), 3, 10), width=1.2)
            s.drum(0, 0, 2.6, 13, 20, ORANGE, width=1.3)
    if s.hurt:
        s.hole(-24, 26, 36, 12)
        s.blaze(12, -34, 55, 0.85)
        s.fire(44, 12, 26, 0.6, flip=True)
        s.fire(-20, 52, 14, 0.45)


def powerplant_ruins(s):
    burnt_ground(s, PAVING)
    for x, y, heights in ((12, -34, (20, 14, 18, 30, 42, 46, 40, 28, 30)),
                          (-34, 12, (22, 26, 16, 22, 30, 36, 28, 34, 24))):
        with s.at(x, y), s.part():
            stump(s, 28, 20, heights, CREAM)
    with s.at(54, -46, 5, yaw=94, pitch=-78, scale=0.85), s.part(4):
        _pylon(s)
    broken_wall(s, 2, 8, 0, 36, (20, 14, 9), s.team)
    broken_wall(s, 2, 10, 90, 38, (20, 11, 15), s.team)
    _power_sign(s, 28, 30, 11)
    rubble(s, ((42, 40, 9), (24, 48, 7), (-24, 52, 7), (-46, 50, 5), (54, 22, 5)))
    s.smoulder(-34, 12, 22)


def _wheel(s, radius):
    """A winding wheel that stands in the plane y = 0."""
    s.struts([[(0, 0, 0), (x, 0, z)] for x, z in (polar(radius - 2, a) for a in range(15, 360, 60))], STEEL.light, 2)
    s.paint(left_wall(-3), ring(0, 0, radius, 5), GOLD.dark, 1.6)
    s.paint(left_wall(0), ring(0, 0, radius, 5), GOLD.mid, 1.6)
    s.paint(left_wall(1), disc(0, 0, 4.5), s.team.light, 1.6)


def _nuggets(s, spots, z=0):
    for x, y, size in spots:
        with s.sprite(x, y, z + size / 2):
            s.blob(place(NUGGET, scale=size, turn=s.rng.uniform(-40, 40)), GOLD, size * 0.38, 1.5)


def _cart(s, loaded):
    s.prism(rect(-10, 10, -14, 14), 5, 21, s.team, taper=1.25)
    s.box(-13.5, 13.5, -18.5, 18.5, 20, 23, STEEL)
    s.paint(level(23), rect(-10.5, 10.5, -15.5, 15.5), GOLD.dark if loaded else NIGHT, 1.2)
    s.emblem(left_wall(16), 0, 12.5, 6.5)
    for y in (-8, 8):
        s.along_x(disc(y, 5, 5.4), 10, 13, IRON)
        s.paint(right_wall(13), disc(y, 5, 2), STEEL.light)
    if loaded:
        _nuggets(s, ((-3, -9, 7), (5, -6, 6), (-5, 3, 7), (5, 4, 6), (0, 11, 6)), 23)
        _nuggets(s, ((0, -1, 7),), 28)


def _rails(s, x, start):
    s.paint(level(), union(*(rect(x - 14, x + 14, y, y + 4) for y in range(start, 62, 9))), WOOD.dark)
    for width, colour in ((4.4, NIGHT), (2, STEEL.light)):
        s.paint(level(), upright_lines((x - 9, x + 9), start, 63), width=width, stroke=colour)


def mine(s):
    with s.ground(DIRT):
        _rails(s, 16, -6)
    with s.part():
        crag(s, -22, -34, 31, 62)
        crag(s, 16, -34, 32, 58)
        crag(s, 46, -42, 18, 32)
        for x, y, z, turn in ((-14, -14, 46, 20), (24, -22, 50, -30), (42, -22, 24, 50), (56, -36, 16, -20)):
            with s.sprite(x, y, z):
                s.blob(place(VEIN, turn=turn), GOLD, 1.8, 1.4)
        s.along_y(rect(0, 32, 0, 32), -16, -4, ROCK, cap=BLACK._replace(mid=NIGHT))
        for x in (-3, 29):
            s.box(x, x + 6, -6, 0, 0, 32, WOOD)
        with s.at(16, 0, 32, pitch=-12 if s.hurt else 0):
            s.box(-23, 23, -7, 1, -1, 6, WOOD)
        beacon(s, 16, 1, 26)
    with s.at(-38, 24, pitch=7 if s.hurt else 0), s.part(THIN + 0.6, bite=s.bite(14, 0, 98, 17)):
        s.box(-18, 18, -18, 18, 0, 6, CONCRETE)
        s.paint(level(6), rect(-10, 10, -10, 10), NIGHT)
        with s.at(z=6):
            lattice(s, 14, 8, 54, 3, s.team, 5)
        s.box(-13, 13, -12, 12, 58, 63, s.team)
        with s.at(0, 0, 83, yaw=-22):
            _wheel(s, 20)
            s.struts([[(-9, 3, -19), (0, 3, 0), (9, 3, -19)]], s.team.light, 3)
    with s.at(16, 43, scale=1.1), s.part():
        _cart(s, True)
    with s.part(THIN):
        _nuggets(s, ((50, -4, 9), (55, 9, 6), (44, 8, 5)))
    if s.hurt:
        s.hole(24, -20, 42, 9)
        s.blaze(-6, -30, 46, 0.9)
        s.fire(-34, 36, 6, 0.7, flip=True)
        rubble(s, ((50, 34, 8), (48, 54, 5), (-14, 54, 6)), ROCK)
    else:
        with s.sprite(16, 38, 40):
            for x, y, size in ((-14, -4, 8), (62, 14, 6)):
                s.draw(place(GLINT, x, y, size), "#FFFFFF")


def mine_ruins(s):
    burnt_ground(s, DIRT)
    _rails(s, 16, 12)
    with s.part():
        for x, y, radius, height in ((-22, -34, 28, 32), (16, -36, 26, 24), (44, -38, 15, 14),
                                     (0, -8, 16, 16), (26, -8, 13, 12)):
            crag(s, x, y, radius, height)
        s.struts([[(0, 4, 0), (10, -4, 30)], [(38, 2, 0), (14, 0, 22)]], WOOD.mid, 6)
    with s.at(-42, 14, pitch=-10), s.part(THIN):
        lattice(s, 13, 10, 26, 2, s.team, 4.5)
    with s.at(-30, 42, 12, yaw=-14, roll=42), s.part(THIN, bite=s.bite(16, 0, 14, 10)):
        _wheel(s, 21)
    with s.at(22, 40, 0, yaw=-10, pitch=14, roll=-10, scale=0.85), s.part():
        _cart(s, False)
    with s.charred(0.1), s.part(THIN):
        _nuggets(s, ((54, 26, 5), (52, 46, 5)))
    s.smoulder(-6, -30, 24)
