"""The shields of the other cities, each with a device from its coins or its story."""

from functools import partial

from icons import icon
from interface import banners
from interface.motifs import around, centred_picture, leaf, raised, ring, running_waves, star, wreath
from palette import GOLD, INK, IVORY, WINE
from svg import disc, mix, place, rect, shape, stroke

SIZE = 128
DEVICE_SIZE = 140
DEVICE_SCALE = 1.08
PALE_GOLD = mix(GOLD, IVORY, .35)
FOREST, MOSS, TEAL, LAPIS, SKY = '#2F5236', '#5E6A2E', '#1F6864', '#27407A', '#2F6F94'
RUST, OCHRE, EARTH, CRIMSON, PLUM, ASH = '#A84E22', '#96661C', '#58391F', '#9C2428', '#5E2748', '#45403C'

PEARLS = around(96, 30, disc(0, 0, 3.4, GOLD))
WAVES = [running_waves(91, 26, GOLD), ring(90, GOLD, 2.5)]
RAYS = around(106, 28, shape('M-10 0H10L0 17Z', GOLD))
FILLET = [ring(98, GOLD, 4), ring(90, GOLD, 1.6)]
LAUREL = wreath(92, leaf(18, GOLD), GOLD, 12)


def emblem(name, size=DEVICE_SIZE):
    return partial(icon, name, 0, 0, size)


def labyrinth(colour):
    """From the coins of Knossos, reduced to what shows on a small shield."""
    walls = 'M-8 56H-56V-56H56V56H12V20M-8 56V38H-37V-37H37V38H30M12 20H-18V-18H18V2H0'
    return stroke(walls, colour, 9, stroke_linejoin='miter', stroke_linecap='square')


def tripod(colour):
    return [shape('M-44-36H44Q42 6 0 8Q-42 6-44-36Z', colour), rect(-50, -45, 100, 6, colour),
            stroke('M-32-12L-40 56l-9 6M32-12L40 56l9 6M0 0V66M-36 32H36', colour, 8),
            [place(x, -57, ring(10, colour, 5.5)) for x in (-29, 0, 29)]]


def olive_crown(colour):
    return [wreath(58, leaf(34, colour), colour, 6, opening=36), stroke('M-16 74L0 58L16 74', colour, 5)]


def argead_star(colour):
    ray = shape('M0-33L7 22Q0 36-7 22Z', colour)
    return [around(50, 8, ray), place(0, 0, around(50, 8, place(0, 0, ray, .75)), turn=22.5), disc(0, 0, 10, colour)]


def mausoleum(colour):
    roof = [rect(-10 - 9 * i, -60 + 9 * i, 20 + 18 * i, 7.5, colour) for i in range(5)]
    columns = [rect(-42 + 15.2 * i, -13, 8, 36, colour) for i in range(6)]
    return [disc(0, -68, 7, colour), roof, columns, rect(-47, 25, 94, 22, colour), rect(-55, 50, 110, 9, colour)]


def silphium(colour):
    """The plant that made Cyrene rich."""
    def umbel(x, y, size):
        return place(x, y, [disc(0, 0, 5, colour), around(11, 7, disc(0, 0, 4.2, colour))], size)

    side = [[stroke(f'M0 {y}Q30 {y - 2} {reach} {y - 26}', colour, 5), umbel(reach + 2, y - 36, .9),
             place(2, y + 14, leaf(44, colour), turn=76)] for y, reach in ((0, 36), (48, 48))]
    return [stroke('M0 72V-46', colour, 11), umbel(0, -60, 1.25), side, place(0, 0, side, flip=True)]


def three_crowns(colour):
    return [icon('crown', x, y, 72, colour) for x, y in ((-37, -26), (37, -26), (0, 36))]


def eight_pointed_star(colour):
    """Two squares, as on the tiles and gates of the caliphs."""
    square = rect(-52, -52, 104, 104, 'none', stroke=colour, stroke_width=9, stroke_linejoin='miter')
    return [square, place(0, 0, square, turn=45), star(36, 17, 8, colour, colour)]


def horseshoe_arch(colour):
    """Banded, as in the great mosque."""
    stone = shape('M-4.5-32L-9.5-60H9.5L4.5-32Z', colour)
    voussoirs = [place(0, -16, stone, turn=angle) for angle in range(-115, 116, 23)]
    column = [rect(25, 13, 27, 8, colour), rect(32, 23, 13, 34, colour), rect(26, 59, 25, 7, colour)]
    return [voussoirs, column, place(0, 0, column, flip=True)]


SHIELDS = {
    'thebes': (MOSS, PEARLS, emblem('greek-sphinx', 128), IVORY),
    'messina': (EARTH, FILLET, tripod, PALE_GOLD),
    'olympia': (FOREST, FILLET, olive_crown, PALE_GOLD),
    'larissa': (RUST, PEARLS, emblem('horse-head', 124), IVORY),
    'knossos': (CRIMSON, WAVES, labyrinth, IVORY),
    'dodona': (FOREST, PEARLS, emblem('oak'), IVORY),
    'pella': (LAPIS, FILLET, argead_star, PALE_GOLD),
    'amphipolis': (PLUM, LAUREL, emblem('torch', 128), IVORY),
    'troy': (EARTH, RAYS, emblem('trojan-horse', 128), IVORY),
    'sardis': (PLUM, PEARLS, emblem('lion'), PALE_GOLD),
    'ephesus': (OCHRE, PEARLS, emblem('bee', 130), IVORY),
    'miletus': (TEAL, WAVES, emblem('ionic-column', 118), IVORY),
    'halicarnassus': (LAPIS, WAVES, mausoleum, IVORY),
    'rhodes': (RUST, FILLET, emblem('heraldic-sun', 172), IVORY),
    'rome': (CRIMSON, LAUREL, emblem('eagle-emblem', 132), PALE_GOLD),
    'syracuse': (TEAL, WAVES, emblem('dolphin', 132), IVORY),
    'paris': (LAPIS, PEARLS, emblem('fleur-de-lys', 146), PALE_GOLD),
    'marceille': (SKY, WAVES, emblem('trireme', 128), IVORY),
    'london': (FOREST, RAYS, emblem('boar'), IVORY),
    'cordoba': (WINE, PEARLS, horseshoe_arch, IVORY),
    'cologne': (INK, FILLET, three_crowns, PALE_GOLD),
    'attila': (EARTH, RAYS, emblem('pocket-bow', 120), IVORY),
    'chersonesus': (RUST, PEARLS, emblem('griffin-symbol'), IVORY),
    'baghdad': (INK, PEARLS, eight_pointed_star, PALE_GOLD),
    'antioch': (PLUM, FILLET, emblem('ram-profile', 126), IVORY),
    'mecca': (FOREST, PEARLS, emblem('palm-tree'), PALE_GOLD),
    'cairo': (SKY, RAYS, emblem('lotus', 134), IVORY),
    'cyrene': (OCHRE, FILLET, silphium, IVORY),
}


def shield(field_colour, border, device, device_colour):
    painting = [border, place(0, 0, raised(device, device_colour, 2.5), DEVICE_SCALE)]
    return place(0, 0, banners.shield(field_colour, painting), SIZE / banners.SIZE)


def fallen_rome():
    crack = 'M30-122L14-80L32-52L4-14L18 16L-12 52L-4 82L-26 122'
    return [shield(ASH, [], emblem('ancient-columns', 136), mix(IVORY, ASH, .25)),
            place(0, 0, stroke(crack, INK, 6, stroke_linejoin='miter'), SIZE / banners.SIZE)]


def jobs():
    for city, design in SHIELDS.items():
        yield centred_picture(f'shields/{city}', SIZE, shield, *design)
    yield centred_picture('shields/rome_fallen', SIZE, fallen_rome)
