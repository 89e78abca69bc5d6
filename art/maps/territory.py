"""Shares the map out among its regions."""

from functools import cache
from math import tau

import numpy as np
from shapely.geometry import Polygon, box
from shapely.ops import unary_union

from svg import walk

from .geography import geography, members, projected

KNOWN_WORLD = box(60, 130, 1430, 1030).buffer(90, resolution=3)
BORDER_STEP = 2
BORDER_BENDS = {150: 2.6, 63: 2, 29: 1.2, 13: .6}  # wavelength: amplitude
SMALLEST_ISLAND = 30
CORNER_RADIUS = 28


@cache
def outlines(chart):
    """For each region's id, the plain polygon that takes its taps."""
    unclaimed, result = KNOWN_WORLD, {}
    for region in chart.regions:
        claim = unclaimed.intersection(Polygon(projected(chart, region.claim))) if region.claim else unclaimed
        result[region.id] = max(members(claim), key=lambda polygon: polygon.area).simplify(.01)
        unclaimed = unclaimed.difference(result[region.id].buffer(.001, join_style=2))
    return result


def winding(outline):
    """Bends straight borders as hills and streams would. The bend depends only on the spot, so neighbours agree."""
    points = np.array([(x, y) for x, y, _ in walk(list(outline.exterior.coords), BORDER_STEP)])
    random, shift = np.random.default_rng(5), 0
    for wavelength, amplitude in BORDER_BENDS.items():
        for heading in np.arange(3) * tau / 3 + random.uniform(0, tau):
            along, across = np.array([(np.cos(heading), np.sin(heading)), (-np.sin(heading), np.cos(heading))])
            shift += amplitude * np.outer(np.sin(points @ along * tau / wavelength + random.uniform(0, tau)), across)
    return Polygon(points + shift).buffer(0)


def homeland(chart, region):
    """What the eye takes for the region: its dry land or, of a sea, its waters and their islands."""
    outline, land = outlines(chart)[region.id], geography(chart).land
    if region.is_sea:
        mainland = unary_union([shore for shore in members(land) if shore.area > outline.area / 8])
        area = outline.difference(mainland).buffer(-CORNER_RADIUS).buffer(CORNER_RADIUS)
    else:
        area = winding(outline).intersection(land)
    return unary_union([polygon for polygon in members(area) if polygon.area > SMALLEST_ISLAND])
