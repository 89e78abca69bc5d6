"""Puts a map's backdrop together: sea, land, waters, borders and coast."""

from PIL import Image

from palette import INK, IVORY, SHOAL, UMBER, WHITE, WINE
from svg import mix, place, rasterise, save, shape, smooth, stroke, trace

from .chart import BACKDROP, BACKDROP_SCALE
from .geography import geography, members, path
from .mosaic import sea
from .relief import terrain
from .territory import KNOWN_WORLD, outlines, winding

COAST = '#4A3520'
RIVER = '#468A96'
COAST_SHADOW = '#0B2530'
OPEN_EDGE = 22  # the rim of the known world has no border


def layer(body):
    return rasterise(body, BACKDROP.width, BACKDROP.height, BACKDROP.left, BACKDROP.top, BACKDROP_SCALE)


def waters(chart):
    _, lakes, rivers = geography(chart)
    courses = ''.join(trace(smooth(list(river.coords), 2)) for river in rivers)
    return [stroke(courses, IVORY, 3.4, opacity=.3), stroke(courses, RIVER, chart.tessera / 5),
            shape(path(lakes), SHOAL, stroke=mix(UMBER, RIVER, .5), stroke_width=1)]


def borders(chart):
    """Each border is drawn once, by the first of the two regions that share it."""
    lines, drawn = '', KNOWN_WORLD.boundary.buffer(OPEN_EDGE)
    for outline in outlines(chart).values():
        area = winding(outline)
        fresh = area.boundary.difference(drawn)
        lines += ''.join(trace(line.coords) for line in members(fresh))
        drawn = area.buffer(1).union(drawn)
    return [stroke(lines, WINE, 7, opacity=.1),
            stroke(lines, mix(WINE, INK, .2), 1.7, opacity=.62, stroke_dasharray='5 4.5 .1 4.5')]


def make(chart, target):
    coast = path(geography(chart).land)
    ground, trees = terrain(chart)
    beach = stroke(coast, IVORY, 4.5, opacity=.4)
    land = Image.alpha_composite(ground.convert('RGBA'), layer([trees, beach, waters(chart), borders(chart)]))
    water = layer([sea(chart), place(1.6, 2.4, shape(coast, COAST_SHADOW, fill_rule='evenodd', opacity=.45))])
    picture = Image.composite(land, water, layer(shape(coast, WHITE, fill_rule='evenodd')))
    save(Image.alpha_composite(picture, layer(stroke(coast, COAST, 1.1))), target)
