"""Seamless parchment and clay."""

from functools import partial

import numpy as np
from PIL import Image

from jobs import Job
from palette import CLAY, LIGHT_CLAY, PARCHMENT, UMBER
from svg import PIXELS_PER_UNIT, mix, rgb, save

PIXELS = 256 * PIXELS_PER_UNIT


def noise(seed, width, height):
    """Blotches of about that size in pixels, of unit deviation. Filtering a spectrum makes them wrap round."""
    frequency = np.fft.fftfreq(PIXELS)
    reach = np.hypot(frequency[None, :] * width, frequency[:, None] * height)
    spectrum = np.fft.fft2(np.random.default_rng(seed).normal(size=(PIXELS, PIXELS)))
    field = np.fft.ifft2(spectrum * reach / (1 + reach ** 3)).real
    return field / field.std()


def surface(colour, stain, layers, path):
    """A layer is (blotch width, blotch height, strength of the stain)."""
    stained = sum(noise(seed, width, height) * strength for seed, (width, height, strength) in enumerate(layers))
    pixels = np.array(rgb(colour)) + stained[..., None] * np.subtract(rgb(stain), rgb(colour))
    save(Image.fromarray(pixels.round().clip(0, 255).astype(np.uint8)), path)


def jobs():
    yield Job(['Pictures/ui/parchment.png'],
              partial(surface, PARCHMENT, UMBER, [(70, 70, .022), (24, 4, .007), (3, 3, .008)]))
    yield Job(['Pictures/ui/clay.png'],
              partial(surface, mix(CLAY, LIGHT_CLAY, .2), UMBER, [(70, 70, .05), (160, 6, .018), (3, 3, .02)]))
