"""Writes scene.toml, which tells the game what stands where on a map."""

import json

from . import clouds, highlight, lettering, sea_life
from .lettering import point
from .territory import homeland, outlines


def keys(**values):
    return ''.join(f'{key} = {json.dumps(value)}\n' for key, value in values.items())


def table(header, **values):
    return f'\n{header}\n{keys(**values)}'


def sprite(header, picture, window, **values):
    return table(header, Picture=picture, X=window.left, Y=window.top, Width=window.width, Height=window.height,
                 **values)


def region_tables(chart, region):
    heart = homeland(chart, region).centroid
    x, y = round(heart.x), round(heart.y)
    name_x, name_y = point(chart, region.name_place)
    corners = dict.fromkeys(tuple(map(round, corner)) for corner in outlines(chart)[region.id].exterior.coords)
    yield table('[[Region]]', Id=region.id, Position=[x, y], NameOffset=[name_x - x, name_y - y], Outline=[*corners])
    yield sprite('[Region.Fog]', highlight.picture(chart, region), highlight.window(chart, region))
    for picture, (window, _) in zip(clouds.pictures(chart, region), clouds.quarters(chart, region)):
        yield sprite('[[Region.Cloud]]', picture, window)


def tables(chart):
    if chart.new_capital:
        yield keys(Byzantium=point(chart, chart.new_capital.place))
    for region in chart.regions:
        yield from region_tables(chart, region)
    for city in chart.cities:
        yield table('[[City]]', Id=city.id, Position=point(chart, city.place), NameOffset=lettering.name_offset(city))
    for name, (x, y) in chart.sea_life:
        creature = sea_life.CREATURES[name]
        yield sprite('[[Effect]]', sea_life.picture_name(name), creature.window(x, y), Depth=y, Motion=creature.motion)


def make(chart, target):
    lettering.check(chart)
    target.write_text(''.join(tables(chart)).lstrip())
