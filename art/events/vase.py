"""The pot's painted frieze: a clay field between bands of palmettes, tongues and meander.

Laid out so that a crop to the middle 360 rows keeps the tongues above and the meander below.
"""

from functools import cache

from PIL import Image

from palette import CLAY, INK, LIGHT_CLAY, WINE
from svg import disc, gradient, mix, place, rasterise, rect, shape, stroke, tag

WIDTH, HEIGHT = 1200, 420
FIELD_TOP, GROUND_LINE = 62, 352


def palmettes(y, pitch=60):
    petal = shape('M0-4Q-5-20 0-25Q5-20 0-4', CLAY)
    fan = [place(0, 0, petal, 1 - abs(angle) / 330, angle) for angle in range(-80, 81, 20)]
    volute = stroke('M0 4C6 9 20 9 22 0c1-6-8-6-6-1', CLAY, 1.4)
    one = [fan, disc(0, 0, 2.6, CLAY), volute, place(0, 0, volute, flip=True)]
    return [place(pitch / 2 + i * pitch, y, one) for i in range(round(WIDTH / pitch))]


def tongues(y, pitch=24, depth=24):
    def tongue(x, colour):
        return [shape(f'M{x + 2} {y}v{depth - 9}a{pitch / 2 - 2} {pitch / 2 - 2} 0 0 0 {pitch - 4} 0v{9 - depth}Z', colour),
                stroke(f'M{x} {y}v{depth - 9}a{pitch / 2} {pitch / 2} 0 0 0 {pitch} 0', INK, 1.1)]
    return [rect(0, y, WIDTH, depth + 6, CLAY), [tongue(i * pitch, WINE if i % 2 else INK) for i in range(WIDTH // pitch)],
            rect(0, y, WIDTH, 3, INK)]


def meander(y, unit=2.6):
    """The key pattern, one hook every 8 units."""
    count = round(WIDTH / (8 * unit))
    hooks = ''.join(f'V3h6v4h-2V5h-2v4h{6 if i < count - 1 else 5}' for i in range(count))
    path = f'M0 9H1{hooks}M0 1H{count * 8}M0 11H{count * 8}'
    key = [rect(0, 0, count * 8, 12, CLAY), stroke(path, INK, 1.1, stroke_linecap='butt', stroke_linejoin='miter')]
    return tag('g', key, transform=f'translate(0,{y}) scale({WIDTH / (count * 8):.4f},{unit})')


def field():
    """Clay fired a little warmer in the middle."""
    glow = gradient('radial', 'kiln', [(0, mix(CLAY, LIGHT_CLAY, .35)), (1, CLAY)], r=.75)
    return [glow, rect(0, FIELD_TOP, WIDTH, GROUND_LINE - FIELD_TOP, 'url(#kiln)')]


@cache
def mottling():
    """The kiln's unevenness over the field, the tongues and the meander: the same on every pot, and most of the time a
    painting takes to draw, so drawn once in each process."""
    noise = [tag('feTurbulence', type='fractalNoise', baseFrequency=.025, numOctaves=5, seed=7),
             tag('feColorMatrix', values='0 0 0 0 .36  0 0 0 0 .22  0 0 0 0 .09  .34 0 0 0 -.12')]
    mottle = [tag('filter', noise, id='mottle', x=0, y=0, width=1, height=1, color_interpolation_filters='sRGB'),
              rect(0, FIELD_TOP, WIDTH, GROUND_LINE - FIELD_TOP + 34, INK, filter='url(#mottle)')]
    return rasterise(mottle, WIDTH, HEIGHT)


def frieze(scene):
    """`scene` is drawn on the field with y = 0 on the ground line. Fire what it draws to mottle it."""
    return [rect(0, 0, WIDTH, HEIGHT, INK), palmettes(26), field(),
            place(0, GROUND_LINE, scene), tongues(FIELD_TOP - 30),
            rect(0, GROUND_LINE, WIDTH, 4, INK), meander(GROUND_LINE + 6), rect(0, GROUND_LINE + 38, WIDTH, 2, CLAY),
            [disc(12 + i * 24, 406, 2.2, mix(CLAY, INK, .3)) for i in range(50)]]


def fired(painted):
    """A frieze as drawn, mottled."""
    return Image.alpha_composite(painted, mottling())
