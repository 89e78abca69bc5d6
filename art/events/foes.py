"""The shields of the peoples who come against the Greeks, painted like the cities' own."""

from functools import partial
from math import pi, sin

from icons import icon
from interface import banners
from interface.motifs import around, leaf, raised, ring, star, wreath
from palette import GOLD, IVORY
from svg import disc, mix, place, polygon, rect, shape, stroke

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


def frond(length, width, colour):
    """A palm leaf along +x, arching up and drooping at the tip, its leaflets notched along the underside."""
    def centre(t):
        return (2 * (1 - t) * t * length * .5 + t * t * length,
                2 * (1 - t) * t * -length * .34 + t * t * length * .22)
    upper, lower = [], []
    steps = 14
    for i in range(steps + 1):
        t = i / steps
        (x, y), (x2, y2) = centre(t), centre(min(t + .01, 1))
        if t == 1:
            x, y = centre(.99)
        dx, dy = x2 - x, y2 - y
        size = max((dx * dx + dy * dy) ** .5, 1e-6)
        nx, ny = dy / size, -dx / size  # towards the upper side
        swell = width * sin(pi * min(t * 1.15, 1)) ** .6
        notch = 1 if i % 2 else .4
        upper.append((x + nx * swell * .3, y + ny * swell * .3))
        lower.append((x - nx * swell * notch, y - ny * swell * notch))
    return polygon(upper + lower[::-1], colour)


def date_palm(colour):
    """The oasis palm: a banded trunk bending up from its mound, a crown of arching fronds and two hanging clusters."""
    top = (-4, -34)

    def trunk_at(t):  # from the foot (t = 0) to the crown, bowed a little towards +x
        return 8 * (1 - t) + top[0] * t + 10 * sin(pi * t), 72 * (1 - t) + top[1] * t

    bands = []
    count = 8
    for i in range(count):
        (x0, y0), (x1, y1) = trunk_at(i / count), trunk_at((i + .82) / count)
        w0, w1 = 10 - 4 * i / count, 10 - 4 * (i + .82) / count
        bands.append(polygon([(x0 - w0, y0 - 3), (x0, y0 + 1), (x0 + w0, y0 - 3), (x1 + w1, y1 - 3), (x1, y1 + 1),
                              (x1 - w1, y1 - 3)], colour))
    mound = shape('M-64 92Q-30 60 8 64Q42 66 66 92Z', colour)
    fronds = [place(*top, frond(length, width, colour), turn=-turn if flip else turn, flip=flip)
              for length, width, turn in ((86, 15, 14), (80, 15, -18), (64, 14, -52)) for flip in (False, True)]
    fronds.append(place(*top, frond(46, 11, colour), turn=-86))
    dates = [disc(x + dx, y + dy, 4, colour) for x, y in ((-17, -26), (11, -26))
             for dx, dy in ((0, 0), (-5.5, 5), (5.5, 5), (0, 10), (-5, 15), (5, 15), (0, 20))]
    return place(0, 2, [mound, bands, fronds, disc(*top, 9, colour), dates])


def star_octagram(size, colour):
    """Two squares laid across each other: the eight-pointed star of the builders' tiles."""
    square = rect(-size / 2, -size / 2, size, size, colour)
    return [square, place(0, 0, square, turn=45)]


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
TILES = [around(96, 20, star_octagram(9, GOLD)), ring(87, GOLD, 1.6)]

FOES = {
    'dorians': (EARTH, FILLET, crossed_spears, PALE_GOLD),
    'persians': (LAPIS, PEARLS, winged_disc, PALE_GOLD),
    'rome': (CRIMSON, PEARLS, eagle_standard, PALE_GOLD),
    'ostrogoths': (FOREST, FILLET, emblem('eagle-head', 128), IVORY),
    'sarmatians': (RUST, PEARLS, emblem('dragon-head', 132), IVORY),
    'dacians': (PLUM, RAYS, emblem('wolf-head', 136), IVORY),
    'scythians': (TEAL, PEARLS, emblem('deer', 132), PALE_GOLD),
    'huns': (ASH, RAYS, emblem('bow-arrow', 156, dx=-4), IVORY),
    'arabs': (GREEN, TILES, date_palm, PALE_GOLD),
    'empire': (banners.PURPLE, RAYS, imperial, GOLD),
}


def foe_shield(field, border, device, device_colour):
    painting = [border, place(0, 0, raised(device, device_colour, 2.5), 1.05)]
    return place(0, 0, banners.shield(field, painting), SIZE / banners.SIZE)
