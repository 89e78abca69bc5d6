"""The glow that marks the selected region, in white for the game to tint."""

from interface.motifs import clipped
from palette import WHITE
from svg import blur, rasterise, save, shape, stroke

from .chart import BACKDROP_SCALE, Window
from .geography import path
from .territory import homeland

MARGIN = 6
NARROWEST_BAY = 4


def picture(chart, region):
    return f'maps/{chart.id}/{region.id}'


def window(chart, region):
    return Window.around(homeland(chart, region).bounds, MARGIN)


def make(chart, region, target):
    border = path(homeland(chart, region).buffer(NARROWEST_BAY).buffer(1 - NARROWEST_BAY))
    inside = shape(border, WHITE, fill_rule='evenodd', clip_rule='evenodd', fill_opacity=.12)
    glow = stroke(border, WHITE, 14, opacity=.5, filter='url(#soft)')
    left, top, width, height = window(chart, region)
    body = [blur('soft', 7), inside, clipped('inside', inside, glow), stroke(border, WHITE, 3)]
    save(rasterise(body, width, height, left, top, BACKDROP_SCALE), target)
