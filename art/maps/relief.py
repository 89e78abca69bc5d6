"""The land: coloured by climate and height, lit from the upper left, and dotted with woods."""

import numpy as np

from palette import INK, IVORY, OLIVE, PARCHMENT
from svg import disc, mix, oval, place, shape

from .chart import BACKDROP, BACKDROP_SCALE
from .geography import geography, heights
from .raster import ease, enlarged, noise, ramp, soft_mask, to_image, wash
from .territory import KNOWN_WORLD

LOWLAND = {0: '#E8C78C', .18: '#E8D19A', .38: '#DCD092', .6: '#BCBF7A', .8: '#A5B170', 1: '#8DA265'}  # by moisture
HIGHLAND = {0: PARCHMENT, .35: '#E2CB96', .65: '#D2A970', 1: '#B98A5A', 1.3: '#C9B08E', 1.6: IVORY}  # by height
SHADOW, SUNLIGHT = '#5C4030', '#FFF6DC'
SIZE = BACKDROP.pixels(BACKDROP_SCALE)
COARSE_SCALE = 1 / 4
TREE_SPACING = 7.5
TREE_LINE = .5


def moisture(chart, random):
    """Blends the chart's samples of climate, and greens the banks of the rivers."""
    x, y = BACKDROP.grid(COARSE_SCALE)
    size = BACKDROP.pixels(COARSE_SCALE)
    total = weights = 0
    for *where, value in chart.climate:
        sample_x, sample_y = chart.projection(*where)
        weight = 1 / ((x - sample_x) ** 2 + (y - sample_y) ** 2 + 40. ** 2).astype(float) ** 3
        total, weights = total + weight * value, weights + weight
    field = total / weights
    field += noise(random, size, 16, 4) * (.02 + .06 * field)
    banks = soft_mask(geography(chart).rivers, BACKDROP, COARSE_SCALE, 5)
    return enlarged(field + banks * np.clip(.95 - field, 0, None) * 1.4, SIZE)


def sunshine(chart, height, dryness, random):
    """Positive on slopes that face the sun. Crags and dunes stand in for what the survey is too coarse to show."""
    crags = sum(np.abs(noise(random, SIZE, length)) * depth for length, depth in ((22, .05), (11, .028), (5, .01)))
    steepness = np.clip(np.hypot(*np.gradient(height)) * chart.exaggeration * 1.6 + height * .25, 0, 1)
    x, y = BACKDROP.grid(BACKDROP_SCALE)
    dunes = np.abs(np.sin((x * .4 + y) / 3.4 + noise(random, SIZE, 30) * 1.3)) * ease(noise(random, SIZE, 130), -.3, 1)
    south, east = np.gradient(height * chart.exaggeration - crags * steepness * 16 - dunes * dryness * .4)
    return np.tanh((east + south) * .62)


def trees(height, wetness, known, random):
    kinds = [[oval(1.4, .6, 3.2, 1.4, INK, fill_opacity=.2), disc(0, -2, 2.7, mix(OLIVE, '#2F4A2C', .55)),
              disc(-.7, -2.8, 1.6, mix(OLIVE, '#A8BC6A', .45))],
             [oval(1.4, .6, 2.8, 1.2, INK, fill_opacity=.2), shape('M0-7.5L2.6 .5H-2.6Z', '#3F5A38'),
              shape('M0-7.5V.5H-2.6Z', '#648048')]]
    groves = noise(random, SIZE, 44, 2)
    for y in np.arange(0, BACKDROP.height - TREE_SPACING, TREE_SPACING * .8):
        for x in np.arange(0, BACKDROP.width - TREE_SPACING, TREE_SPACING):
            dx, dy, luck = random.random(3)
            left, top = x + dx * TREE_SPACING, y + dy * TREE_SPACING * .6
            at = int(top * BACKDROP_SCALE), int(left * BACKDROP_SCALE)
            if height[at] < TREE_LINE and wetness[at] * known[at] + groves[at] * .17 - luck * .15 > .88:
                kind = kinds[int(height[at] * 1.5 + wetness[at] + luck * .5 > 1.35)]
                yield place(BACKDROP.left + left, BACKDROP.top + top, kind, .8 + dx * .3)


def terrain(chart):
    """A painting of the whole backdrop as if it were dry land, and the SVG of the trees that stand on it."""
    random = np.random.default_rng(1)
    height = heights(chart, *BACKDROP.grid(BACKDROP_SCALE))
    wetness = moisture(chart, random)
    painting = wash(ramp(wetness, LOWLAND), ramp(height, HIGHLAND), ease(height - wetness * .15, .02, .7) * .9)
    light = sunshine(chart, height, ease(wetness, .14, .03), random)
    painting = wash(painting, SUNLIGHT, np.clip(light, 0, 1) * .7)
    painting = wash(painting, SHADOW, np.clip(-light, 0, 1) * .62)

    # Beyond the regions the painter's colours give out, and the parchment shows.
    known = enlarged(soft_mask([KNOWN_WORLD.buffer(70)], BACKDROP, COARSE_SCALE, 60), SIZE)
    painting = wash(painting, mix(PARCHMENT, SHADOW, .1), (1 - known) * .62)
    painting *= (1 + noise(random, SIZE, 40, 5) * .011)[..., None]
    return to_image(painting), trees(height, wetness, known, random)
