"""The bank of cloud over an unexplored region.

A bank is heaped from billows to fit its region, so that it spares the neighbours and paints few pixels twice. It is
cut into four clouds, which drift apart when the region is explored.
"""

from math import cos, dist, pi, sin
from typing import NamedTuple
from zlib import crc32

import numpy as np
from shapely.geometry import LineString, Point
from shapely.ops import unary_union
from shapely.prepared import prep

from svg import spread

from .chart import Window
from .raster import ease, noise, ramp, to_image
from .territory import KNOWN_WORLD, homeland, outlines

QUARTERS = ('north_west', 'north_east', 'south_west', 'south_east')
SCALE = 1.25
OVER_LAND = {0: '#8A96A2', .35: '#BFB6AC', .62: '#E9D7B6', .85: '#F7EDD3', 1: '#FFFAEA'}  # from shade to sun
OVER_SEA = {0: '#5E8C98', .35: '#92B3B4', .62: '#C8D6CA', .85: '#ECEBD8', 1: '#FCF8E8'}
SHADOW = (24, 44, 56)
SHADOW_DROP = 9
OPACITY = .84
SMALLEST_BILLOW, LARGEST_BILLOW = 17, 58
NARROWEST_GULF = 16
BANK_GAP = 15
# Over a sea the cloud lies in streaks about the name: (from x, to x, y, half the height).
SEA_STREAKS = [(-30, 60, -205, 20), (-90, 90, -110, 36), (-120, 150, 0, 62), (0, 200, 100, 36), (-110, 130, 205, 20),
               (20, 190, 290, 12)]
FRAYED_RIM = 62
STRETCH = 1.35  # of a billow's width


class Billow(NamedTuple):
    x: float
    y: float
    radius: float

    def window(self):
        reach = self.radius * STRETCH * 1.55
        return Window.around((self.x - reach, self.y - self.radius * 1.3, self.x + reach, self.y + self.radius), 6)


def pictures(chart, region):
    return [f'maps/{chart.id}/{region.id}_{quarter}' for quarter in QUARTERS]


def dice(region):
    return np.random.default_rng(crc32(region.id.encode()))


def overcast(chart, region):
    """Where billows may stand. Banks keep apart, and leave open water round them, so the map's shape still shows."""
    area = homeland(chart, region).simplify(3).buffer(NARROWEST_GULF).buffer(-NARROWEST_GULF)
    if region.is_sea:
        x, y = chart.projection(*region.name_place)
        streaks = [LineString([(x + start, y + dy), (x + end, y + dy)]).buffer(half_height)
                   for start, end, dy, half_height in SEA_STREAKS]
        area = area.buffer(-BANK_GAP).intersection(unary_union(streaks))
    _, top, right, bottom = KNOWN_WORLD.bounds
    bays = [Point(right, y).buffer(FRAYED_RIM * (1 + .5 * sin(y))) for y in spread(top, bottom, FRAYED_RIM * 3)]
    return area.intersection(outlines(chart)[region.id].buffer(-BANK_GAP)).difference(unary_union(bays))


def billows(chart, region):
    """Great ones in the middle of the region, small ones along its edge."""
    sky = overcast(chart, region)
    random, inside, edge = dice(region), prep(sky), sky.boundary
    spots = [Point(spot) for spot in random.uniform(sky.bounds[:2], sky.bounds[2:], (int(sky.envelope.area / 60), 2))]
    heap = []
    for spot in filter(inside.contains, spots):
        radius = min(SMALLEST_BILLOW + edge.distance(spot) * .7, LARGEST_BILLOW) * random.uniform(.8, 1.15)
        x, y = spot.x, spot.y
        if all(dist((x / STRETCH, y), (other.x / STRETCH, other.y)) > (radius + other.radius) * .4 for other in heap):
            heap.append(Billow(x, y, radius))
    return heap


def halves(heap, axis):
    ordered = sorted(heap, key=lambda billow: billow[axis])
    return ordered[:len(heap) // 2], ordered[len(heap) // 2:]


def quarters(chart, region):
    """The window and the billows of each cloud, from the back to the front."""
    for heap in (quarter for half in halves(billows(chart, region), 1) for quarter in halves(half, 0)):
        bounds = np.array([billow.window().bounds for billow in heap])
        yield (Window.around((*bounds[:, :2].min(0), *bounds[:, 2:].max(0) + (0, SHADOW_DROP))),
               sorted(heap, key=lambda billow: billow.y))


def lobes(billow, random):
    """(x, y, radius) of the round heads that crown a billow, the highest first, and then of its body."""
    x, y, radius = billow
    angles = np.linspace(.06, .94, 6) * pi + random.normal(0, .13, 6)
    crown = [(x + cos(angle) * radius * STRETCH * .78, y - sin(angle) * radius * random.uniform(.35, .65),
              radius * (.3 + sin(angle) * random.uniform(.08, .3))) for angle in angles]
    body = [(x + side * radius * .5, y + radius * random.uniform(0, .2), radius * random.uniform(.5, .68))
            for side in random.permutation([-1, 0, 1])]
    return sorted(crown, key=lambda lobe: lobe[1]) + body


def paint_billow(billow, x, y, random):
    """Its light and its density: crisp and sunlit at the crown, melting into shade below."""
    light, density = np.zeros_like(x), np.zeros_like(x)
    for lobe_x, lobe_y, radius in lobes(billow, random):
        across, down = (x - lobe_x) / radius, (y - lobe_y) / radius
        softness = 1.6 / radius + ease(down, -.5, .7) * .5
        cover = ease((1 - np.hypot(across / 1.12, down)) / softness, 0, 1)
        light += (-across * .09 - down * .15 - light) * cover
        density += (1 - density) * cover
    depth = (y - billow.y) / billow.radius
    haze = ease(np.hypot((x - billow.x) / (billow.radius * STRETCH * 1.5), (depth - .25) / .7), 1, .25) * .75
    return light + random.uniform(.54, .7) - depth * .36, density + (1 - density) * haze


def paint(window, heap, colours, random):
    size = window.pixels(SCALE)
    x, y = (axis + noise(random, size, 12, 3) * 1.1 for axis in window.grid(SCALE))
    light, density = np.full_like(x, .45), np.zeros_like(x)
    for billow in heap:
        left, top, right, bottom = ((np.reshape(billow.window().bounds, (2, 2)) - window[:2]) * SCALE).astype(int).flat
        patch = np.s_[top:bottom, left:right]
        own_light, cover = paint_billow(billow, x[patch], y[patch], random)
        density[patch] += (1 - density[patch]) * cover
        light[patch] += (own_light - light[patch]) * cover / np.maximum(density[patch], 1e-3)
    painting = ramp(light + noise(random, size, 9, 3) * .018, colours)
    alpha = density * (OPACITY + (light - .65) * .3).clip(0, 1)
    shadow = np.roll(density, round(SHADOW_DROP * SCALE), 0) * (1 - density) * .22
    share = (shadow / np.maximum(alpha + shadow, 1e-3))[..., None]
    return to_image(np.dstack([painting * (1 - share) + share * SHADOW, (alpha + shadow) * 255]))


def make(chart, region, *targets):
    random = dice(region)
    for (window, heap), target in zip(quarters(chart, region), targets):
        paint(window, heap, OVER_SEA if region.is_sea else OVER_LAND, random).save(target)
