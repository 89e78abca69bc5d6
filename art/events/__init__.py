"""Pictures for the game's events: vase paintings, emblems with their badges, and the foes' shields."""

from jobs import picture

from . import paintings, vase


def jobs():
    for name in paintings.PAINTINGS:
        yield picture(f'events/paintings/{name}', vase.WIDTH, vase.HEIGHT, paintings.painting, name)
