"""Coasts, waters and heights on the screen.

The outlines in data/ come from Natural Earth and the heights from the Shuttle Radar Topography Mission, both in the
public domain. Small rivers of Greece and the coasts at the very edge of the world are sketched by hand.
"""

import json
from functools import cache
from pathlib import Path
from typing import NamedTuple

import numpy as np
from PIL import Image
from shapely.geometry import LineString, Polygon
from shapely.geometry.base import BaseGeometry
from shapely.ops import unary_union

from svg import trace

DATA = Path(__file__).with_name('data')
SURVEY_PIXELS_PER_DEGREE = 30
SURVEY_MARGIN = 600
SHORE_GREY, SUMMIT_GREY, GREY_CURVE = 95, 205, 2.4


class Geography(NamedTuple):
    land: BaseGeometry
    lakes: BaseGeometry
    rivers: list


def projected(chart, places):
    return np.column_stack(chart.projection(*np.transpose(places)))


@cache
def geography(chart):
    def area(polygons):
        rings = ([projected(chart, ring) for ring in polygon] for polygon in polygons)
        return unary_union([Polygon(shore, holes).buffer(0) for shore, *holes in rings])

    data = json.loads((DATA / f'{chart.id}.json').read_text())
    return Geography(area(data['land']), area(data['lakes']),
                     [LineString(projected(chart, river)) for river in data['rivers']])


def members(geometry):
    return [member for member in getattr(geometry, 'geoms', [geometry]) if not member.is_empty]


def rings(area):
    return [ring for polygon in members(area) for ring in (polygon.exterior, *polygon.interiors)]


def path(area):
    return ''.join(trace(ring.coords) + 'Z' for ring in rings(area))


def _resample_rows(values, positions):
    """Reads between the rows along a cubic B-spline, whose slopes show no trace of the grid."""
    first = np.floor(positions).astype(int)
    t = (positions - first).astype('f')[:, None]
    weights = (1 - t) ** 3, 3 * t ** 3 - 6 * t ** 2 + 4, 3 * (t + t ** 2 - t ** 3) + 1, t ** 3
    return sum(values[first + i - 1] * weight for i, weight in enumerate(weights)) / 6


def heights(chart, x, y):
    """From 0 on the shore to 1 on high summits. Beyond the survey the land is its mirror image."""
    survey = chart.survey
    grey = np.pad(np.asarray(Image.open(DATA / survey.file), 'f'), SURVEY_MARGIN, 'reflect')
    height = np.clip((grey - SHORE_GREY) / (SUMMIT_GREY - SHORE_GREY), 0, None) ** GREY_CURVE
    longitudes, latitudes = chart.projection.inverse(x.ravel(), y.ravel())
    columns, rows = (degrees * SURVEY_PIXELS_PER_DEGREE + SURVEY_MARGIN - .5
                     for degrees in (longitudes - survey.west, survey.north - latitudes))
    return _resample_rows(np.ascontiguousarray(_resample_rows(height.T, columns).T), rows)
