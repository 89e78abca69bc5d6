"""Painting with arrays: a field holds a number for each pixel, a painting three channels from 0 to 255."""

import numpy as np
from PIL import Image

from svg import rgb


class Noise:
    """Smooth value noise about 0 with unit spread, which may be sampled anywhere; it repeats every `PERIOD`."""

    PERIOD = 256

    def __init__(self, seed):
        self._lattice = np.random.default_rng(seed).standard_normal((self.PERIOD, self.PERIOD)).astype('f')

    def __call__(self, x, y, octaves=1):
        return sum(self._octave(x * 2 ** i, y * 2 ** i) * .5 ** i for i in range(octaves))

    def _octave(self, x, y):
        i, j = np.floor(x).astype(int), np.floor(y).astype(int)
        u, v = (ease(share, 0, 1) for share in (x - i, y - j))
        i, j, period = i % self.PERIOD, j % self.PERIOD, self.PERIOD
        lattice = self._lattice
        top = lattice[j, i] * (1 - u) + lattice[j, (i + 1) % period] * u
        bottom = lattice[(j + 1) % period, i] * (1 - u) + lattice[(j + 1) % period, (i + 1) % period] * u
        return top * (1 - v) + bottom * v


def ease(field, start, end):
    """Rises smoothly from 0 at `start` to 1 at `end`."""
    share = np.clip((field - start) / (end - start), 0, 1)
    return share * share * (3 - 2 * share)


def ramp(field, stops):
    """Colours a field by {value: colour}, blending between the stops."""
    values = sorted(stops)
    return np.stack([np.interp(field, values, [rgb(stops[value])[channel] for value in values])
                     for channel in range(3)], -1).astype('f')


def wash(painting, colour, strength):
    """Lays a colour, or another painting, over a painting."""
    over = np.array(rgb(colour), 'f') if isinstance(colour, str) else colour
    return painting + (over - painting) * np.asarray(strength, 'f')[..., None]


def to_image(channels):
    return Image.fromarray(np.clip(channels, 0, 255).round().astype('B'))
