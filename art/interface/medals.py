"""The five victory medals, each grade with a nobler metal, a prouder device and one star more; and the wooden one
that a defeat earns."""

from icons import icon
from palette import CLAY, GOLD, INK, IVORY, OLIVE, SEA, UMBER, WINE
from svg import disc, mix, place, polygon, stroke

from .banners import PURPLE
from .motifs import around, centred_picture, glaze, grain, leaf, metal, polar, raised, star, wreath

SIZE = 192
RADIUS = 58
BRONZE = '#B0793A'
SILVER = '#C3C8CA'

# Metal, device, enamel.
GRADES = {
    1: (CLAY, 'amphora', mix(UMBER, INK, .5)),
    2: (BRONZE, 'olive', mix(OLIVE, INK, .3)),
    3: (SILVER, 'ionic-column', SEA),
    4: (GOLD, 'greek-temple', WINE),
    5: (GOLD, 'owl', PURPLE),
}
WREATHED_FROM = 3
BEST = max(GRADES)


def ribbons(colour):
    tail = [polygon([(-15, 0), (15, 0), (15, 96), (0, 84), (-15, 96)], colour, stroke=INK, stroke_width=2),
            stroke('M-9 0V86M9 0V86', IVORY, 1.6, opacity=.75)]
    return [place(side * 6, 0, tail, turn=side * -17) for side in (-1, 1)]


def coin(grade, colour, device, field):
    relief = mix(colour, IVORY, .55)
    stars = [place(*polar(37, 180 + 22 * (i - (grade - 1) / 2)), star(6.5, 2.8, 5, IVORY, relief))
             for i in range(grade)]
    return [metal('metal', colour), disc(0, 0, RADIUS, 'url(#metal)', stroke=INK, stroke_width=2.5),
            around(52, 36, disc(0, 0, 1.9, relief, stroke=field, stroke_width=.7)),
            disc(0, 0, 47, field, stroke=INK, stroke_width=1.5),
            raised(lambda paint: icon(device, 0, -7, 58, paint), relief), stars, grain(RADIUS), glaze(47)]


def medal(grade):
    colour, device, enamel = GRADES[grade]
    foliage = leaf(21, OLIVE if grade == WREATHED_FROM else GOLD, stroke=INK, stroke_width=1.2)
    rays = star(90, 66, 24, mix(GOLD, IVORY, .6), mix(GOLD, UMBER, .3))
    return place(0, -5, [rays if grade == BEST else '', ribbons(enamel),
                         wreath(69, foliage, INK, 10, opening=30) if grade >= WREATHED_FROM else '',
                         coin(grade, colour, device, enamel)])


def wooden_medal():
    """For a defeat: turned wood on black ribbons, a broken pot for its device and no star."""
    wood = '#8A5A32'
    rings = [disc(0, 0, radius, 'none', stroke=mix(wood, INK, .35), stroke_width=.8, opacity=.6)
             for radius in (12, 21, 29, 38)]
    return place(0, -5, [ribbons(mix(INK, UMBER, .3)), metal('metal', wood),
                         disc(0, 0, RADIUS, 'url(#metal)', stroke=INK, stroke_width=2.5),
                         disc(0, 0, 47, mix(wood, INK, .2), stroke=INK, stroke_width=1.5), rings,
                         raised(lambda paint: icon('broken-pottery', 0, -2, 58, paint), mix(wood, IVORY, .5)),
                         grain(RADIUS), glaze(47)])


def jobs():
    for grade in GRADES:
        yield centred_picture(f'medals/{grade}', SIZE, medal, grade)
    yield centred_picture('medals/wooden', SIZE, wooden_medal)
