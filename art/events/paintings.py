"""The event paintings: one small composition each, on the ground line of the frieze, x from 0 to 1200. Those whose men are
the home city's own, under its device, take the home city and are painted once for each, as `<name>_<home>`."""

from functools import partial

from icons import icon
from palette import GOLD, INK, IVORY, WINE
from svg import place, rect, tag

from . import beaten, cast, civic, fortunes, horses, props, wars
from .body import POSES
from .figures import carrying, facing_left, figure, staff
from .vase import FIELD_TOP, GROUND_LINE, WIDTH, frieze


def dorians(home):
    """Spearmen pour in from the left; the city's men hold its wall."""
    advancing = [(110, 'fighting', 'lion', INK, 'raised'), (240, 'striding', 'snake', WINE, 'level'),
                 (370, 'fighting', 'bull', INK, 'raised'), (500, 'striding', 'boar', WINE, 'upright')]
    army = [place(x, 0, cast.hoplite(pose, device, field, hold, far_thigh=-20 - i * 5))
            for i, (x, pose, device, field, hold) in enumerate(advancing[::-1])]
    # They stand behind the battlements, hidden to the waist, as large as the men coming against them.
    height, feet, size, own = 112, -46, .92, cast.HOME_EMBLEMS[home]
    defenders = [facing_left(x, cast.hoplite('standing', emblem, field, 'lowered'), feet, size)
                 for x, emblem, field in ((800, own, WINE), (1010, own, INK), (1130, own, WINE))]
    archer = facing_left(905, cast.archer('standing'), feet, size)
    return [defenders, archer, place(700, 0, props.city_wall(500, height)), army]


def peace():
    """Two men clasp hands over the altar; one brings the olive branch."""
    left = figure(POSES['standing'].but(near_arm=64, near_fore=86, lean=4), 'bearded', 'robe', INK, far=staff(176, 200))
    right = figure(POSES['standing'].but(near_arm=64, near_fore=86, far_arm=40, far_fore=150, lean=4), 'elder', 'robe',
                   WINE, far=carrying(props.sprig(70), dx=2, dy=6, turn=20))
    return [place(170, 0, props.olive_tree(240)), place(600, 0, props.altar()), place(505, 0, left),
            facing_left(695, right), place(1000, 0, props.olive_tree(230)),
            place(840, 0, props.amphora(70)), place(360, 0, props.amphora(70, WINE, INK))]


def slaves():
    """Captives carry stone and sacks past the foreman with his stick."""
    gang = [place(x, 0, cast.worker(load, lean)) for x, load, lean in
            ((110, 'stone', 18), (290, 'sack', 12), (470, 'stone', 22), (650, 'amphora', 14))]
    foreman = facing_left(930, figure(POSES['standing'].but(near_arm=80, near_fore=110), 'bearded', 'robe', WINE,
                                      near=staff(120, 160), far=staff(176, 200)))
    return [place(800, 0, props.stones(3)), place(1090, 0, props.column(240)), gang, foreman]


def glory():
    """The general rides home in his chariot, a herald sounding before him."""
    team = horses.chariot(horses.charioteer('victor', WINE))
    return [place(560, 0, team), place(820, 0, cast.trumpeter()), place(980, 0, props.banner(icon('laurels', 0, 0, 50, IVORY), 260)),
            facing_left(1100, cast.citizen('standing', 'bearded', INK)), place(140, 0, cast.hoplite('striding', 'eagle-emblem', INK, 'upright'))]


def trials():
    """A judge on his seat with the scales; men come before him to be weighed."""
    balance = carrying(props.scales(84, 10), dy=2)
    seated = POSES['seated'].but(near_arm=116, near_fore=128, far_arm=14, far_fore=70)
    judge = place(880, 0, [props.throne(), facing_left(0, figure(seated, 'elder', 'robe', WINE, near=balance,
                                                                 far=staff(178, 170)), 0)])
    approach = [place(x, 0, cast.citizen(pose, head, robe, staff(176, 190)))
                for x, pose, head, robe in ((180, 'striding', 'bearded', INK), (330, 'standing', 'youth', WINE),
                                            (480, 'striding', 'elder', INK))]
    return [place(60, 0, props.column(240)), approach, place(620, 0, props.tripod(130)), judge,
            place(1110, 0, props.column(240))]


def welcome():
    """The new ruler at the gate; the priest pours for him, the people raise their hands."""
    ruler = facing_left(900, figure(POSES['standing'].but(far_arm=40, far_fore=150), 'king', 'robe', WINE,
                                    far=staff(178, 240)))
    people = [place(x, 0, figure(POSES['standing'].but(near_arm=120, near_fore=160, lean=2), head, 'robe', robe,
                                 skin=skin))
              for x, head, robe, skin in ((90, 'bearded', INK, INK), (210, 'woman', WINE, IVORY),
                                          (330, 'youth', INK, INK), (450, 'elder', WINE, INK))]
    return [place(1080, 0, props.column(240)), place(700, 0, props.altar()), people, place(590, 0, cast.priest()), ruler]


def union(home):
    """Hoplites of every city under one standard, the home city's first, the fleet behind them."""
    fleet = [place(150, 0, props.ship(280)), facing_left(1050, props.ship(280))]
    ranks = [place(x, 0, cast.hoplite('standing' if i % 2 else 'striding', cast.as_home(emblem, home), field, 'upright',
                                      far_thigh=-4 - i % 3 * 4))
             for i, (x, emblem, field) in enumerate(((290, 'owl', WINE), (380, 'pegasus', INK), (470, 'lion', WINE)))]
    others = [facing_left(x, cast.hoplite('standing', emblem, field, 'upright', far_thigh=-2 - i * 4))
              for i, (x, emblem, field) in enumerate(((730, 'bull', WINE), (820, 'dolphin', INK), (910, 'snake', WINE)))]
    return [fleet, ranks, others, place(605, 0, props.banner(icon('greek-temple', 0, 0, 56, IVORY), 300))]


def final():
    """The feast at the end of an age: a procession with wine jars and the victor's laurel."""
    jar = carrying(props.amphora(60), dx=-4, dy=30, turn=-24)
    bearers = [place(x, 0, figure(POSES['striding'].but(near_arm=140, near_fore=205, nod=6), head, 'robe', robe,
                                  skin=skin, near=jar))
               for x, head, robe, skin in ((120, 'youth', INK, INK), (270, 'woman', WINE, IVORY), (420, 'bearded', INK, INK))]
    crowned = place(600, 0, figure(POSES['striding'].but(near_arm=110, near_fore=150), 'victor', 'robe', WINE,
                                   near=carrying(props.wreath(20, GOLD), dx=14, dy=-6)))
    music = place(770, 0, figure(POSES['striding'].but(near_arm=40, near_fore=110), 'youth', 'tunic', INK,
                                 near=carrying(props.lyre(), dx=10, dy=-10, turn=14)))
    return [place(960, 0, props.altar()), place(1100, 0, props.olive_tree(230)), bearers, crowned, music,
            place(860, 0, props.amphora(90, WINE, INK))]


# The game knows these by the same names, as the paintings that are painted for each home city.
FOR_EACH_HOME = (dorians, union, *wars.FOR_EACH_HOME, *civic.FOR_EACH_HOME)
PAINTINGS = ({draw.__name__: draw for draw in (peace, slaves, glory, trials, welcome, final)}
             | {f'{draw.__name__}_{home}': partial(draw, home) for draw in FOR_EACH_HOME for home in cast.HOME_EMBLEMS}
             | wars.PAINTINGS | civic.PAINTINGS | fortunes.PAINTINGS | beaten.PAINTINGS)


def painting(name):
    """Clipped to the field, so that spears and crests pass behind the tongues rather than over them."""
    field = [tag('clipPath', rect(0, FIELD_TOP - GROUND_LINE, WIDTH, GROUND_LINE - FIELD_TOP, INK), id='field'),
             place(0, 0, PAINTINGS[name](), clip_path='url(#field)')]
    return frieze(field)
