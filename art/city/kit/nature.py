"""Trees, flowers, crops and rocks."""

from itertools import pairwise
from math import cos, sin, tau

from svg import disc, mix, shape, spread, stroke

from .colours import BARK, DARK, IVORY, LAWN, OLIVE, PARCHMENT, PURPLE, ROCK, UMBER
from .geometry import corners, ring, unproject

GOLDEN_ANGLE = 2.4
OLIVE_LEAVES = ('#55603A', '#858F55', '#B7BC82')
PINE_LEAVES = ('#2F4630', '#4F6A3A', '#869648')
OAK_LEAVES = ('#3F5A32', '#668240', '#9DB058')
BLOSSOM = ('#9C4A44', '#D3806C', '#F5C4A4')
POPPY = '#C2452C'


def crown(pen, height, width, thickness, tones, clumps):
    """Foliage: a pass of clumps for each tone, each smaller and nudged towards the sun."""
    spots = [(cos(i * GOLDEN_ANGLE) * (i / clumps) ** .5, sin(i * GOLDEN_ANGLE) * (i / clumps) ** .5,
              pen.rng.uniform(4.5, 6.5)) for i in range(clumps)]
    for lift, tone in enumerate(tones):
        path = ''.join(_clump(x * width - lift * 1.3, y * thickness - lift * 1.7, radius * (1 - lift * .23))
                       for x, y, radius in spots if lift < 2 or x + y < .3)
        pen.up(height).flat(shape(path, tone))
    pen.solid([*ring(width * .75 + 2, height * .8, 8), (0, 0, 0), (0, 0, height + thickness + 5)])


def _clump(x, y, radius):
    arc = f'a{radius:.1f} {radius * .82:.1f} 0 1 0 '
    return f'M{x - radius:.1f} {y:.1f}{arc}{2 * radius:.1f} 0{arc}{-2 * radius:.1f} 0'


def olive(pen, tones=OLIVE_LEAVES):
    pen.flat(stroke('M0 0q3-5-2-13M1-5l5-8', BARK, 2.6), flip=pen.rng.random() < .5)
    crown(pen, 18, 11, 6, tones, 11)


def blossom(pen):
    olive(pen, BLOSSOM)


def oak(pen):
    pen.flat(stroke('M0 0v-16M0-9l6-8', BARK, 3.2))
    crown(pen, 25, 13, 11, OAK_LEAVES, 20)


def pine(pen):
    pen.flat(stroke('M0 0q3-14 0-28M1-16l-8-11M2-18l7-9', BARK, 2.4), flip=pen.rng.random() < .5)
    crown(pen, 32, 15, 6, PINE_LEAVES, 15)


def shrub(pen, tones=('#5C653A', OLIVE, '#A5AB66')):
    crown(pen, 4, 5, 2, tones, 4)


def oleander(pen):
    shrub(pen, ('#4F6A3A', '#C9706A', '#F2B4A4'))


def cypress(pen):
    pen.flat(stroke('M0 0v-5', DARK, 2), shape('M0-3C-11-5-6-30 0-48C6-30 11-5 0-3', '#2B402E'),
             shape('M-1-4C-10-7-6-30 0-48C0-32 3-16-1-4', '#526A3A'),
             stroke('M-4-12v-5M-3-22v-5M-2-32v-4', '#869648', 1.3))
    pen.solid([*ring(2, 0, 4), *ring(4.5, 14, 6), (0, 0, 47)])


def fir(pen):
    pen.flat(stroke('M0 0v-6', BARK, 2.2))
    for z, size in ((4, 1), (13, .8), (21, .58)):
        pen.up(z).scaled(size).flat(shape('M-12 0Q0 6 12 0Q4-9 0-22Q-4-9-12 0', '#27423A'),
                                    shape('M-12 0Q-6 3 0 2.5Q2-9 0-22Q-4-9-12 0', '#4A6E4A'))
    pen.solid([*ring(8, 5, 6), (0, 0, 0), (0, 0, 34)])


def reeds(pen):
    pen.flat(stroke('M0 0q-1-7-4-11M2 0v-14M4 0q1-6 4-10M-2 0l-4-6', '#5F7A3E', 1.1),
             stroke('M2-11v-3M-3-9l-1-2', UMBER, 1.8))
    pen.solid([*ring(3, 0, 4), (0, 0, 10)])


def tuft(pen):
    pen.flat(stroke('M0 0l-2-4m4 4v-5m2 5l2-3', OLIVE, .9, opacity=.5))


def flowers(pen):
    petals = pen.rng.choice((POPPY, POPPY, IVORY, '#F0CC58'))
    pen.flat(*(disc(pen.rng.gauss(0, 6), pen.rng.gauss(0, 2.6), 1.2, petals) for _ in range(4)))


def lawn(pen, width, depth):
    pen.floor.face(corners(width, depth), LAWN, .15)
    for _ in range(int(width * depth / 170)):
        spot = pen.floor.at(pen.rng.uniform(-.38, .38) * width, pen.rng.uniform(-.38, .38) * depth)
        pen.rng.choice((tuft, tuft, flowers))(spot.scaled(.7))


CROPS = {  # soil, furrow, growth and how tall it stands
    'wheat': ('#D2A244', '#B98830', '#F4D470', 6),
    'greens': ('#A9A85C', OLIVE, '#C2CC78', 2),
    'flax': ('#8FA262', '#6C8650', '#A9BCD8', 4),
    'fallow': ('#B07E4C', '#8F6038', '#C89860', 1),
    'vines': ('#C9A468', '#4F6236', '#8C9C4C', 5),
}


def field(pen, crop, width, depth):
    soil, furrow, growth, height = CROPS[crop]
    vines, reach = crop == 'vines', width / 2 - 4
    pen.plate(corners(width, depth), soil, .3)
    pen = pen.floor
    for y in spread(-depth / 2 + 6, depth / 2 - 4, 11 if vines else 5.5):
        pen.line([(-reach, y, 1), (reach, y, 1)], furrow, 3.2)
        for x in spread(-reach, reach, 5.5 if vines else 2.4):
            top = 2 + height * pen.rng.uniform(.5, 1)
            if vines:
                pen.at(x, y, top).flat(disc(0, 0, 3.6, furrow), disc(-1, -1.2, 2.4, growth), disc(1, 2, 1.2, PURPLE))
            else:
                pen.line([(x, y, 2), (x + .6, y, top)], growth, 1.4)
    pen.line(corners(width, depth)[1:], UMBER, 3.2, opacity=.55)
    pen.line(corners(width, depth, 1.4)[1:], PARCHMENT, 2.2, stroke_dasharray='2.5 3')


def crag(pen, radius, profile, sides=8, colour=ROCK, cap=None, squash=.5):
    """A faceted rock from rings of (share of the radius, height). Returns its rim."""
    rng = pen.rng
    # One wobble for all the rings makes upright buttresses.
    wobble = [rng.uniform(.95, 1.05) + .05 * sin(side * tau / sides * 5 + 1) for side in range(sides)]

    def vertex(side, share, z):
        angle, reach = (side + rng.uniform(-.3, .3)) * tau / sides, radius * share * wobble[side]
        reach += rng.uniform(-2.5, 2.5) * min(1, radius / 40)
        height = z if z == profile[-1][1] else z * rng.uniform(.82, 1.12)
        return *unproject(reach * cos(angle), reach * squash * sin(angle)), height

    rings = [[vertex(side, *level) for side in range(sides)] for level in profile]
    faces = [[low[i - 1], low[i], top[i], top[i - 1]] for low, top in pairwise(rings) for i in range(sides)]
    for face in sorted(faces, key=lambda face: sum(x + y for x, y, _ in face)):
        pen.face(face, mix(colour, IVORY, rng.random() * .22 + face[2][2] / 600), .08)
    pen.face(rings[-1], cap or mix(colour, IVORY, .3), .2)
    pen.solid(rings[0] + rings[-1])
    return rings[-1]


def boulder(pen, radius=9, colour=ROCK):
    crag(pen, radius, [(1, 0), (.85, radius * .4), (.5, radius * pen.rng.uniform(.6, .95))], 6, colour)


def bluff(pen, radius, height, colour=ROCK):
    profile = [(1.1, 0), (.88, height * .4), (.56, height * .76), (.08, height * 1.1)]
    crag(pen, radius, profile, int(6 + radius / 9), colour)
