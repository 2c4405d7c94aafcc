"""Small things that several models share."""

import math

from shapely.geometry import Polygon

from iso import left_wall, level, right_wall
from palette import BLACK, CONCRETE, CYAN, EMBER, GOLD, HAZARD, NIGHT, ROCK, SAND, SMOKE, SOOT, STEEL, WOOD, mix
from shapes import burst, disc, line, place, polar, poly, rect, stripes, union

THIN = 4.6
SCRAP = poly(-1.3, -0.8, 0.7, -0.9, 0.5, -0.2, 1.4, 0.1, 0.8, 0.9, -1.2, 0.8)


def crate(s, x, y, z=0, size=7, material=WOOD):
    with s.at(x, y, z), s.part(THIN):
        s.box(-size, size, -size, size, 0, size * 1.7, material)
        edge = size - 1.8
        brace = union(rect(-edge, edge, 1.8, size + edge * 0.7 - 0.5).exterior, line(-edge, 1.8, edge, size * 1.45))
        for wall in (left_wall(size), right_wall(size)):
            s.paint(wall, brace, width=1.1)


def barrel(s, x, y, material, z=0):
    with s.at(x, y, z), s.part(THIN):
        skin = s.drum(0, 0, 6.5, 0, 16, material)
        s.band(skin, 6.5, 6, 10, BLACK if material is HAZARD else GOLD, width=1.1)
        s.paint(level(16), disc(2, -1, 1.5), NIGHT)


def shell(s, x, y):
    with s.at(x, y), s.part(THIN):
        s.drum(0, 0, 3.6, 0, 12, GOLD, width=1.3)
        s.lathe([(3.6, 12), (3, 16), (1.8, 19), (0, 21)], STEEL, width=1.3)


def sandbag(s, x, y, z, yaw):
    with s.at(x, y, z, yaw):
        s.cushion([(u, v, w) for u in (-5.2, 5.2) for v in (-1.8, 1.8) for w in (2.6, 4.4)], 4.4, SAND)


def sandbag_arc(s, radius, start, end, courses=2):
    """A curved wall about the origin, between two bearings."""
    step = math.degrees(16 / radius)
    count = round((end - start) / step)
    with s.part(THIN + 1):
        for course in range(courses):
            bearings = [start + step * (i + course / 2) for i in range(count + 1 - course)]
            for bearing in sorted(bearings, key=lambda a: sum(polar(1, a))):
                sandbag(s, *polar(radius, bearing), course * 6.5, bearing + 90)


def windows(s, wall, starts, z, wide=8, high=9, glass=CYAN):
    """A row of panes, dark once the building is hit."""
    s.paint(wall, union(*(rect(u, u + wide, z, z + high) for u in starts)), BLACK.mid if s.hurt else glass.mid, 1.6)
    glints = union(*(Polygon([(u + 1, z + 2), (u + 1, z + high - 1), (u + wide - 2, z + high - 1)]) for u in starts))
    s.paint(wall, glints, glass.dark if s.hurt else glass.light)


def hazard(s, surface, area, width=4):
    s.paint(surface, area, HAZARD.light)
    s.paint(surface, stripes(area, width), BLACK.mid)
    s.paint(surface, area, width=1.4)


def rivets(s, surface, points, colour=NIGHT):
    s.paint(surface, union(*(disc(u, v, 1) for u, v in points)), colour)


def lattice(s, half, half_top, height, bays, material, thickness=3.2):
    """A four-legged tower on the origin; only its two near faces are braced."""
    def corner(sx, sy, bay):
        reach = half + (half_top - half) * bay / bays
        return sx * reach, sy * reach, height * bay / bays

    for sx, sy, colour in ((1, -1, material.dark), (-1, 1, material.mid)):
        zigzag = [corner(sx, sy, i) if i % 2 else corner(1, 1, i) for i in range(bays + 1)]
        rungs = [[corner(sx, sy, i), corner(1, 1, i)] for i in range(1, bays + 1)]
        s.struts([zigzag, *rungs], colour, thickness * 0.55)
        s.struts([[corner(sx, sy, 0), corner(sx, sy, bays)]], colour, thickness)
    s.struts([[corner(1, 1, 0), corner(1, 1, bays)]], material.light, thickness)


def beacon(s, x, y, z):
    s.dome(x, y, z, 3, GOLD, start=-60, width=1.3)


def dish(s, radius, material, tip=CYAN):
    """A bowl that looks along z, with its feed horn."""
    depth = radius * 0.36
    s.lathe([(radius * t, depth * t * t) for t in (0.2, 0.5, 0.8, 1)], material)
    face = disc(0, 0, radius * 0.88)
    s.paint(level(depth), face, material.dark)
    hollow = s.flatten(level(depth), face)
    for size, z, colour in ((0.84, 0.5, material.mid), (0.56, 0.3, material.light)):
        s.draw(s.flatten(level(depth * z), disc(0, 0, radius * size)).intersection(hollow), colour)
    s.draw(hollow, width=1.3)
    s.paint(level(depth * 0.4), disc(0, 0, radius * 0.56), width=1, stroke=material.dark)
    focus = (0, 0, radius * 1.1)
    s.drum(0, 0, radius * 0.17, depth * 0.3, focus[2], STEEL, top=radius * 0.05, width=1.4)
    s.dome(*focus, radius * 0.13, tip, start=-80, width=1.4)


def boulder(s, x, y, radius, height, material=ROCK, z=0, sides=6):
    turn = s.rng.uniform(0, 60)
    base = [polar(radius * s.rng.uniform(0.88, 1.1), turn + 360 * i / sides) for i in range(sides)]
    tilt = s.rng.uniform(-0.15, 0.15)
    top = [(x + u * 0.58, y + v * 0.58, z + height + u * tilt) for u, v in base]
    s.loft([(x + u, y + v, z) for u, v in base], top, material)


def crag(s, x, y, radius, height):
    """A rock with a shoulder and an uneven peak."""
    bearings = [s.rng.uniform(-12, 12) + 360 * i / 7 for i in range(7)]

    def loop(size, z, rough):
        corners = [polar(radius * size, a) for a in bearings]
        return [(x + u, y + v, z + s.rng.uniform(-rough, rough)) for u, v in corners]

    shoulder = loop(0.8, height * 0.62, height * 0.11)
    s.loft(loop(1, 0, 0), shoulder, ROCK)
    s.loft(shoulder, loop(0.36, height, height * 0.04), ROCK)


def rubble(s, spots, material=CONCRETE):
    """Lumps of masonry and team-coloured scrap, each at (x, y, size)."""
    for i, (x, y, size) in enumerate(sorted(spots, key=lambda spot: spot[0] + spot[1])):
        with s.part(THIN):
            if i % 3 == 1:
                with s.at(x, y, 1, yaw=s.rng.uniform(-70, 10), pitch=-14):
                    s.prism(place(SCRAP, scale=size), 0, 2.5, s.team, width=1.4)
            else:
                with s.at(x, y, roll=s.rng.uniform(-22, 22)):
                    boulder(s, 0, 0, size, size * 0.75, material, sides=5)


def burnt_ground(s, material):
    """The slab of a ruin, blasted black from the middle."""
    with s.charred(0.25), s.ground(material):
        for radius, opacity in ((68, 0.4), (50, 0.55)):
            blast = burst(0, 0, radius, s.rng, 13, 0.72).intersection(rect(-64, 64, -64, 64))
            s.paint(level(), blast, SOOT, opacity=opacity)
        s.paint(level(), union(line(30, 28, 42, 33, 46, 48, 57, 64), line(-30, 36, -38, 48, -34, 55, -42, 65),
                               line(38, -22, 50, -24, 55, -35, 65, -38)), width=1.8)
        specks = [polar(s.rng.uniform(25, 60), s.rng.uniform(-50, 140)) for _ in range(14)]
        s.paint(level(), union(*(disc(x, y, 1.7) for x, y in specks[:8])), SMOKE.light)
        with s.charred(0):
            s.paint(level(), union(*(disc(x, y, 1.3) for x, y in specks[8:])), EMBER)


def broken_wall(s, x, y, yaw, length, heights, material):
    """A stump of wall from (x, y), with a stepped and ragged top."""
    step = length / len(heights)
    crest = [point for i, h in enumerate(heights)
             for point in ((step * (i + 0.2 * (i > 0)), h), (step * (i + 0.8), h - 3))]
    with s.at(x, y, yaw=yaw), s.part():
        s.along_y(Polygon([(0, 0), *crest, (length, 0)]), -2.5, 2.5, material)


def stump(s, radius, top, heights, material):
    """What is left of something round and hollow: a ragged wall about a bed of ash."""
    count = 2 * len(heights)
    rim = [(heights[i // 2] + heights[(i + 1) // 2 % len(heights)]) / 2 - 4 * (i % 2) for i in range(count)]

    def loop(reach, zs):
        return [(*polar(reach, 360 * i / count), z) for i, z in enumerate(zs)]

    skin = s.loft(loop(radius, [0] * count), loop(top, rim), material, cap=material._replace(mid=material.light))
    mouth = Polygon([s.screen(*p) for p in loop(top * 0.86, rim)]).buffer(0)
    s.draw(mouth, mix(material.dark, SOOT, 0.35))
    s.draw(s.flatten(level(min(rim) - 5), disc(0, 0, top * 0.86)).intersection(mouth), BLACK.dark, 1.3)
    s.draw(mouth, width=1.6)
    return skin
