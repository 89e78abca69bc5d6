"""Ships, with their bows towards +x, and the quays they lie at."""

from itertools import pairwise
from math import sin

from svg import disc, mix, oval, smooth, spread

from .colours import BARK, DARK, GILT, IVORY, MARBLE, PARCHMENT, PLANK, RED, STONE, TIMBER, UMBER
from .geometry import corners
from .people import figure
from .props import amphora, banner, rows
from .solids import box, flagstones, masonry

PITCH = '#33221B'
QUAY_HEIGHT = 7


def _strake(length, beam, z, sheer=0):
    return [(t * length / 2, beam * (1 - abs(t) ** 2.6), z + sheer * t ** 4) for t in spread(-1, 1, .125)]


def hull(pen, length, beam, height, colour=PITCH, afloat=True):
    rail, far_rail = (_strake(length, side, height, height / 2) for side in (beam, -beam))
    waterline = _strake(length * .96, beam * .8, 0)
    if afloat:
        pen.floor.line(_strake(length + 4, beam + 1.5, -1), IVORY, 1.8, opacity=.55)
    pen.face(rail + far_rail[::-1], PLANK)
    pen.face(rail + waterline[::-1], colour)
    for x in spread(-length * .34, length * .34, 6):
        pen.line([(x, -beam * .66, height), (x, beam * .66, height)], UMBER, .9)
    pen.line(_strake(length, beam * .95, height * .7, height * .45), RED, height / 4)
    pen.line(far_rail, UMBER, 1.1)
    pen.line(rail, GILT, 1.1)
    pen.solid(rail + waterline + far_rail)


def _stern_post(pen, x):
    pen.line(smooth([(x + 4, 0, 6), (x - 8, 0, 14), (x - 8, 0, 27), (x + 2, 0, 28)], 2), GILT, 2.8)


def _rig(pen, length, sail, stripes=IVORY):
    pen.line([(0, 0, 9), (0, 0, 60)], UMBER, 2)
    pen.line([(-length / 2, 0, 14), (0, 0, 58), (length / 2, 0, 14)], PARCHMENT, .5)
    if not sail:
        pen.line([(1, -20, 52), (1, 20, 52)], UMBER, 3.4)
        pen.line([(1, -18, 51), (1, 18, 51)], IVORY, 2.4)
        banner(pen.up(58).scaled(.7), RED, 10)
        return

    def seam(y):
        return [(2 + 9 * sin(drop * 2.4) * (1 - (y / 40) ** 2), y, 56 - drop * 33) for drop in spread(0, 1, .2)]

    for cloth, (a, b) in enumerate(pairwise(spread(-24, 24, 7))):
        pen.glow(seam(a) + seam(b)[::-1], sail if cloth % 2 else stripes)
    pen.line([(1, -26, 56), (1, 26, 56)], UMBER, 2)


def _oars(pen, side):
    for x in range(-32, 36, 5):
        pen.line([(x, side * 9, 5), (x - 5, side * 25, 0)], PARCHMENT, .9)


def wake(pen, length):
    for side in (-1, 1):
        pen.floor.line([(-length / 2, side * 3, 0), (-length * .75, side * 10, 0), (-length, side * 14, 0)], IVORY,
                       1.8, opacity=.45, stroke_dasharray='11 6')


def trireme(pen, sail=None, afloat=True):
    """Under way if it has the colour of a sail."""
    if sail:
        wake(pen, 104)
        _oars(pen, -1)
    hull(pen, 104, 9, 9, afloat=afloat)
    pen.line([(50, 0, 1), (61, 0, 1)], GILT, 3)
    pen.line([(51, 0, 6), (54, 0, 21)], DARK, 3)
    pen.at(43, 4, 6).flat(oval(0, 0, 2.8, 1.8, IVORY), disc(0, 0, 1, DARK))
    _stern_post(pen, -52)
    if sail:
        _oars(pen, 1)
    if afloat:
        _rig(pen, 100, sail)


def merchantman(pen, sail=None, afloat=True):
    if sail:
        wake(pen, 76)
    hull(pen, 72, 13, 10, UMBER, afloat)
    _stern_post(pen, -35)
    rows(pen.at(-15, 0, 9), amphora, 3, 2, 5.5)
    rows(pen.at(16, 0, 9), amphora, 2, 2, 5.5)
    if afloat:
        _rig(pen, 70, sail, MARBLE)


def skiff(pen, manned=False):
    hull(pen, 34, 6, 4, TIMBER)
    if manned:
        figure(pen.at(-4, 0, 3))
        pen.line([(-2, 0, 10), (6, 14, 16), (6, 14, 0)], PARCHMENT, .6)


def ship_frame(pen, length, planked=0):
    """A hull on the stocks, its ribs still bare above the lowest `planked` strakes."""
    keel, far, near = _strake(length, 0, 4, 14), _strake(length, -11, 16, 4), _strake(length, 11, 16, 4)
    pen.line(far, TIMBER, 1.4)
    pen.line(keel, BARK, 2.6)
    for rib in zip(far, _strake(length, -9, 5, 13), keel, _strake(length, 9, 5, 13), near):
        pen.line(rib, BARK, 2.2)
        pen.line(rib, mix(PLANK, IVORY, .4), 1.2)
    for strake in range(planked):
        plank = _strake(length, 8.5 + strake * .7, 5 + strake * 2.4, 13 - strake * 2)
        pen.line(plank, (TIMBER, UMBER)[strake % 2], 2.6)
    pen.line(near, TIMBER, 1.4)
    pen.solid(far + near + keel)


def pier(pen, length, width=13):
    pen = pen.floor
    for x in spread(-length / 2 + 2, length / 2 - 2, 14):
        pen.line([(x, width / 2, -QUAY_HEIGHT), (x, width / 2, 0)], DARK, 2.4)
    box(pen.up(-2), length, width, 2, TIMBER)
    for x in spread(-length / 2, length / 2, 4):
        pen.line([(x, -width / 2, 0), (x, width / 2, 0)], DARK, .5, opacity=.4)


def quay(pen, width, depth):
    """Its top is level with the land."""
    pen.plate(corners(width, depth), STONE)
    flagstones(masonry(pen.floor.up(-QUAY_HEIGHT), width, depth, QUAY_HEIGHT, STONE, 3.5), width, depth, STONE)
