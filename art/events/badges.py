"""The round badges that slide in behind the event emblems, one tone for each kind of news."""

from interface.motifs import around, glaze, grain, ring
from palette import GOLD, INK, IVORY, OLIVE, UMBER, WINE
from svg import disc, mix, place, stroke

SIZE = 128
RADIUS = SIZE / 2 - 2
TONES = {'good': OLIVE, 'bad': WINE, 'trial': GOLD, 'neutral': UMBER}


def key_ring(radius, colour, count=24):
    """A meander bent round the rim: each hook turns the same way as its neighbours."""
    hook = stroke('M-5 4V-4H3V1H-1', colour, 1.8, stroke_linejoin='miter', stroke_linecap='square')
    return around(radius, count, hook)


def badge(tone):
    colour = TONES[tone]
    slip = mix(colour, IVORY, .5)
    dark = mix(colour, INK, .4)
    rim = key_ring(RADIUS - 8, INK) if tone == 'trial' else around(RADIUS - 7.5, 36, disc(0, 0, 1.4, slip))
    return place(SIZE / 2, SIZE / 2, [
        disc(0, 0, RADIUS, colour), ring(RADIUS - 7.5, dark if tone != 'trial' else mix(GOLD, IVORY, .35), 13),
        rim, ring(RADIUS - 15, dark, 1.6), ring(RADIUS - 1, dark, 1.5), grain(RADIUS), glaze(RADIUS),
        ring(RADIUS, INK, 2.5)])
