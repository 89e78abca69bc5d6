"""The city screen: for each home a backdrop, and the scene that stands on it."""

from functools import partial
from importlib import import_module

from jobs import Job

HOMES = ('athens', 'sparta', 'corinth')


# The drawing modules are imported late: they take longer to load than a build with nothing to do may take.
def _plan(home):
    return import_module(f'.plans.{home}', __name__).PLAN


def _make_land(home, path):
    from . import scene
    from .land import backdrop

    plan = _plan(home)
    backdrop.paint(plan.land, [entry.sprite for entry in scene.entries(plan)], path)


def _make_scene(home, path):
    from . import scene, survey

    plan = _plan(home)
    entries = scene.entries(plan)
    survey.approve(plan, entries)
    scene.write(home, plan, entries, path)


def jobs():
    for home in HOMES:
        yield Job([f'Pictures/city/{home}/land.jpg'], partial(_make_land, home))
        yield Job([f'Pictures/city/{home}/scene.toml'], partial(_make_scene, home))
