"""Where the game will write the names and hang the shields, and the proof that they all have room."""

from itertools import combinations

from shapely.geometry import Point, box
from shapely.ops import unary_union

from .territory import KNOWN_WORLD, outlines

CLEAR_OF_CONTROLS = box(20, 130, 1420, 920).union(box(820, 130, 1420, 1060))
SHIELD_RADIUS = 28
REGION_LETTER, REGION_LINE = 22, 30
CITY_LETTER, CITY_LINE = 13, 26
NAME_GAP = 4
FINGER = 88
MOST_CORNERS = 60
HOMES = {'athens', 'sparta', 'corinth'}


def point(chart, place):
    return tuple(round(float(value)) for value in chart.projection(*place))


def centred_box(x, y, width, height):
    return box(x - width / 2, y - height / 2, x + width / 2, y + height / 2)


def name_offset(city):
    across, down = city.name_side
    return (across * (SHIELD_RADIUS + NAME_GAP + len(city.name) * CITY_LETTER // 2),
            down * (SHIELD_RADIUS + CITY_LINE // 2 + 1))


def footprints(chart):
    """Yields (owner, what it is, the area it takes) for every name and shield."""
    for region in chart.regions:
        words = region.name.split()
        lines = words if len(words) == 2 else [region.name]
        size = max(map(len, lines)) * REGION_LETTER, len(lines) * REGION_LINE
        yield region.id, 'name', centred_box(*point(chart, region.name_place), *size)
    for city in all_cities(chart):
        (x, y), (dx, dy) = point(chart, city.place), name_offset(city)
        yield city.id, 'shield', Point(x, y).buffer(SHIELD_RADIUS)
        yield city.id, 'name', centred_box(x + dx, y + dy, len(city.name) * CITY_LETTER, CITY_LINE)


def all_cities(chart):
    return [*chart.cities, chart.new_capital] if chart.new_capital else chart.cities


def crowding(chart):
    taken = list(footprints(chart))
    for owner, kind, area in taken:
        if not CLEAR_OF_CONTROLS.covers(area):
            yield f'the {kind} of {owner} lies under the controls'
    for (owner, kind, area), (other, other_kind, other_area) in combinations(taken, 2):
        never_together = chart.new_capital and {owner, other} <= HOMES
        if not never_together and area.intersects(other_area):
            yield f'the {kind} of {owner} covers the {other_kind} of {other}'


def misplacements(chart):
    areas = outlines(chart)
    if KNOWN_WORLD.difference(unary_union(list(areas.values()))).area > FINGER:
        yield 'some of the map belongs to no region'
    for region in chart.regions:
        outline = areas[region.id]
        if outline.interiors or len(outline.exterior.coords) > MOST_CORNERS:
            yield f'the outline of {region.id} is too intricate'
        if outline.intersection(CLEAR_OF_CONTROLS).buffer(-FINGER / 2).is_empty:
            yield f'{region.id} is too small for a finger'
        if not outline.contains(Point(point(chart, region.name_place))):
            yield f'the name of {region.id} lies outside it'
    for city in all_cities(chart):
        if not areas[city.region].contains(Point(point(chart, city.place))):
            yield f'{city.id} lies outside {city.region}'


def check(chart):
    if faults := [*crowding(chart), *misplacements(chart)]:
        raise ValueError(f'On the map "{chart.id}" ' + '; '.join(faults))
