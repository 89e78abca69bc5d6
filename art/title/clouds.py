"""Fair-weather clouds that drift across the title's sky, lit as it is: from the sun high on the left.

Each is heaped from round heads on a flat, shaded belly, and melts into the sky at every edge, so that it may leave
the window on one side and come back on the other. They are drawn at the backdrop's own scale of pixels.
"""

import random
from typing import NamedTuple

import numpy as np

from city.kit.colours import AZURE, SHADE
from palette import IVORY, LIGHT_CLAY, SHOAL
from svg import mix

from .paint import Noise, ease, ramp, to_image

MARGIN = 40  # clear sky round each cloud, in pixels
LIGHT = {0: mix(mix(SHOAL, AZURE, .4), SHADE, .3), .25: mix(IVORY, mix(SHOAL, AZURE, .5), .62),
         .5: mix(IVORY, AZURE, .25), .72: mix(IVORY, SHOAL, .06), .9: mix(IVORY, '#FFFFFF', .4),
         1.05: mix('#FFFFFF', LIGHT_CLAY, .05)}


class Shape(NamedTuple):
    """How wide and high a cloud stands in pixels, how tall its heads grow and how flat it lies."""

    width: int
    height: int
    tower: float
    heads: int


SHAPES = {1: Shape(980, 440, 1, 7), 2: Shape(700, 330, .8, 6), 3: Shape(900, 240, .4, 8),
          4: Shape(420, 240, .9, 3), 5: Shape(620, 400, 1.3, 5)}


def heads(shape, rng):
    """(x, y, radius, stretch) of the lobes, the belly first and then the heads from the highest down, all inside
    the margin; and the y of the belly. Heads are big in the middle of the cloud and small at its ends."""
    base = shape.height - MARGIN - shape.height * .16
    span = shape.width - 2 * MARGIN
    thickness = (base - MARGIN) * .2
    belly = [(MARGIN + share * span, base - thickness, thickness, span * length / thickness)
             for share, length in ((.5, .44), (.32, .26), (.68, .26))]
    tops = []
    for i in range(shape.heads):
        share = (i + .5) / shape.heads + rng.uniform(-.2, .2) / shape.heads
        hump = np.sin(np.pi * share) ** .6
        x = MARGIN + share * span
        room = min(x - MARGIN, shape.width - MARGIN - x)
        radius = span / shape.heads * (.5 + hump * shape.tower * rng.uniform(.4, 1.1))
        radius = min(radius, room * .95, (base - MARGIN) * .5)
        y = max(MARGIN + radius, base - thickness * 1.2 - radius * rng.uniform(.5, .85))
        tops.append((x, y, radius, 1))
        if hump > .7 and rng.random() < shape.tower * .8:
            crown = radius * rng.uniform(.45, .65)
            tops.append((x + rng.uniform(-.4, .4) * radius, max(MARGIN + crown, y - radius * .7), crown, 1))
    return belly + sorted(tops, key=lambda lobe: lobe[1] - lobe[2]), base


def paint(shape, seed):
    rng, noise = random.Random(seed), Noise(seed)
    y, x = np.mgrid[:shape.height, :shape.width].astype('f')
    fray_x, fray_y = (noise(x / 30 + offset, y / 30, 3) * 6 for offset in (0, 50))
    light, density = np.full_like(x, .55), np.zeros_like(x)
    lobes, base = heads(shape, rng)
    for lobe_x, lobe_y, radius, stretch in lobes:
        across, down = (x - lobe_x) / radius / stretch, (y - lobe_y) / radius
        reach = 1 - np.hypot(across, down)
        frayed = 1 - np.hypot(across + fray_x / radius / stretch, down + fray_y / radius)
        own = .8 - across * .2 - down * .26 + reach * .08
        light += (own - light) * ease(reach, -.05, .45)
        density += (1 - density) * ease(frayed, 0, .1 + 30 / radius * .1)
    top = min(lobe[1] - lobe[2] for lobe in lobes)
    depth = np.clip((y - top) / (base - top), 0, 1)
    light -= depth ** 1.6 * .5
    light += noise(x / 60, y / 60, 2) * .03
    # The belly is flat but soft.
    density *= ease(base + 6 - y + fray_y * 2, 0, shape.height * .1)
    alpha = np.clip(density * .96, 0, 1) * edge_window(shape)
    return to_image(np.dstack([ramp(light, LIGHT), alpha * 255]))


def edge_window(shape):
    """Zero on the border of the picture and one well inside it, so that no cloud is ever cut off."""
    y, x = np.mgrid[:shape.height, :shape.width].astype('f')
    inside = np.minimum(np.minimum(x, shape.width - 1 - x), np.minimum(y, shape.height - 1 - y))
    return ease(inside, 2, MARGIN * .8)


def make(number, path):
    paint(SHAPES[number], number * 31 + 5).save(path)
