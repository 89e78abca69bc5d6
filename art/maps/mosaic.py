"""The sea as a mosaic: rows of tesserae follow the coast, and further out they run in gentle waves."""

from math import cos, exp, sin
from random import Random

import numpy as np
from shapely.geometry import Point, box
from shapely.prepared import prep

from interface.motifs import around, ring, running_waves, star
from palette import CLAY, GOLD, INK, IVORY, PARCHMENT, SEA, SHOAL, WINE
from svg import disc, mix, place, polygon, rect, rgb, shape, spread, to_hex, walk

from .chart import BACKDROP
from .geography import geography, path, rings
from .raster import noise

DEEP = '#173F58'
GROUT_SHADE = .8
STONE_SHARE = .45  # from a stone's centre to its edge, in pitches
SWELL_LENGTH, SWELL_HEIGHT = 34, 5
GLINT_CHANCE = .012
ROSE_RADIUS = 62


def shaded(colour, factor):
    return to_hex(channel * factor for channel in rgb(colour))


def tessera(random, x, y, heading, size, colour):
    """No two are cut, set or fired alike."""
    heading += random.gauss(0, .05)
    dx, dy = size * STONE_SHARE * cos(heading), size * STONE_SHARE * sin(heading)
    corners = [(x + dx * a - dy * b + random.gauss(0, size / 36), y + dy * a + dx * b + random.gauss(0, size / 36))
               for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
    if random.random() < GLINT_CHANCE:
        colour = mix(colour, SHOAL, .25)
    return polygon(corners, shaded(colour, random.gauss(1, .045)))


def open_sea(chart, shoals, random):
    left, top, right, bottom = BACKDROP.bounds
    size, covered = chart.tessera, prep(shoals.buffer(-chart.tessera))
    columns, rows = spread(left - size, right + size, size), spread(top - size, bottom + size, size)
    currents = noise(np.random.default_rng(2), (len(columns), len(rows)), 26, 2)
    yield rect(*BACKDROP, shaded(mix(SEA, DEEP, .4), GROUT_SHADE))
    for j, level in enumerate(rows):
        for i, column in enumerate(columns):
            x = column + j % 2 * size / 2
            y = level + SWELL_HEIGHT * sin(x / SWELL_LENGTH)
            if not covered.contains(Point(x, y)):
                colour = mix(mix(SEA, DEEP, .3 + .25 * currents[j, i]), SHOAL, .05 * (j % 4 == 0))
                yield tessera(random, x, y, SWELL_HEIGHT / SWELL_LENGTH * cos(x / SWELL_LENGTH), size, colour)


def shoal_row(chart, land, row, random):
    colour = mix(SEA, mix(SHOAL, IVORY, .06), exp(-row * 2.5 / chart.shoal_rows))
    yield shape(path(land.buffer(chart.tessera * (row + 1), 5)), shaded(colour, GROUT_SHADE + .04), fill_rule='evenodd')
    for course in rings(land.buffer(chart.tessera * (row + .5), 5)):
        pitch = course.length / max(1, round(course.length / chart.tessera))
        for x, y, heading in walk(list(course.coords), pitch + 1e-6):
            yield tessera(random, x, y, heading, chart.tessera, colour)


def wind_rose():
    """A medallion let into the floor of the sea."""
    joints = [[ring(radius, INK, .6), around(radius + 2.5, round(radius * 1.2), rect(-.3, -2.5, .6, 5, INK))]
              for radius in range(5, ROSE_RADIUS, 5)]
    return [disc(0, 0, ROSE_RADIUS, DEEP, stroke=PARCHMENT, stroke_width=3), running_waves(48, 18, PARCHMENT),
            ring(46, GOLD, 3), place(0, 0, star(36, 11, 4, CLAY, WINE), turn=45), star(47, 12, 4, IVORY, GOLD),
            disc(0, 0, 4, WINE), place(0, 0, joints, opacity=.3)]


def sea(chart):
    random = Random(3)
    land = geography(chart).land.intersection(box(*BACKDROP.bounds).buffer(60)).simplify(1.5)
    return [open_sea(chart, land.buffer(chart.tessera * chart.shoal_rows, 4), random),
            [shoal_row(chart, land, row, random) for row in reversed(range(chart.shoal_rows))],
            place(*chart.wind_rose, wind_rose())]
