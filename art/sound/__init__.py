"""Music, ambience and effects. Each kind is made equally loud; data/SoundsData.json balances them."""

from . import ambience, effects, music


def jobs():
    for module in (music, ambience, effects):
        yield from module.jobs()
