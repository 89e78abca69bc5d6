"""The life that goes on whatever is built."""

from svg import shape, stroke

from .kit.colours import DARK, IVORY, MARBLE, PARCHMENT
from .kit.geometry import back_to_front, ring
from .kit.nature import boulder
from .kit.people import SACK, STAFF, figure, sheep
from .kit.props import flame, jars, smoke
from .kit.ships import QUAY_HEIGHT, merchantman, pier, skiff, trireme
from .plans.plan import Site

DOLPHIN = ('M-22 6L-17 2C-15-6-8-10-1-10L5-15L5-9C13-6 17 2 18 10L23 14L17 13.5L13 17L14.5 10C11 3 5 0-3 0L-2 6L-8 1'
           'C-12 2-15 4-22 6Z')


def fireplace(pen):
    for spot in back_to_front(ring(5, sides=7)):
        boulder(pen.at(*spot), 2.6)


def campfire(pen):
    flame(pen.up(1).scaled(.8))


def woodsmoke(pen):
    smoke(pen.up(11))


def hearth(x, y):
    """The fire that the first settlers lit, and that never goes out."""
    return [(draw, Site(x, y)) for draw in (fireplace, campfire, woodsmoke)]


def fisher(pen):
    skiff(pen, manned=True)


def landing(pen):
    """A jetty on a far shore."""
    skiff(pen.at(-40, -17, -QUAY_HEIGHT))
    pier(pen.at(-28, 0), 72)
    jars(pen.at(-14, 0))
    figure(pen.at(-48, 0), SACK)
    skiff(pen.at(-46, 19, -QUAY_HEIGHT))


def dolphins(pen):
    for spot in (pen, pen.at(34, -4).scaled(.72)):
        spot.flat(shape(DOLPHIN, PARCHMENT), stroke('M-13-1h.1', DARK, 1.4),
                  stroke('M7 19q10 5 20-1', IVORY, 1.2, opacity=.6))


def birds(pen, colour=MARBLE):
    for x, y, size in ((0, 0, 1), (20, -6, .8), (-2, -22, .7), (30, 16, .9)):
        pen.at(x, y).scaled(size).flat(shape('M-9-2Q-4-6 0-1Q4-7 9-4Q4-4 0 2Q-4-3-9-2', colour))


def flock(pen):
    for spot in back_to_front([(pen.rng.uniform(-24, 24), pen.rng.uniform(-24, 24)) for _ in range(8)]):
        sheep(pen.at(*spot))
    figure(pen.at(30, 8), STAFF)


MOTIONS = {trireme: 'bob', merchantman: 'bob', fisher: 'bob', dolphins: 'leap', birds: 'glide', campfire: 'flicker',
           woodsmoke: 'drift'}
