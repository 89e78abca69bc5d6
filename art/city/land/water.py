"""Seas and rivers, laid in mosaic."""

import random
from itertools import count, pairwise
from math import cos, exp, sin

from shapely.geometry import Point, Polygon
from shapely.ops import unary_union

from svg import mix, polygon, rgb, smooth, stroke, to_hex, trace, walk

from ..kit.colours import IVORY, SAND, SEA, SHOAL, STONE
from ..kit.geometry import noise
from . import FRAME

TESSERA = 10
SHALLOWS = '#8CC6B8'
GROUT = '#12323F'
WET_SAND = '#D5BC88'


def waters(land):
    reaches = [(Point(a[:2]).buffer(a[2]) | Point(b[:2]).buffer(b[2])).convex_hull
               for river in land.rivers for a, b in pairwise(smooth(river, 3))]
    return unary_union([*(Polygon(smooth(sea)) for sea in land.seas), *reaches])


def _outlines(area):
    return [list(body.exterior.coords) for body in getattr(area, 'geoms', [area]) if not body.is_empty]


def _tessera(rng, x, y, heading, colour):
    heading += rng.gauss(0, .06)
    along, across = (TESSERA * .44 * turn(heading) for turn in (cos, sin))
    return polygon([(x + along - across, y + across + along), (x - along - across, y - across + along),
                    (x - along + across, y - across - along), (x + along + across, y + across - along)], colour)


def _mosaic(water):
    """Rows of tesserae follow the shore and darken with depth."""
    rng, frame = random.Random('mosaic'), FRAME.buffer(TESSERA)
    for row in count():
        bed = water.buffer(-TESSERA * row)
        if not bed.intersects(frame):
            return
        tone = mix(SEA, SHALLOWS, exp(-row / 4.6))
        yield [polygon(outline, mix(tone, GROUT, .26)) for outline in _outlines(bed)]
        left, top, right, bottom = frame.bounds
        for outline in _outlines(water.buffer(-TESSERA * (row + .5))):
            for x, y, heading in walk(outline, TESSERA):
                if left < x < right and top < y < bottom:
                    foam = rng.uniform(.45, .8) if row == 0 else .28 * (row == 2 and noise(x / 50, y / 50) > .55)
                    glaze = rng.gauss(.96 + .1 * noise(x / 160, y / 70), .045)
                    yield _tessera(rng, x, y, heading, mix(to_hex(c * glaze for c in rgb(tone)), IVORY, foam))


def brooks(land):
    for course in map(smooth, land.brooks):
        yield [stroke(trace(course), colour, width) for colour, width in ((STONE, 24), ('#4C8C92', 15), (SHOAL, 10))]
        yield stroke(trace(course), IVORY, 1, stroke_dasharray='5 17 11 31', opacity=.5)


def shores(land, water):
    beach = 64 if land.seas else 26
    for outline in _outlines(water):
        yield [stroke(trace(outline), SAND, width, opacity=.2) for width in range(beach, 10, -4)]
        yield stroke(trace(outline), WET_SAND, 8)
    yield _mosaic(water)
