"""Turns a plan into the sprites that stand on its land, and into the scene file that lists them."""

import json
from dataclasses import dataclass
from math import ceil, floor

from svg import PIXELS_PER_UNIT, rasterise, save

from .ambience import MOTIONS
from .buildings import BUILDINGS
from .districts import GRAPHICS, WORKERS
from .kit.sprite import Sprite

MARGIN = 50  # for what a pen stands on a point: flames, smoke, banners
BELOW, LEVEL, ABOVE = range(3)
FIGURE_SCALE = 1.12


@dataclass(frozen=True)
class Entry:
    """One table of the scene file."""

    table: str
    name: str
    sprite: Sprite
    depth: int
    keys: dict


def _entry(plan, table, name, site, layer, draw, **keys):
    sprite = Sprite(name, site.x, site.y, plan.style)
    draw(sprite.pen.turned(site.turned))
    return Entry(table, name, sprite, round(site.y) * 3 + layer, keys)


def _constructions(plan):
    levels = [(f'{name}_{1 + grand}', BUILDINGS[name], grand, site)
              for name, site in plan.sites.items() if name in BUILDINGS for grand in (False, True)]
    levels += [(name, BUILDINGS['walls'], grand, site) for name, (grand, site) in plan.outworks.items()]
    for name, draw, grand, site in levels:
        yield _entry(plan, 'Construction', name, site, LEVEL, lambda pen: draw(pen, grand, **site.options), Name=name)


def _graphics(plan):
    for district, drawings in GRAPHICS.items():
        for site, draw in drawings.items():
            yield _entry(plan, 'Graphic', draw.__name__, plan.sites[site], BELOW, draw, District=district)


def _workers(plan):
    for district, (site, groups) in WORKERS.items():
        for index, (group, (draw, spots)) in enumerate(groups.items()):
            for knot, spot in enumerate(spots):
                yield _entry(plan, 'Worker', f'{district}_workers_{index}_{knot}', plan.sites[site], ABOVE,
                             lambda pen: draw(pen.at(*spot).scaled(FIGURE_SCALE)),
                             District=district, Group=group, Motion='work')


def _effects(plan):
    for index, (draw, site) in enumerate(plan.ambience):
        motion = {'Motion': MOTIONS[draw]} if draw in MOTIONS else {}
        yield _entry(plan, 'Effect', f'{draw.__name__}_{index}', site, ABOVE if motion else LEVEL,
                     lambda pen: draw(pen, **site.options), **motion)


def entries(plan):
    return [*_constructions(plan), *_graphics(plan), *_workers(plan), *_effects(plan)]


def _render(sprite, path):
    """Saves the sprite, trimmed to whole design pixels, and returns where it lies."""
    xs, ys = zip(*sprite.touched)
    left, top = floor(min(xs)) - MARGIN, floor(min(ys)) - MARGIN
    image = rasterise(sprite.svg(), ceil(max(xs)) + MARGIN - left, ceil(max(ys)) + MARGIN - top, left, top)
    x0, y0, x1, y1 = (rounding(edge / PIXELS_PER_UNIT)
                      for rounding, edge in zip((floor, floor, ceil, ceil), image.getchannel('A').getbbox()))
    save(image.crop([edge * PIXELS_PER_UNIT for edge in (x0, y0, x1, y1)]), path)
    return dict(X=left + x0, Y=top + y0, Width=x1 - x0, Height=y1 - y0)


def _table(heading, keys):
    return '\n'.join([heading, *(f'{key} = {json.dumps(value)}' for key, value in keys.items())]) + '\n'


def write(home, plan, scene, path):
    """Saves every sprite beside the scene file, and then the file."""
    tables = [_table('[Plaques]', plan.plaques)]
    for entry in scene:
        place = _render(entry.sprite, path.with_name(entry.name + '.png'))
        keys = dict(entry.keys, Picture=f'city/{home}/{entry.name}', **place, Depth=entry.depth)
        tables.append(_table(f'[[{entry.table}]]', keys))
    path.write_text('\n'.join(tables))
