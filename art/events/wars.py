"""The paintings of the wars: the great powers that come against the Greeks, and the Greeks' own campaigns."""

from icons import icon
from palette import GOLD, INK, IVORY, WINE
from svg import place

from . import cast, horses, props
from .body import POSES
from .figures import carrying, facing_left, figure, staff


def persians():
    """The king's army comes on behind its wicker shields; a few hoplites stand against it."""
    greeks = [place(x, 0, cast.hoplite(pose, emblem, field, 'level', far_thigh=-20 - i * 6))
              for i, (x, pose, emblem, field) in enumerate(((300, 'fighting', 'owl', WINE), (170, 'striding', 'lion', INK)))]
    host = [facing_left(x, cast.archer('standing')) for x in (640, 760, 880)]
    lord = facing_left(1060, horses.horseman('walking', 'king', WINE))
    return [host, lord, greeks]


def march_east():
    """The army marches along the shore beside its ship, towards the sunrise."""
    ranks = [place(x, 0, cast.hoplite('striding', emblem, field, 'upright', far_thigh=-10 - i % 2 * 8))
             for i, (x, emblem, field) in enumerate(((430, 'owl', WINE), (540, 'lion', INK), (650, 'bull', WINE),
                                                     (760, 'boar', INK)))]
    return [place(180, 0, props.ship(300)), ranks, place(1040, 0, props.banner(icon('sunrise', 0, 0, 56, IVORY), 260))]


def coalition():
    """Men of many cities, each under his own device, go up against a city's wall."""
    wall = facing_left(1190, props.city_wall(380, 190))
    storm = [place(x, 0, cast.hoplite('fighting' if i % 2 else 'striding', emblem, field, 'raised',
                                      far_thigh=-20 - i * 4))
             for i, (x, emblem, field) in enumerate(((120, 'owl', WINE), (250, 'pegasus', INK), (380, 'lion', WINE),
                                                     (510, 'dolphin', INK), (640, 'bull', WINE)))]
    return [wall, storm[::-1]]


def raid():
    """Our men drive off a farmer's beasts and carry away his jars while his house burns."""
    house = [place(1000, 0, props.altar(False)), place(1000, -100, props.flames(1))]
    looters = [facing_left(x, cast.worker('amphora', 12)) for x in (520, 660)]
    spearman = facing_left(380, cast.hoplite('striding', 'boar', INK, 'upright'))
    return [house, place(160, 0, props.olive_tree(220)), looters, spearman]


def tribute():
    """The envoy lays the city's silver before a foreign lord."""
    lord = facing_left(900, cast.king(INK))
    envoy = place(520, 0, figure(POSES['kneeling'].but(near_arm=80, near_fore=90, lean=14), 'bearded', 'robe', WINE))
    return [place(900, 0, props.throne()), lord, envoy, place(700, 0, props.stones(2)), place(200, 0, props.column(240))]


def fortify():
    """Workmen carry stone up to a wall that rises course by course; the overseer points."""
    gang = [place(x, 0, cast.worker('stone', lean)) for x, lean in ((180, 18), (340, 14))]
    overseer = facing_left(1080, cast.citizen('standing', 'elder', WINE))
    return [place(560, 0, props.city_wall(420, 120, gate=False)), place(480, 0, props.stones(3)), gang, overseer]


def rome():
    """The legion stands shield to shield under its eagle."""
    ranks = [place(x, 0, cast.hoplite('standing', 'eagle-emblem', WINE, 'upright', far_thigh=-4 - i % 2 * 6))
             for i, x in enumerate((250, 360, 470, 700, 810, 920))]
    return [ranks, place(585, 0, props.banner(icon('eagle-emblem', 0, 0, 56, IVORY), 300))]


def rome_rule():
    """A Roman officer before the temple; the citizens bow to him."""
    officer = facing_left(820, cast.hoplite('standing', 'eagle-emblem', WINE, 'upright'))
    people = [place(x, 0, figure(POSES['standing'].but(lean=24, nod=18, near_arm=60, near_fore=70), head, 'robe', robe))
              for x, head, robe in ((200, 'bearded', INK), (330, 'elder', WINE), (460, 'youth', INK))]
    return [place(1000, 0, props.column(240)), place(1110, 0, props.column(240)), people, officer]


def rome_fall():
    """Broken columns and the fallen standard; women mourn among them."""
    mourners = [place(x, 0, cast.mourner(gown, lean)) for x, gown, lean in ((420, INK, -4), (560, WINE, 4), (700, INK, 0))]
    return [place(180, 0, props.column(240, broken=True)), place(960, 0, props.column(220, broken=True)),
            mourners, place(1080, 0, props.column(240))]


def scythians():
    """Horse archers in their pointed caps ride past, loosing as they go."""
    riders = [place(x, 0, horses.horseman('galloping', 'archer', WINE if i % 2 else INK)) for i, x in enumerate((200, 550, 900))]
    return riders


def huns():
    """A horde rides out of the smoke."""
    smoke = [place(x, -40, props.flames(.8)) for x in (120, 1100)]
    riders = [place(x, 0, horses.horseman('galloping', 'archer', INK)) for x in (260, 560, 860)]
    return [smoke, riders]


def arabs():
    """Riders under their banners, lances up."""
    riders = [place(x, 0, horses.horseman('trotting', 'herald', WINE, staff(170, 260))) for x in (200, 520)]
    return [riders, place(880, 0, props.banner(icon('crossed-swords', 0, 0, 56, IVORY), 280)),
            place(1020, 0, props.olive_tree(200))]


PAINTINGS = {draw.__name__: draw for draw in (persians, march_east, coalition, raid, tribute, fortify, rome, rome_rule,
                                              rome_fall, scythians, huns, arabs)}
