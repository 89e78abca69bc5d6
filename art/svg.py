"""SVG as strings: elements, colours, plane geometry and rasterising.

A `body` is a string or any nesting of iterables of strings. Attribute names take `_` for `-`.
"""

import io
import subprocess
from itertools import pairwise
from math import atan2, dist

from PIL import Image

PIXELS_PER_UNIT = 2
JPEG_QUALITY = 90


def join(body):
    return body if isinstance(body, str) else ''.join(map(join, body))


def tag(name, body='', **attributes):
    pairs = ''.join(f' {key.replace("_", "-")}="{round(value, 4) if isinstance(value, float) else value}"'
                    for key, value in attributes.items())
    return f'<{name}{pairs}>{join(body)}</{name}>'


def group(body, **attributes):
    return tag('g', body, **attributes)


def place(x, y, body, scale=1, turn=0, flip=False, **attributes):
    """Moves the body's origin to (x, y), mirrored if `flip` and then turned clockwise by `turn` degrees."""
    transform = f'translate({x:.2f},{y:.2f}) rotate({turn:.2f}) scale({-scale if flip else scale},{scale})'
    return group(body, transform=transform, **attributes)


def trace(points):
    """Path data for a polyline."""
    return 'M' + ' '.join(f'{x:.2f},{y:.2f}' for x, y in points)


def shape(path_data, fill, **attributes):
    return tag('path', d=path_data, fill=fill, **attributes)


def stroke(path_data, colour, width, **attributes):
    return shape(path_data, 'none', stroke=colour, stroke_width=width, **attributes)


def polygon(points, fill, **attributes):
    return shape(trace(points) + 'Z', fill, **attributes)


def rect(x, y, width, height, fill, **attributes):
    return tag('rect', x=x, y=y, width=width, height=height, fill=fill, **attributes)


def oval(x, y, x_radius, y_radius, fill, **attributes):
    return tag('ellipse', cx=x, cy=y, rx=x_radius, ry=y_radius, fill=fill, **attributes)


def disc(x, y, radius, fill, **attributes):
    return tag('circle', cx=x, cy=y, r=radius, fill=fill, **attributes)


def gradient(kind, name, stops, **attributes):
    """A 'linear' or 'radial' paint for `url(#name)`; a stop is (offset, colour) or (offset, colour, opacity)."""
    body = [tag('stop', **dict(zip(('offset', 'stop_color', 'stop_opacity'), stop))) for stop in stops]
    return tag(kind + 'Gradient', body, id=name, **attributes)


def blur(name, deviation):
    """A filter for `url(#name)`."""
    return tag('filter', tag('feGaussianBlur', stdDeviation=deviation), id=name,
               x='-50%', y='-50%', width='200%', height='200%')


def clamp(value):
    return max(0, min(1, value))


def lerp(start, end, share):
    return tuple(a + (b - a) * share for a, b in zip(start, end))


def rgb(colour):
    return tuple(bytes.fromhex(colour[1:]))


def to_hex(channels):
    return '#' + bytes(max(0, min(255, int(channel))) for channel in channels).hex()


def mix(colour, other, share):
    return to_hex(lerp(rgb(colour), rgb(other), clamp(share)))


def spread(start, end, gap):
    """Evenly spaced values about `gap` apart, both ends included."""
    count = max(1, round(abs(end - start) / gap))
    return [start + (end - start) * i / count for i in range(count + 1)]


def smooth(points, passes=4):
    """Rounds a polyline by cutting its corners; the ends stay."""
    for _ in range(passes):
        points = [points[0], *(lerp(a, b, share) for a, b in pairwise(points) for share in (.25, .75)), points[-1]]
    return points


def walk(points, step):
    """Yields (x, y, heading in radians) at even steps along a polyline."""
    ahead = 0
    for a, b in pairwise(points):
        length = dist(a, b)
        while ahead < length:
            yield *lerp(a, b, ahead / length), atan2(b[1] - a[1], b[0] - a[0])
            ahead += step
        ahead -= length


def rasterise(body, width, height, left=0, top=0, scale=PIXELS_PER_UNIT):
    """The given window on the drawing as an RGBA image."""
    document = tag('svg', body, xmlns='http://www.w3.org/2000/svg', viewBox=f'{left} {top} {width} {height}',
                   width=round(width * scale), height=round(height * scale),
                   stroke_linejoin='round', stroke_linecap='round')
    png = subprocess.run(['rsvg-convert'], input=document.encode(), stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert('RGBA')


def save(image, path):
    if path.suffix == '.jpg':
        image.convert('RGB').save(path, quality=JPEG_QUALITY, subsampling=0)
    else:
        image.save(path)
