"""Tiles of the vase painters' bands. Each joins its own copy without a seam."""

from jobs import picture
from palette import CLAY, INK, LIGHT_CLAY, WINE
from svg import disc, place, rect, shape, stroke

BAND = 24
PALMETTE_TILE = (80, 64)
TONGUE_TILE = (48, 36)


def meander():
    return [rect(0, 0, BAND, BAND, INK), stroke(f'M0 1H{BAND}M0 23H{BAND}', CLAY, 1),
            stroke('M-3 19.5H3V4.5H21V14.5H15V9.5H9V19.5H27', LIGHT_CLAY, 2, stroke_linejoin='miter')]


def meander_upright():
    return place(BAND, 0, meander(), turn=90)


def meander_corner():
    return [rect(0, 0, BAND, BAND, INK), rect(1, 1, 22, 22, 'none', stroke=CLAY, stroke_width=1),
            rect(4.5, 4.5, 15, 15, 'none', stroke=LIGHT_CLAY, stroke_width=2, stroke_linejoin='miter'),
            rect(9, 9, 6, 6, LIGHT_CLAY)]


def palmettes():
    width, height = PALMETTE_TILE
    petal = shape('M0-5Q-7-30 0-36Q7-30 0-5', CLAY)
    fan = [place(0, 0, petal, 1 - abs(angle) / 330, angle) for angle in range(-80, 81, 20)]
    volute = stroke('M0 5C8 12 30 12 32 0c1-9-11-9-9-2', CLAY, 1.8)
    palmette = [fan, disc(0, 0, 3.5, CLAY), volute, place(0, 0, volute, flip=True)]
    return [rect(0, 0, width, height, INK), place(width / 2, 47, palmette, 1.18)]


def tongues():
    width, height = TONGUE_TILE

    def tongue(colour):
        return [shape('M3 3V22a9 9 0 0 0 18 0V3Z', colour), stroke('M0 0V22a12 12 0 0 0 24 0V0', INK, 1.2)]

    return [rect(0, 0, width, height, CLAY), tongue(INK), place(width / 2, 0, tongue(WINE)), rect(0, 0, width, 3, INK)]


def jobs():
    for draw in (meander, meander_upright, meander_corner):
        yield picture(f'ui/{draw.__name__}', BAND, BAND, draw)
    yield picture('ui/palmettes', *PALMETTE_TILE, palmettes)
    yield picture('ui/tongues', *TONGUE_TILE, tongues)
