"""Small things: the discs under icons, the star, the builders' dust and the languages' flags."""

from jobs import picture
from palette import GOLD, INK, IVORY, PARCHMENT, SEA, UMBER, WINE
from svg import blur, disc, group, mix, place, polygon, rect, stroke

from .motifs import around, centred_picture, glaze, grain, polar, ring, star

GROUND_SIZE = 96
GROUNDS = dict(food='#566B2B', craft='#A2521F', culture='#633C73', war=WINE, sea=SEA, gold='#916B14', civic='#4C4A52')


def ground(colour):
    radius = GROUND_SIZE / 2 - 1
    slip = mix(colour, IVORY, .45)
    return [disc(0, 0, radius, colour), ring(radius - 3.5, mix(colour, INK, .35), 7),
            around(radius - 3.8, 32, disc(0, 0, 1, slip)), ring(radius - 7, slip, .8),
            grain(radius), glaze(radius), ring(radius, INK, 1.5)]


def gold_star():
    radius, waist = 15, 6.8
    outline = [polar(waist if i % 2 else radius, 36 * i) for i in range(10)]
    return place(0, 1.3, [polygon(outline, GOLD, stroke=mix(UMBER, INK, .6), stroke_width=2.2),
                          star(radius, waist, 5, mix(GOLD, IVORY, .5), GOLD)])


def dust_cloud():
    shade = mix(PARCHMENT, UMBER, .35)
    puffs = [(42, 24, 17), (66, 23, 19), (85, 38, 15), (24, 40, 15), (56, 42, 19), (38, 52, 13), (74, 52, 13),
             (8, 55, 4.5), (101, 54, 5), (94, 17, 3.5), (17, 18, 3)]

    def layer(colour, share, lift):
        return [disc(x - radius * lift, y - radius * lift * 1.6, radius * share, colour) for x, y, radius in puffs]

    curls = stroke('M22 48c4 8 18 7 19-2c0-7-9-7-9-2M52 24c2-11 20-12 22-1c1 7-9 9-10 3M62 55q12 7 20-4', shade, 1.6)
    return [blur('haze', 1.6), group(layer(shade, 1.1, 0), filter='url(#haze)', opacity=.7),
            layer(shade, 1, 0), layer(PARCHMENT, .88, .07), group(layer(IVORY, .55, .2), filter='url(#haze)'), curls]


def union_flag():
    blue, red = '#1F3A6B', '#B5302A'
    saltire, cross = 'M0 0L96 64M96 0L0 64', 'M48 0V64M0 32H96'
    # The red saltire is counterchanged: each arm keeps to one side of the white.
    arms = stroke('M-1.2 1.8L46.8 33.8M1.2 65.8L49.2 33.8', red, 4.3)
    return [rect(0, 0, 96, 64, blue), stroke(saltire, IVORY, 13), arms, place(96, 64, arms, turn=180),
            stroke(cross, IVORY, 21), stroke(cross, red, 13), rect(0, 0, 96, 64, 'none', stroke=INK, stroke_width=3)]


def german_flag():
    bands = ['#141414', '#C8261E', '#E5B82A']
    return [rect(0, 64 * i / 3, 96, 64 / 3 + .1, colour) for i, colour in enumerate(bands)] + [
        rect(0, 0, 96, 64, 'none', stroke=INK, stroke_width=3)]


def greek_flag():
    blue, stripe = '#1F5FA8', 64 / 9
    # Nine stripes, blue at the top and bottom; the canton is five stripes square, with a white cross.
    canton = stripe * 5
    stripes = [rect(0, stripe * i, 96, stripe, blue if i % 2 == 0 else IVORY) for i in range(9)]
    cross = [rect(0, 0, canton, canton, blue), rect(canton / 2 - stripe / 2, 0, stripe, canton, IVORY),
             rect(0, canton / 2 - stripe / 2, canton, stripe, IVORY)]
    return stripes + cross + [rect(0, 0, 96, 64, 'none', stroke=INK, stroke_width=3)]


def jobs():
    for name, colour in GROUNDS.items():
        yield centred_picture(f'grounds/{name}', GROUND_SIZE, ground, colour)
    yield centred_picture('ui/star', 32, gold_star)
    yield picture('ui/cloud', 110, 70, dust_cloud)
    yield picture('flags/en', 96, 64, union_flag)
    yield picture('flags/de', 96, 64, german_flag)
    yield picture('flags/el', 96, 64, greek_flag)
