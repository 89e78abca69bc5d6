"""Pictures for the game's events: vase paintings, emblems with their badges, and the foes' shields."""

from interface.motifs import centred_picture
from jobs import Job, picture
from svg import rasterise, save

from . import badges, emblems, foes, paintings, vase

# The world map already paints Rome's own shield under this name.
TAKEN = {'rome'}


def painting(name):
    return Job([f'Pictures/events/paintings/{name}.jpg'],
               lambda path: save(vase.fired(rasterise(paintings.painting(name), vase.WIDTH, vase.HEIGHT)), path))


def jobs():
    for name in paintings.PAINTINGS:
        yield painting(name)
    for name in emblems.EMBLEMS:
        yield picture(f'events/icons/{name}', emblems.SIZE, emblems.SIZE, emblems.emblem, name)
    for tone in badges.TONES:
        yield picture(f'events/backs/{tone}', badges.SIZE, badges.SIZE, badges.badge, tone)
    for name, design in foes.FOES.items():
        yield centred_picture(f'shields/{name if name not in TAKEN else name + "_legion"}', foes.SIZE,
                              foes.foe_shield, *design)
