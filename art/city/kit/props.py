"""The things that lie about in yards and tell one trade from another."""

from itertools import product

from svg import disc, group, mix, oval, rect, shape, spread, stroke

from .architecture import awning
from .colours import (BARK, BRONZE, CLAY, DARK, EMBER, GILT, IVORY, MARBLE, OLIVE, PARCHMENT, PLANK, POOL, RED, SHADE,
                      THATCH, TIMBER, UMBER)
from .geometry import corners, ring
from .people import OUTLINE
from .solids import box, dome, drum, panel, roundel, steps


def amphora(pen, colour=CLAY):
    pen.flat(shape('M-1.2 0C-5-5-3.6-7.5-1.2-8V-10H1.2V-8C3.6-7.5 5-5 1.2 0Z', colour, **OUTLINE),
             stroke('M-3-5.2h6', DARK, 1.3, stroke_linecap='butt'),
             stroke('M-1.2-9.4q-2.4 0-1.8 2.4M1.2-9.4q2.4 0 1.8 2.4', DARK, .45))
    pen.solid(ring(2, 0, 4) + ring(2, 8, 4))


def sack(pen):
    pen.flat(shape('M-3.6 0Q-5-6-1-7l-1-1.6h4L1-7Q5-6 3.6 0Q0 1.5-3.6 0', PARCHMENT, **OUTLINE))
    pen.solid(ring(2.5, 0, 4) + ring(2, 7, 4))


def crate(pen):
    box(pen, 6, 6, 5.5, pen.rng.choice((TIMBER, PLANK)))


def rows(pen, draw, across=3, deep=1, gap=6.5):
    for i, j in product(range(across), range(deep)):
        draw(pen.at((i - (across - 1) / 2) * gap, (j - (deep - 1) / 2) * gap))


def jars(pen):
    rows(pen, amphora, gap=5.5)


def haystack(pen):
    dome(pen, 7, 13, THATCH, ribs=.15)


def blocks(pen, colour=MARBLE):
    for point in ((-7, -5, 0), (6, -5, 0), (-6, 6, 0), (-1, -5, 7), (9, 8, 0)):
        box(pen.at(*point), 11, 8, 7, colour)


def logs(pen, length=30):
    y = length / 2
    for tier, count in enumerate((4, 3, 2)):
        z = 3 + tier * 4.6
        for x in ((i - (count - 1) / 2) * 5.6 for i in range(count)):
            for colour, width in ((DARK, 5.6), (TIMBER, 4.2)):
                pen.line([(x, -y, z), (x, y, z)], colour, width)
            pen.at(x, y, z).flat(disc(0, 0, 2.6, PARCHMENT, stroke=UMBER, stroke_width=.7), disc(0, 0, .8, PLANK))
    pen.solid(corners(22, length) + corners(10, length, 14))


def planks(pen):
    for tier in range(4):
        box(pen.at(tier % 2 * 1.5, 0, tier * 2), 26, 10, 2, mix(PLANK, IVORY, .3))


def wheel(wall, radius):
    rim = [(x, 0, y + radius) for x, y, _ in ring(radius, sides=16)]
    for spoke in range(0, 8, 2):
        wall.line([rim[spoke], rim[spoke + 8]], TIMBER, .4 + radius / 14)
    wall.line(rim + rim[:1], BARK, .9 + radius / 9)


def cart(pen, load=sack):
    pen.line([(8, 0, 5), (20, 0, 1)], BARK, 1.4)
    rows(box(pen.up(4), 17, 10, 3, TIMBER), load, 2)
    wheel(pen.at(0, 6), 4.6)


def crane(pen, load=MARBLE):
    head = (0, -10, 52)
    for foot in ((-9, 6, 0), (9, 6, 0)):
        pen.line([foot, head], UMBER, 2.6)
        pen.solid([foot, head, (0, -9, 52)])
    pen.line([(-6, .5, 17), (6, .5, 17)], UMBER, 1.8)
    pen.line([(0, 24, 0), head, (0, -10, 26)], DARK, .8)
    box(pen.at(0, -10, 18), 10, 8, 8, load)
    wheel(pen.at(0, 8), 7)


def table(pen, width=16, depth=7, wares=(RED, GILT, OLIVE)):
    top = box(pen, width, depth, 5, TIMBER)
    for x in spread(-width / 2 + 3, width / 2 - 3, 4.5):
        top.at(x, 0).flat(oval(0, -1, 2, 1.5, pen.rng.choice(wares), **OUTLINE))


def stall(pen, colour):
    table(pen.at(0, 7), 17)
    awning(pen, 22, 14, 14, colour)


def banner(pen, colour=None, height=34):
    pen.line([(0, 0, 0), (0, 0, height)], BARK, 1.2)
    pen.up(height).flat(shape('M0 0q5-2 8 1t8 1l-4 3 3 4q-5 1-8-1t-7 0z', colour or pen.style.accent, **OUTLINE),
                        disc(0, -1, 1.3, GILT))


def flame(pen):
    pen.flat(disc(0, -5, 8, '#FFD978', opacity=.7, filter='url(#haze)'),
             shape('M0 1C-7 0-5-6-3-9L-2-6Q-2-11 1-15Q1-10 4-7C6-3 5 1 0 1', EMBER, stroke=RED, stroke_width=.5),
             shape('M0 0C-4-1-1-5 0-8C2-4 4-1 0 0', '#FFF0B0'))


def smoke(pen, colour=IVORY):
    puffs = (disc(rise * rise * .5 + pen.rng.uniform(-1.5, 1.5), -3 - rise * 5.5, 2.2 + rise * .8, colour,
                  opacity=.75 - rise * .1) for rise in range(6))
    pen.flat(group(puffs, filter='url(#soft)'))


def altar(pen):
    return box(box(steps(pen, 15, 15, 2), 10, 10, 6, MARBLE), 12, 12, 1.6, MARBLE)


def tripod(pen, colour=BRONZE):
    pen.flat(stroke('M-3-10l-1.5 10M3-10l1.5 10M0-10v11.5', mix(colour, DARK, .4), 1.1),
             shape('M-5-12a5 4.6 0 0 0 10 0z', colour, **OUTLINE), oval(0, -12, 5, 1.6, DARK, stroke=colour))
    pen.solid(ring(2.5, 0, 4) + ring(3, 12, 4))
    return pen.up(12)


def brazier(pen):
    flame(tripod(pen).scaled(.62))


def kiln(pen, radius=11, colour='#C98A5A'):
    vent = drum(dome(drum(pen, radius, 7, colour), radius, radius * 1.1, colour).up(-1), 3, 4, UMBER)
    pen.at(0, radius).flat(shape('M-2-1v-6q4-5 7 3v6z', DARK), shape('M-.6 0v-4q2.4-3 4.2 2v4z', EMBER))
    smoke(vent)


def pool(pen, width, depth):
    top = box(pen, width, depth, 2.5, MARBLE)
    top.face(corners(width - 5, depth - 5), POOL, .35)
    top.line([corners(width - 7, depth - 7)[i] for i in (3, 0, 1)], '#3C8A96', 1.6)
    for _ in range(int(width * depth / 130)):
        x, y = (pen.rng.uniform(-.28, .28) * side for side in (width, depth))
        top.line([(x, y, 0), (x + 2, y - 2, 0)], IVORY, .8, opacity=.7)
    return top


def basin(pen, radius):
    top = drum(pen, radius, 4, MARBLE)
    top.face(ring(radius - 2.2), POOL, .35)
    return top


def shield(wall, radius=3.6):
    roundel(wall, radius, GILT)
    roundel(wall, radius * .5, wall.rng.choice((RED, wall.style.accent)), 0)


def weapon_rack(pen, length=24):
    for x in spread(-length / 2, length / 2, 3):
        pen.line([(x, 1, 0), (x, -1, 19)], BARK, .8)
        pen.line([(x, -1, 19), (x, -1, 22)], SHADE, 1.2)
    pen.line([(-length / 2, 0, 11), (length / 2, 0, 11)], TIMBER, 1.8)
    for x in spread(-length / 2 + 4, length / 2 - 4, 8):
        shield(pen.at(x, 3, 4), 4)
    pen.solid(corners(length, 3) + corners(length, 1, 11))


def target(pen):
    pen.line([(-3, -1, 0), (0, 0, 10), (3, -1, 0)], BARK, 1.2)
    for radius, colour in ((5.5, THATCH), (3.6, MARBLE), (1.8, RED)):
        roundel(pen.up(10), radius, colour)


def coins(pen, colour=GILT):
    for tier, count in enumerate((5, 4, 3, 2, 1)):
        pen.flat(*(oval((i - count / 2 + .5) * 3, -tier * 1.7 + pen.rng.uniform(-.6, .6), 2.3, 1.4, colour,
                        stroke=UMBER, stroke_width=.4) for i in range(count)))
    pen.solid([*ring(5, 0, 6), (0, 0, 8)])


def anvil(pen):
    drum(pen, 3, 4, TIMBER).flat(shape('M-3 0l1.5-2.5-5-2h11v1.5l-3 1 1.5 2z', SHADE), rect(-2, -5.6, 5, 1.2, EMBER))


def hearth(wall, width=11, height=9):
    panel(wall, width, height)
    flame(wall.scaled(.5))
