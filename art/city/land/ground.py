"""Meadows and the tracks across them."""

from math import cos, sin

import numpy
from PIL import Image

from svg import clamp, polygon, rgb, smooth, walk

from ..kit.colours import SAND, UMBER
from ..kit.geometry import noise
from . import HEIGHT, LEFT, TOP, WIDTH

WOOD_FLOOR = '#74884C'


def _mottle(seed, size):
    """Noise between -1 and 1 over the whole backdrop, in patches `size` wide and half as high."""
    cells = numpy.random.default_rng(seed).uniform(-1, 1, (2 * HEIGHT // size, WIDTH // size)).astype('float32')
    return numpy.asarray(Image.fromarray(cells).resize((WIDTH, HEIGHT), Image.BICUBIC))


def _blend(pixels, colour, share):
    return pixels + (numpy.float32(rgb(colour)) - pixels) * share.clip(0, 1)[..., None]


def meadow(land):
    """The bare ground, one pixel to a design pixel."""
    patches = _mottle(1, 240) * .42 + _mottle(2, 80) * .24 + _mottle(3, 26) * .13 + _mottle(4, 9) * .08
    pixels = _blend(numpy.float32(rgb(land.dry)), land.lush, .5 + patches)
    y, x = numpy.ogrid[TOP:TOP + HEIGHT, LEFT:LEFT + WIDTH]
    for wood in land.woods:
        remoteness = numpy.hypot((x - wood.x) / wood.width, (y - wood.y) / wood.height)
        pixels = _blend(pixels, WOOD_FLOOR, (1.15 - remoteness + patches * .3).clip(0, .65))
    pixels *= (1 + _mottle(5, 4) * .016 + _mottle(6, 14) * .014)[..., None]
    return Image.fromarray(pixels.clip(0, 255).astype('uint8'))


def _track(road):
    """A worn road: its width wanders, and it tapers away at the far end."""
    steps = list(walk(smooth(road), 6))

    def verge(side):
        for index, (x, y, heading) in enumerate(steps):
            reach = side * (4 + 4.5 * noise(x / 22 + side, y / 22)) * clamp((len(steps) - index) / 10)
            yield x - sin(heading) * reach, y + cos(heading) * reach

    return [*verge(1), *reversed(list(verge(-1)))]


def roads(land):
    tracks = [_track(road) for road in land.roads]
    return [[polygon(track, 'none', stroke=UMBER, stroke_width=3, opacity=.18) for track in tracks],
            [polygon(track, SAND) for track in tracks]]
