"""The ends of wars: the city's victor over each beaten people or city, and each people's victory over the city. The
beaten bear their own devices, the same that their shields show on the maps and in the battles, and the victor bears his
own city's: each victory is painted once for each home city, as `victory_<beaten>_<home>`."""

from functools import partial

from icons import icon
from maps import shields as city_shields
from palette import GOLD, INK, IVORY, WINE
from svg import place, polygon

from . import cast, foes, props
from .body import POSES
from .figures import carrying, facing_left, figure, quiver, scutum, shield, spear, sword, wicker_shield

FALLING = POSES['kneeling'].but(lean=-28, near_arm=60, near_fore=40, far_arm=-50, far_fore=-20, nod=-24, near_thigh=70, near_shin=40)


def drawn(draw, size=140):
    """A device that `draw(colour)` makes about a square of `size`, painted white at the scale of the shields' icons."""
    return lambda reach: place(0, 0, draw(IVORY), reach * 1.55 / size)


def home_device(city):
    """A home city's device on the shields, when it is the one beaten."""
    emblem = cast.HOME_EMBLEMS[city]
    if emblem == 'lambda':
        return drawn(lambda colour: polygon(cast.LAMBDA, colour), 150)
    return drawn(lambda colour: icon(emblem, 0, 0, 138, colour))


# Each people: how its men are dressed, and the device of its shield.
PEOPLES = {
    'greeks': ('greek', cast.device('snake')),
    'dorians': ('greek', cast.device('wolf-head')),
    'persians': ('persian', drawn(foes.winged_disc, 200)),
    'romans': ('roman', drawn(foes.eagle_standard, 200)),
    'scythians': ('scythian', drawn(foes.emblem('deer', 132))),
    'ostrogoths': ('scythian', drawn(foes.emblem('eagle-head', 128))),
    'sarmatians': ('scythian', drawn(foes.emblem('dragon-head', 132))),
    'dacians': ('scythian', drawn(foes.emblem('wolf-head', 136))),
    'huns': ('hun', drawn(foes.emblem('bow-arrow', 156))),
    'arabs': ('arab', drawn(foes.date_palm, 190)),
}
# How the men of each city that is not Greek are dressed.
CITY_DRESS = {'rome': 'roman', 'attila': 'hun', 'paris': 'gaul', 'london': 'briton', 'cologne': 'frank'} | dict.fromkeys(
    ('mecca', 'cordoba', 'baghdad', 'cairo'), 'arab')
CITIES = {city: (CITY_DRESS.get(city, 'greek'), drawn(design[2])) for city, design in city_shields.SHIELDS.items()}
CITIES |= {city: ('greek', home_device(city)) for city in cast.HOME_EMBLEMS}
# What slips from the far hand of each people of the far west as it falls: the long sword, the spear, the axe.
DROPPED = {'gaul': sword(92, 0, 20), 'briton': spear(-40, 220, .3), 'frank': carrying(props.axe(), dy=-4, turn=200)}


def fallen(dress, device):
    """A beaten warrior sinking back on one knee, his arms slipping from him."""
    if dress == 'persian':
        return figure(FALLING, 'persian', 'trousers', WINE, near=wicker_shield(height=110, width=48), trousers=WINE)
    if dress == 'roman':
        return figure(FALLING, 'legionary', 'lorica', WINE, near=scutum(device, height=100, width=50))
    if dress in ('scythian', 'hun'):
        return figure(FALLING, dress, 'trousers', INK if dress == 'scythian' else WINE, near=cast.bow, back=quiver(WINE),
                      trousers=WINE if dress == 'scythian' else INK)
    if dress == 'arab':
        return figure(FALLING, 'nomad', 'tunic', WINE, near=shield(device, INK, 42))
    if dress in cast.WESTERNERS:
        return cast.westerner(dress, FALLING, device, DROPPED[dress])
    return figure(FALLING, 'helmet', 'armour', INK, near=shield(device, INK, 44), greaves=True)


def warrior(dress, device):
    """One of the winners, going off with his spear upright."""
    if dress == 'persian':
        return cast.persian('striding', 'upright', WINE)
    if dress in ('scythian', 'hun'):
        posed = POSES['striding'].but(near_arm=70, near_fore=100, far_arm=20, far_fore=60)
        return figure(posed, dress, 'trousers', WINE, near=cast.bow, back=quiver(INK), trousers=INK if dress == 'hun' else IVORY)
    if dress == 'arab':
        posed = POSES['striding'].but(far_arm=120, far_fore=140, near_arm=20, near_fore=60)
        return figure(posed, 'nomad', 'tunic', INK, far=sword(80, 22, 112))
    return figure(POSES['striding'].but(**cast.SHIELD_ARM, far_arm=26, far_fore=120), 'helmet', 'armour', WINE,
                  near=shield(device, INK), far=cast.spear(172), greaves=True)


def standard(device, height=250):
    """The beaten's banner, its device on the cloth."""
    return props.banner(device(30), height)


def victory(dress, device, home):
    """The crowned victor of the home city over the beaten foe, whose arms hang on the trophy and whose standard lies
    thrown down; a woman brings the wreath."""
    bringer = facing_left(880, cast.woman('striding', WINE, near=carrying(props.wreath(20, GOLD), dx=16, dy=-4),
                                          near_arm=96, near_fore=120))
    return [place(130, 0, props.trophy(device(24), western=dress in cast.WESTERNERS)), place(290, 0, props.olive_tree(230)),
            place(1190, -40, standard(device), turn=-84), place(500, 0, cast.victor(home)), facing_left(690, fallen(dress, device)),
            bringer]


def defeat(dress, device):
    """The wall broken and burning, women mourning, the enemy's standard planted and its men going off with the spoils."""
    head = {'greek': 'helmet', 'persian': 'persian', 'roman': 'legionary', 'scythian': 'scythian', 'hun': 'hun',
            'arab': 'nomad'}[dress]
    looters = [facing_left(x, cast.worker('amphora' if i else 'sack', 10, head, 'tunic'), 0) for i, x in enumerate((110, 250))]
    wall = [place(700, 0, props.city_wall(480, 150, broken=True)), place(860, -150, props.flames(.9)),
            place(1040, -110, props.flames(.7))]
    mourners = [place(x, 0, cast.mourner(gown, lean)) for x, gown, lean in ((640, INK, -4), (780, WINE, 4), (920, INK, 0))]
    return [wall, mourners, place(1100, 0, props.column(200, broken=True)), place(520, 0, standard(device, 270)),
            facing_left(400, warrior(dress, device)), looters]


PAINTINGS = {f'victory_{name}_{home}': partial(victory, *design, home) for name, design in (PEOPLES | CITIES).items()
             for home in cast.HOME_EMBLEMS if home != name} | {
    f'defeat_{name}': partial(defeat, *PEOPLES[name]) for name in ('dorians', 'persians', 'ostrogoths', 'sarmatians', 'dacians',
                                                           'huns', 'arabs')}
