"""Painting with arrays: a field holds a number for each pixel, a painting three channels from 0 to 255."""

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from svg import rgb

from .geography import members


def enlarged(field, size):
    return np.asarray(Image.fromarray(field.astype('f')).resize(size, Image.BICUBIC))


def noise(random, size, wavelength, octaves=1):
    """Smooth noise of about unit spread; each further octave is half as long and about half as strong."""
    def octave(length):
        return enlarged(random.standard_normal([int(side / length) + 2 for side in reversed(size)]), size)

    return sum(octave(wavelength / 2 ** i) * .55 ** i for i in range(octaves))


def ease(field, start, end):
    """Rises smoothly from 0 at `start` to 1 at `end`."""
    share = np.clip((field - start) / (end - start), 0, 1)
    return share * share * (3 - 2 * share)


def ramp(field, stops):
    """Colours a field by {value: colour}."""
    values = np.linspace(min(stops), max(stops), 256)
    table = np.column_stack([np.interp(values, list(stops), channel) for channel in zip(*map(rgb, stops.values()))])
    share = np.clip((field - values[0]) / (values[-1] - values[0]), 0, 1)
    return table.astype('f')[(share * 255).astype('B')]


def wash(painting, colour, strength):
    """Lays a colour or another painting over a painting."""
    over = np.array(rgb(colour), 'f') if isinstance(colour, str) else colour
    return painting + (over - painting) * strength.astype('f')[..., None]


def soft_mask(shapes, window, scale, softness):
    """A field that is 1 on the polygons or lines and 0 far from them."""
    mask = Image.new('L', window.pixels(scale))
    pen = ImageDraw.Draw(mask)

    def points(line):
        return [((x - window.left) * scale, (y - window.top) * scale) for x, y in line.coords]

    for shape in (member for geometry in shapes for member in members(geometry)):
        if shape.area:
            pen.polygon(points(shape.exterior), 255)
        else:
            pen.line(points(shape), 255, round(softness * scale * 1.5))
    return np.asarray(mask.filter(ImageFilter.GaussianBlur(softness * scale)), 'f') / 255


def to_image(channels):
    return Image.fromarray(np.clip(channels, 0, 255).astype('B'))
