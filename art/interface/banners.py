"""The cities' shields."""

from icons import icon
from palette import GOLD, INK, IVORY, LIGHT_CLAY, SEA, WINE
from svg import disc, mix, place, polygon, rect, shape

from .motifs import (around, centred_picture, clipped, glaze, grain, leaf, metal, raised, ring, running_waves, star,
                     wreath)

SIZE = 256
RADIUS = 126
FIELD_RADIUS = 106
PURPLE = '#55285E'


def shield(field_colour, painting):
    """A painted field in a studded rim of bronze."""
    stud = [disc(0, 0, 3.1, mix(GOLD, INK, .6)), disc(0, 0, 2.2, mix(GOLD, IVORY, .6))]
    return [metal('bronze', GOLD), disc(0, 0, RADIUS, 'url(#bronze)', stroke=INK, stroke_width=3),
            ring(RADIUS - 3, IVORY, 1, opacity=.45), around(115.5, 36, stud),
            disc(0, 0, FIELD_RADIUS, field_colour),
            clipped('field', disc(0, 0, FIELD_RADIUS, INK), painting),
            grain(RADIUS), glaze(FIELD_RADIUS), ring(FIELD_RADIUS, INK, 3)]


def athens():
    return shield(WINE, [wreath(89, leaf(20, GOLD), GOLD, 12),
                         raised(lambda colour: icon('owl', 0, -2, 138, colour), IVORY)])


def sparta():
    letter = [(-13, -68), (13, -68), (59, 50), (29, 50), (0, -29), (-29, 50), (-59, 50)]
    tooth = polygon([(-9.5, -11), (9.5, -11), (0, 7)], mix(WINE, LIGHT_CLAY, .12))
    return shield(INK, [around(95, 32, tooth), ring(84, GOLD, 1.6),
                        polygon(letter, '#B23726', stroke=GOLD, stroke_width=3, stroke_linejoin='miter')])


def corinth():
    return shield(SEA, [running_waves(89, 24, GOLD), ring(88, GOLD, 2.5),
                        raised(lambda colour: icon('pegasus', -1, -2, 134, colour), IVORY)])


def double_eagle(colour):
    half = clipped('half', rect(-.3, -100, 100, 200, INK), icon('eagle-emblem', 7, 8, 130, colour, turn=7))
    crown = shape('M-15-56L-20-76L-9-67L0-82L9-67L20-76L15-56Z', colour)
    return [half, place(0, 0, half, flip=True), place(0, 18, crown)]


def byzantium():
    return shield(PURPLE, [around(97, 28, star(5.5, 2, 4, IVORY, GOLD)), ring(88, GOLD, 1.6),
                           raised(double_eagle, mix(GOLD, IVORY, .2))])


def jobs():
    for draw in (athens, sparta, corinth, byzantium):
        yield centred_picture(f'banners/{draw.__name__}', SIZE, draw)
