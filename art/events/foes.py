"""The shields of the peoples who come against the Greeks, painted like the cities' own."""

from functools import partial

from icons import icon
from interface import banners
from interface.motifs import around, leaf, raised, ring, star, wreath
from palette import GOLD, INK, IVORY, SEA
from svg import disc, mix, place, shape, stroke

SIZE = 192
PALE_GOLD = mix(GOLD, IVORY, .35)
EARTH, RUST, FOREST, PLUM, TEAL, OCHRE, GREEN = '#58391F', '#A84E22', '#2F5236', '#5E2748', '#1F6864', '#96661C', '#2E5A3A'
LAPIS, CRIMSON, ASH = '#27407A', '#9C2428', '#45403C'


def emblem(name, size=140, dx=0, dy=0):
    return partial(icon, name, dx, dy, size)


def crossed_spears(colour):
    spear = [stroke('M0 92V-74', colour, 8), shape('M0-100L-11-72L0-60L11-72Z', colour)]
    return [place(0, 0, spear, turn=angle) for angle in (-32, 32)] + [disc(0, 12, 30, colour), disc(0, 12, 22, EARTH),
                                                                      disc(0, 12, 9, colour)]


def winged_disc(colour):
    wing = shape('M16-8C40-30 70-34 96-28C80-20 84-14 66-10C78-4 74 2 56 2C62 8 52 14 38 10Q24 8 16 6Z', colour)
    return [wing, place(0, 0, wing, flip=True), disc(0, -2, 19, colour), disc(0, -2, 11, LAPIS),
            shape('M-10 10Q0 40 10 10Z', colour)]


def crescent(colour):
    return [disc(-14, 0, 64, colour), disc(10, -8, 56, GREEN), place(30, -4, star(26, 10, 5, colour, colour))]


def eagle_standard(colour):
    return [stroke('M0 90V20', colour, 7), stroke('M-40 20H40', colour, 6),
            shape('M-30 28H30L24 60H-24Z', colour), icon('eagle-emblem', 0, -30, 120, colour)]


def imperial(colour):
    return [wreath(72, leaf(22, colour), colour, 9, opening=36), icon('imperial-crown', 0, -2, 96, colour),
            place(0, -82, star(12, 5, 8, colour, colour))]


PEARLS = around(96, 30, disc(0, 0, 3.4, GOLD))
FILLET = [ring(98, GOLD, 4), ring(90, GOLD, 1.6)]
RAYS = around(106, 28, shape('M-10 0H10L0 17Z', GOLD))
LAUREL = wreath(92, leaf(18, GOLD), GOLD, 12)

FOES = {
    'dorians': (EARTH, FILLET, crossed_spears, PALE_GOLD),
    'persians': (LAPIS, PEARLS, winged_disc, PALE_GOLD),
    'rome': (CRIMSON, PEARLS, eagle_standard, PALE_GOLD),
    'ostrogoths': (FOREST, FILLET, emblem('eagle-head', 128), IVORY),
    'sarmatians': (RUST, PEARLS, emblem('dragon-head', 132), IVORY),
    'dacians': (PLUM, RAYS, emblem('wolf-head', 136), IVORY),
    'scythians': (TEAL, PEARLS, emblem('deer', 132), PALE_GOLD),
    'huns': (ASH, RAYS, emblem('bow-arrow', 156, dx=-4), IVORY),
    'arabs': (GREEN, FILLET, crescent, PALE_GOLD),
    'empire': (banners.PURPLE, RAYS, imperial, GOLD),
}


def foe_shield(field, border, device, device_colour):
    painting = [border, place(0, 0, raised(device, device_colour, 2.5), 1.05)]
    return place(0, 0, banners.shield(field, painting), SIZE / banners.SIZE)
