"""The map of Greece and the map of the known world, with their clouds, shields and sea life."""

from functools import partial

from jobs import Job

from . import backdrop, clouds, highlight, scene, sea_life, shields
from .greece import GREECE
from .world import WORLD


def jobs():
    for chart in (WORLD, GREECE):
        yield Job([f'Pictures/maps/{chart.id}/land.jpg'], partial(backdrop.make, chart))
        yield Job([f'Pictures/maps/{chart.id}/scene.toml'], partial(scene.make, chart))
        for region in chart.regions:
            yield Job([f'Pictures/{highlight.picture(chart, region)}.png'], partial(highlight.make, chart, region))
            yield Job([f'Pictures/{name}.png' for name in clouds.pictures(chart, region)],
                      partial(clouds.make, chart, region))
    yield from shields.jobs()
    yield from sea_life.jobs()
