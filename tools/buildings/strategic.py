"""The road to the bomb: the tech center, the silo and the nuke."""

from iso import left_wall, level, right_wall, wrapped
from palette import ASPHALT, BLACK, CONCRETE, CREAM, CYAN, GOLD, HAZARD, IRON, NIGHT, ORANGE, PAVING, STEEL
from props import THIN, barrel, beacon, broken_wall, burnt_ground, dish, hazard, lattice, rubble, stump, windows
from shapes import disc, line, ngon, place, polar, poly, rect, ring, trefoil, union


def _dome_ribs(s, radius, z, bearings, top=90):
    """The glazing bars of a dome, as runs of points."""
    arc = [polar(radius, a) for a in range(0, top + 1, 10)]
    return [[(*polar(r, bearing), z + h) for r, h in arc] for bearing in bearings]


def techcenter(s):
    with s.ground(ASPHALT):
        traces = union(rect(-59, 59, -59, 59, 5).exterior, line(30, 20, 46, 20, 46, 46, 24, 46, 24, 59))
        s.paint(level(), traces, width=6, stroke=CYAN.mid, opacity=0.3)
        s.paint(level(), traces, width=2, stroke=CYAN.dark if s.hurt else CYAN.light)
    with s.at(28, -32):
        with s.part():
            s.box(-30, 26, -22, 24, 0, 32, CREAM)
            windows(s, right_wall(26), (-17, -4, 9), 13, 10, 11)
            s.paint(left_wall(24), rect(3, 24, 6, 28), s.team.mid, 1.4)
            s.emblem(left_wall(24), 13.5, 17, 9)
            s.box(-32, 28, -24, 26, 32, 37, s.team)
            s.drum(2, 0, 11, 37, 62, STEEL, top=5)
        with s.at(2, 0, 66, yaw=-4, pitch=-70 if s.hurt else -36), s.part(bite=s.bite(-24, -20, 10, 19)):
            dish(s, 33, CREAM)
    with s.at(-18, 16), s.part(bite=s.bite(-14, 6, 58, 20)):
        skin = s.drum(0, 0, 40, 0, 22, CREAM)
        s.paint(wrapped(40), union(*(disc(u, 12, 4.4) for u in (-48, 0, 16, 32, 48))), CYAN, 1.5, on=skin)
        s.drum(0, 0, 42, 21, 27, s.team)
        s.dome(0, 0, 27, 35, IRON._replace(light=CYAN.dark) if s.hurt else CYAN)
        with s.sprite(0, 0, 30):
            s.draw(disc(0, 0, 22), CYAN.dark, opacity=0.75)
            orbits = union(*(place(disc(0, 0, 19, 7), turn=turn).exterior for turn in (0, 60, 120)))
            s.draw(orbits, width=2.2, stroke="#FFFFFF")
            s.draw(disc(0, 0, 4), GOLD.light)
        for rib in _dome_ribs(s, 35, 27, (-25, 5, 85, 115)):
            s.wire(*rib, colour=IRON.dark, width=1.4)
        s.wire(*((*polar(25, a), 51.5) for a in range(-65, 156, 10)), colour=IRON.dark, width=1.4)
        s.drum(0, 0, 7, 60, 64, CREAM)
        s.box(-11, 11, 36, 46, 0, 21, s.team)
        s.paint(left_wall(46), rect(-7, 7, 0, 16), CYAN.light, 1.6)
        s.paint(left_wall(46), line(0, 0, 0, 16), width=1.2)
    for x, y in ((50, 14), (46, 46)):
        with s.at(x, y), s.part(THIN):
            s.drum(0, 0, 7, 0, 5, STEEL)
            s.drum(0, 0, 5.4, 5, 18, IRON if s.hurt else CYAN)
            s.dome(0, 0, 18, 6.6, STEEL, 4)
    if s.hurt:
        s.hole(14, 30, 16, 10)
        s.blaze(-26, 20, 46)
        s.fire(50, -14, 34, 0.55, flip=True)


def techcenter_ruins(s):
    burnt_ground(s, ASPHALT)
    broken_wall(s, -2, -52, 0, 54, (28, 32, 18, 12), CREAM)
    with s.at(-18, 14):
        with s.part():
            stump(s, 39, 39, (14, 12, 17, 12, 20, 22, 16, 22, 18), CREAM)
            s.paint(wrapped(39), union(*(disc(u, 5, 3) for u in range(-40, 41, 16))), CYAN.dark, 1.4)
        with s.part(4):
            s.struts(_dome_ribs(s, 36, 14, (150, 195), 70) + _dome_ribs(s, 36, 14, (245, 290), 50), STEEL.light, 2)
            for x, y, flip in ((-24, 26, False), (24, -22, True)):
                with s.sprite(x, y, 14, flip=flip):
                    s.blob(poly(0, 2, 3, -20, 10, -9, 15, -14, 19, 10), CYAN, 2.5)
    with s.at(36, -18, 8, yaw=20, pitch=-28), s.part(bite=s.bite(-14, -24, 10, 16)):
        dish(s, 27, CREAM)
    rubble(s, ((42, 36, 9), (22, 54, 6), (54, 54, 5), (54, 18, 5)))
    s.smoulder(-16, 14, 8)


def _silo_door(s, bearing, angle, bite=None):
    """Half of the lid, hinged on the rim at `bearing` and standing `angle` degrees off the ground."""
    leaf = poly(0, -27, 27, -27, 34, -20, 34, 20, 27, 27, 0, 27)
    with s.at(*polar(43, bearing), 14, yaw=bearing, pitch=angle), s.part(bite=bite):
        s.prism(leaf, -5, 0, s.team)
        hazard(s, level(), leaf, 5.5)
        s.paint(level(), rect(0, 23, -18, 18), STEEL.mid, 1.5)
        for y in (-11, 7):
            s.box(0, 20, y, y + 4, 0, 2.5, STEEL, width=1.3)


def _well(s):
    s.paint(level(14), disc(0, 0, 35), IRON.mid, 2)
    mouth = s.flatten(level(14), disc(0, 0, 35))
    for z, colour in ((5, IRON.dark), (-5, BLACK.dark)):
        s.draw(s.flatten(level(z), disc(0, 0, 35)).intersection(mouth), colour, 1.3)
    return mouth


def silo(s):
    with s.ground(PAVING, joints=(-22, 22)):
        hazard(s, level(), ring(4, 4, 58, 7), 5)
    with s.at(-33, -33, pitch=-9 if s.hurt else 0), s.part(THIN + 0.6, bite=s.bite(8, -8, 80, 16)):
        lattice(s, 11, 11, 58, 3, ORANGE, 4)
        s.box(-14, 14, -14, 14, 58, 74, s.team)
        windows(s, left_wall(14), (-10, 1), 63, 9, 7)
        windows(s, right_wall(14), (-10, 1), 63, 9, 7)
        beacon(s, 0, 0, 77)
    with s.at(4, 4):
        _silo_door(s, 160, 54)
        _silo_door(s, 290, 30 if s.hurt else 54, s.bite(26, -70, 32, 19))
        with s.part():
            skin = s.drum(0, 0, 48, 0, 14, s.team, top=44, cap=CONCRETE)
            lamps = union(*(rect(u - 3, u + 3, 5, 9) for u in range(-54, 55, 18)))
            s.paint(wrapped(46), lamps, GOLD.light, 1.3, on=skin)
            mouth = _well(s)
        above = union(mouth, rect(0, 280, 0, mouth.centroid.y))
        with s.window(above), s.part():
            skin = s.lathe([(17, -24), (17, 6), (16, 18), (13.6, 29)], CREAM)
            s.band(skin, 17, 4, 11, s.team, 16.7)
            s.lathe([(13.6, 29), (10, 39), (5.4, 47), (0, 53)], s.team)
        s.paint(wrapped(48), rect(-8, 8, 0, 15), s.team.dark, 1.6)
        s.emblem(wrapped(48), 0, 7.2, 6.8)
    if s.hurt:
        s.hole(28, 42, 8, 9)
        s.blaze(30, -8, 12, 1.05)
        s.fire(-16, 30, 12, 0.6, flip=True)
        rubble(s, ((54, 50, 6), (-22, 56, 5)))


def silo_ruins(s):
    burnt_ground(s, PAVING)
    with s.at(-40, -40, pitch=-16), s.part(THIN, bite=s.bite(8, -8, 42, 14)):
        lattice(s, 11, 11, 38, 2, ORANGE, 4)
    with s.at(-2, -2), s.part():
        stump(s, 46, 42, (13, 8, 14, 10, 16, 18, 12, 18, 15, 11), CONCRETE)
    with s.at(4, 14, -9, scale=0.8):
        _silo_door(s, 305, 24, s.bite(50, -64, 28, 14))
    with s.at(18, 14, -9, scale=0.8):
        _silo_door(s, 140, 14, s.bite(-50, 66, 22, 14))
    rubble(s, ((44, 40, 9), (22, 52, 6), (54, 16, 6)))
    s.smoulder(0, 0, 2)


def _fins(s, bearings):
    for bearing in bearings:
        with s.at(yaw=bearing):
            s.along_y(poly(17, 4, 19, 36, 36, 14, 38, -6, 30, -2), -2, 2, s.team)


def _warning(s, radius, z, size):
    surface = wrapped(radius, 52)
    s.paint(surface, disc(0, z, size), HAZARD.light, 1.8)
    s.paint(surface, trefoil(0, z, size * 0.84), NIGHT)


def _warhead(s):
    s.lathe([(21.5, 0), (19.5, 10), (15.5, 20), (9.5, 29), (4, 34), (0, 36)], s.team)


def nuke(s):
    with s.ground(ASPHALT):
        hazard(s, level(), rect(-61, 61, -61, 61).difference(rect(-53, 53, -53, 53)), 5)
    with s.at(12, -42), s.part(THIN + 0.6, bite=s.bite(6, -6, 88, 22)):
        lattice(s, 10, 10, 84, 5, ORANGE, 3.8)
        s.box(-12, 12, -12, 12, 84, 88, STEEL)
        beacon(s, 0, 0, 91)
        for z in (44, 70):
            s.box(-4, 4, 10, 34, z, z + 5, STEEL)
    with s.at(-38, 36), s.part():
        s.drum(0, 0, 13, 0, 22, STEEL)
        s.dome(0, 0, 22, 13, STEEL, 9)
        s.paint(wrapped(13), rect(-5, 5, 8, 15), CYAN.mid, 1.4)
    with s.at(8, 8):
        with s.part():
            s.prism(ngon(42, 8, 22.5), 0, 9, CONCRETE, taper=0.92)
            s.paint(level(9), disc(0, 0, 24), BLACK.mid, 1.4)
        with s.at(z=10 if s.hurt else 16, pitch=8 if s.hurt else 0), s.part(bite=s.bite(0, 38, 6, 13)):
            _fins(s, (180, 270))
            s.drum(0, 0, 15, -7, 4, IRON, top=11)
            skin = s.lathe([(16, 2), (19.5, 16), (21.5, 32), (22, 52), (21.5, 78)], CREAM)
            s.band(skin, 19.5, 16, 24, s.team, 20.6)
            s.band(skin, 21.7, 71, 78, BLACK, 21.5)
            _warning(s, 22, 50, 15)
            with s.at(z=78):
                _warhead(s)
                s.emblem(wrapped(19, 52), 0, 12, 8)
            _fins(s, (0, 90))
    barrel(s, 52, -22, HAZARD)
    if s.hurt:
        s.hole(24, 14, 54, 9)
        s.blaze(44, -26, 14)
        s.fire(-14, 38, 6, 0.75, flip=True)
        rubble(s, ((52, 48, 6), (14, 56, 5)), STEEL)


def nuke_ruins(s):
    burnt_ground(s, ASPHALT)
    with s.at(6, -46, pitch=-14), s.part(THIN, bite=s.bite(8, -8, 42, 14)):
        lattice(s, 10, 10, 38, 2, ORANGE, 3.8)
    with s.at(-28, 10, 6, pitch=8, scale=0.85), s.part():
        _fins(s, (180, 270))
        stump(s, 18, 21, (36, 30, 40, 34, 46, 50, 42, 46), CREAM)
        _warning(s, 20, 17, 11)
        _fins(s, (0, 90))
    with s.at(30, 22, 14, yaw=-8, pitch=-92, scale=0.78), s.part(bite=s.bite(-16, 0, -24, 14)):
        skin = s.drum(0, 0, 21.5, -24, 6, CREAM, cap=BLACK)
        s.band(skin, 21.5, -1, 6, BLACK)
        with s.at(z=6):
            _warhead(s)
    rubble(s, ((-30, 50, 7), (50, -38, 7), (50, 52, 5)), STEEL)
    s.smoulder(-32, 10, 34)
