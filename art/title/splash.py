"""The splash: the game's shield, large, in a wreath of olive on a round of bronze, with nothing round it."""

from palette import GOLD, INK, IVORY, OLIVE, UMBER
from svg import blur, disc, group, mix, place, rasterise, save

from interface.emblem import emblem
from interface.motifs import leaf, metal, ring, wreath

SIZE = 512  # 1024 pixels
SHIELD = 1.42  # the shield of 252 grows to about 358
LEAVES = mix(OLIVE, GOLD, .25)


def garland():
    """Two sprays of olive about the shield, gold-veined, meeting under it."""
    foliage = [leaf(38, mix(LEAVES, INK, .4)), place(.8, -1.5, leaf(33, LEAVES)),
               place(.6, -3, leaf(22, mix(LEAVES, IVORY, .35)))]
    berries = [disc(0, 0, 4.2, mix(INK, OLIVE, .3)), disc(-1.2, -1.3, 1.5, mix(OLIVE, IVORY, .5))]
    return [wreath(208, foliage, mix(UMBER, INK, .3), 16, opening=28),
            wreath(208, place(0, -3, berries), 'none', 6, opening=48)]


def splash():
    shadow = group(disc(0, 0, 190, INK), filter='url(#shade)', opacity=.45)
    rim = [metal('rim', GOLD), disc(0, 0, 188, 'url(#rim)', stroke=INK, stroke_width=3),
           ring(180, mix(GOLD, IVORY, .5), 1.5), ring(186, mix(GOLD, INK, .5), 1.2, opacity=.6)]
    return place(SIZE / 2, SIZE / 2, [blur('shade', 7), place(4, 9, shadow), garland(), rim,
                                      place(0, 0, emblem(), SHIELD)])


def make(path):
    save(rasterise(splash(), SIZE, SIZE), path)
