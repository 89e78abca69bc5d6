"""Mountains, and the rock that a city's monument stands on."""

import random
from itertools import product
from math import atan2, cos, hypot, sin, tau

from shapely.geometry import MultiPoint
from shapely.ops import triangulate

from svg import clamp, group, lerp, mix, oval, polygon, tag, to_hex

from ..kit.architecture import stairs
from ..kit.colours import IVORY, SHADE
from ..kit.geometry import edges, noise, project, unproject
from ..kit.nature import bluff, boulder, crag, flowers, shrub, tuft
from ..kit.sprite import Sprite, sunlit, sunshine
from . import HEIGHT, LEFT, TOP, WIDTH

FACET = 21
SNOW, SNOW_SHADE = '#FFFDF6', '#A3AED4'
HAZE = '#C4CADC'
CITADEL_SQUASH = .42
CLIFF = (1, 0), (.6, .3), (.25, .56), (.15, .8), (0, 1)  # how far it stands out at each share of its height


def _peak_height(peak, x, y):
    across, down = x - peak.x, 2 * (y - peak.y)
    remoteness = hypot(across, down) / peak.radius
    if remoteness > 1.2:
        return 0
    spur = abs(sin(atan2(down, across) * 3.5 + peak.x + remoteness * 1.5))
    return peak.height * clamp(1 - remoteness * (.84 + .42 * spur)) ** 1.25


def elevation(land, x, y):
    mass = max(_peak_height(peak, x, y) for peak in land.peaks)
    return mass * (1.08 - .2 * abs(2 * noise(x / 60, y / 34) - 1))


def _above(face, heights):
    """The share of a facet where `heights`, one for each vertex, is above zero."""
    kept = []
    for (a, over_a), (b, over_b) in edges(list(zip(face, heights))):
        if over_a > 0:
            kept.append(a)
        if over_a * over_b < 0:
            kept.append(lerp(a, b, over_a / (over_a - over_b)))
    return kept


def _facet(land, meadow, face):
    """Grass that gives way to rock and then to snow, paling with distance."""
    x, y, z = (sum(axis) / 3 for axis in zip(*face))
    x, y = project(x, y)
    grass = to_hex(meadow.getpixel((min(max(x - LEFT, 0), WIDTH - 1), min(max(y - TOP, 0), HEIGHT - 1))))
    roughness = noise(x / 30, y / 30) - .5
    slope = mix(grass, mix(land.rock, IVORY, .12 + roughness * .25), (z - 16 + roughness * 36) / 28)
    shade = 1 - sunshine(face)
    snow = [z - land.snowline + 56 * (noise(x / 15, y / 15) - .5) for x, y, z in face]
    bare = mix(grass, mix(sunlit(slope, face), SHADE, shade * .26), z / 12)
    for points, colour in ((_above(face, [-depth for depth in snow]), bare),
                           (_above(face, snow), mix(SNOW, SNOW_SHADE, shade * 1.25 - .08))):
        if points:
            fill = mix(colour, HAZE, min(.28, (230 - y) / 480) * clamp(z / 40))
            yield polygon([project(*point) for point in points], fill, stroke=fill, stroke_width=.7)


def mountains(land, meadow):
    """Yields each facet with the y of the ground beneath it."""
    rng = random.Random('mountains')
    grid = product(range(LEFT - FACET * 2, LEFT + WIDTH + FACET * 2, FACET), range(TOP - FACET, 720, FACET // 2))
    points = [(x + rng.uniform(-.42, .42) * FACET, 2 * y + rng.uniform(-.42, .42) * FACET) for x, y in grid]
    points += [(peak.x, 2 * peak.y) for peak in land.peaks]
    heights = {(x, y): elevation(land, x, y / 2) for x, y in points}
    for triangle in triangulate(MultiPoint(points)):
        vertices = triangle.exterior.coords[:3]
        if max(heights[vertex] for vertex in vertices) > 3:
            face = [(*unproject(x, y / 2), heights[x, y]) for x, y in vertices]
            yield sum(y for _, y in vertices) / 6, _facet(land, meadow, face)


def _turf(pen, land, rim):
    """The grass on top of the citadel."""
    rock, rng = land.citadel, pen.rng

    def somewhere():
        angle, reach = rng.uniform(0, tau), rock.radius * .9 * rng.random() ** .5
        return *unproject(reach * cos(angle), reach * CITADEL_SQUASH * sin(angle)), rock.height

    patches = [oval(x, y, rng.uniform(14, 44), rng.uniform(8, 15), rng.choice((land.dry, land.lush)), opacity=.5,
                    filter='url(#haze)') for x, y in pen.screen(somewhere() for _ in range(90))]
    pen.layer.append(tag('clipPath', polygon(pen.screen(rim), IVORY), id='rim'))
    pen.layer.append(group(patches, clip_path='url(#rim)'))
    pen.line(rim + rim[:1], mix(land.rock, SHADE, .3), 5)
    pen.line(rim + rim[:1], mix(land.rock, IVORY, .5), 3.4)
    for _ in range(int(rock.radius * .8)):
        rng.choice((tuft, tuft, tuft, tuft, flowers))(pen.at(*somewhere()))
    for point in rng.sample(rim, len(rim) // 3):
        rng.choice((shrub, shrub, boulder))(pen.at(*point).scaled(rng.uniform(.7, 1)))


def citadel(land):
    """Returns its sprite, and the outline of its top on the screen."""
    rock = land.citadel
    sprite = Sprite('citadel', rock.x, rock.y)
    pen, rng = sprite.pen, sprite.rng
    flare = rock.height / rock.radius * .22
    profile = [(1 + flare * spread, rock.height * share) for spread, share in CLIFF]
    turf = mix(land.dry, land.lush, .5)
    rim = crag(pen, rock.radius, profile, int(rock.radius / 3.4), land.rock, turf, CITADEL_SQUASH)
    _turf(pen, land, rim)
    for x, y, radius, height in rock.buttresses:
        bluff(pen.at(*unproject(x, y)), radius, height, land.rock)
        for _ in range(3):
            shrub(pen.at(*unproject(x + rng.uniform(-.8, .8) * radius, y + radius * rng.uniform(.4, .55))))
    foot = unproject(rock.stairs[0] - rock.x, rock.stairs[1] - rock.y)
    stairs(pen.at(*foot), 24, rock.height * 1.25, rock.height)
    return sprite, pen.screen(rim)
