"""The paintings of the wars: the great powers that come against the Greeks, and the Greeks' own campaigns."""

from palette import INK, IVORY, WINE
from svg import place, rect

from . import cast, horses, props
from .body import POSES, pose_joints
from .figures import carrying, facing_left, figure, head, spear, staff, sword


def persians(home):
    """The king's host comes on behind its wicker shields, its archers loosing over them, its general under his
    sunshade; a handful of hoplites stand against it, the home city's at their head."""
    own = cast.HOME_EMBLEMS[home]
    greeks = [place(x, 0, cast.hoplite(pose, emblem, field, 'level', far_thigh=-22 - i * 6))
              for i, (x, pose, emblem, field) in enumerate(((330, 'fighting', own, WINE), (215, 'fighting', 'lion', INK),
                                                            (100, 'striding', 'bull', WINE)))]
    spearmen = [facing_left(x, cast.persian('striding', 'level', coat, far_thigh=-16 - i * 6))
                for i, (x, coat) in enumerate(((540, WINE), (660, INK)))]
    archers = [facing_left(x, cast.persian_archer('fighting', coat)) for x, coat in ((790, INK), (890, WINE))]
    general = [facing_left(1130, cast.parasol_bearer()), facing_left(1030, cast.commander())]
    return [general, archers, spearmen, greeks]


def march_east(home):
    """The army marches along the paved road beside its ship, towards the sun rising in the east."""
    own = cast.HOME_EMBLEMS[home]
    ranks = [place(x, 0, cast.hoplite('striding', emblem, field, 'upright', far_thigh=-12 - i % 2 * 8))
             for i, (x, emblem, field) in enumerate(((440, own, WINE), (550, 'lion', INK), (660, 'bull', WINE),
                                                     (770, 'boar', INK)))]
    leader = place(900, 0, cast.trumpeter())
    return [place(1120, 0, props.rising_sun(88)), place(400, 0, props.road(820)), place(190, 0, props.waves(380, 1)),
            place(190, -8, props.ship(330)),
            place(1010, 0, props.milestone(140, head('bearded'))), ranks[::-1], leader]


def coalition(home):
    """Men of many cities, each under his own city's device, set ladders to the home city's wall and go up against it."""
    wall = place(780, 0, props.city_wall(420, 130))
    own = cast.HOME_EMBLEMS[home]
    defenders = [facing_left(x, cast.hoplite('standing', own, field, 'lowered'), -60, .9)
                 for x, field in ((950, WINE), (1140, INK))]
    archer = facing_left(1045, cast.archer('standing'), -60, .9)
    ladder = place(730, 0, props.ladder(150), turn=16)
    climber = place(734, -40, cast.hoplite('fighting', 'dolphin', INK, 'raised', near_thigh=50, near_shin=0,
                                           far_thigh=0, far_shin=-10, lean=14), .92)
    # The other home cities join the coalition too.
    others = [emblem for emblem in cast.HOME_EMBLEMS.values() if emblem != own]
    storm = [place(x, 0, cast.hoplite(pose, emblem, field, hold, far_thigh=-22 - i * 4))
             for i, (x, pose, emblem, field, hold) in enumerate(((110, 'striding', others[0], WINE, 'upright'),
                                                                 (240, 'fighting', others[1], INK, 'raised'),
                                                                 (370, 'fighting', 'lion', WINE, 'raised'),
                                                                 (500, 'fighting', 'bull', INK, 'level'),
                                                                 (620, 'striding', 'snake', WINE, 'raised')))]
    return [defenders, archer, wall, ladder, climber, storm[::-1]]


def raid(home):
    """Our men drive off a farmer's cattle and carry away his jars; his house burns behind them."""
    house = [place(1010, -120, props.smoke(200, 170)), place(1040, 0, props.farmhouse(190, 96)),
             place(1000, -128, props.flames(.62)), place(1080, -130, props.flames(.48))]
    herd = [facing_left(x, horses.cow(colour, patch), 0, 1.12)
            for x, colour, patch in ((140, INK, IVORY), (330, WINE, None))]
    drover = facing_left(530, cast.hoplite('striding', cast.HOME_EMBLEMS[home], INK, 'lowered', far_thigh=-22))
    # Each hugs a jar to his chest, in wine-red clay so that it shows against his cuirass.
    jar = carrying(props.amphora(64, WINE, INK), dx=-6, dy=36)
    looters = [facing_left(x, figure(POSES['striding'].but(near_arm=14, near_fore=120, far_thigh=-22, lean=-4), 'helmet',
                                     'armour', skirt, near=jar, greaves=True)) for x, skirt in ((680, WINE), (820, INK))]
    return [place(1180, 0, props.olive_tree(200)), place(900, 0, props.amphora(64)), house, herd, drover, looters]


def tribute():
    """The envoy bows to hold out the city's silver to a foreign lord on his stool, in the shade of his parasol; bearers
    bring the rest."""
    seated = POSES['seated'].but(near_arm=70, near_fore=96, far_arm=40, far_fore=150)
    lord = [place(880, 0, props.stool(72), flip=True),
            facing_left(880, figure(seated, 'satrap', 'robe', WINE, far=staff(178, 236)), 0)]
    guard = [facing_left(1010, cast.parasol_bearer(68, 256)), facing_left(1130, cast.persian('standing', 'upright', INK))]
    offering = carrying(props.chest(44, 28, open_lid=True), dx=4, dy=16)
    envoy = place(560, 0, figure(POSES['striding'].but(lean=18, nod=16, near_arm=74, near_fore=80, far_arm=66, far_fore=76,
                                                       near_thigh=14, far_thigh=-10), 'bearded', 'robe', WINE, near=offering))
    gifts = [place(700, 0, props.chest(62, 40, open_lid=True)), place(770, 0, props.coins(5, 44))]
    bearers = [place(x, 0, cast.worker('chest', lean)) for x, lean in ((180, 14), (350, 12))]
    return [place(60, 0, props.column(240)), bearers, envoy, gifts, guard, lord]


def fortify():
    """Workmen carry stone up to a wall that rises course by course; a crane lifts a block; the overseer points."""
    wall = place(470, 0, props.rising_wall(540, (5, 5, 4, 4, 3, 2), 26))
    haul = POSES['striding'].but(lean=-16, near_arm=100, near_fore=110, far_arm=92, far_fore=104, near_thigh=30, far_thigh=-30)
    hands = pose_joints(haul).near['wrist']
    crane = place(420, 0, props.crane(270, 90, (hands[0] - 100, hands[1])))
    hanging = place(474, -180, props.stones(1), .9)
    hauler = place(320, 0, figure(haul, 'slave', 'loincloth', WINE))
    block = carrying(rect(-4, -12, 44, 24, IVORY, stroke=INK, stroke_width=2), dy=4)
    setter = place(690, -4 * 26, figure(POSES['kneeling'].but(lean=30, nod=16, near_arm=70, near_fore=96, far_arm=64, far_fore=90),
                                        'slave', 'loincloth', WINE, near=block), .86)
    carriers = [place(x, 0, cast.worker('stone', lean)) for x, lean in ((90, 18), (210, 14))]
    overseer = facing_left(1070, figure(POSES['standing'].but(near_arm=84, near_fore=96, far_arm=30, far_fore=80),
                                        'elder', 'robe', WINE, far=staff(176, 200)))
    return [place(1130, 0, props.stones(2)), crane, hanging, wall, setter, hauler, carriers, overseer]


def rome():
    """The legion stands in close order, shield against shield, under its eagle; the officer at its head."""
    ranks = [[place(x, 0, cast.legionary('standing', 'upright', far_thigh=-4 - i % 2 * 4)) for i, x in enumerate(xs)]
             for xs in ((110, 190, 270, 350), (560, 640, 720, 800))]
    return [ranks[0], place(450, 0, cast.eagle_bearer()), ranks[1], place(980, 0, cast.officer()),
            place(1120, 0, props.banner(props.wreath(18, IVORY), 260))]


def rome_rule():
    """A Roman officer with his men before a Greek temple; the citizens bow to him."""
    bowing = POSES['standing'].but(lean=30, nod=20, near_arm=24, near_fore=40, far_arm=14, far_fore=30)
    people = [place(x, 0, figure(bowing.but(lean=lean), kind, 'robe', robe, skin=skin))
              for x, kind, robe, skin, lean in ((120, 'elder', INK, INK, 26), (250, 'bearded', WINE, INK, 32),
                                                (380, 'woman', INK, IVORY, 20))]
    kneeling = place(520, 0, figure(POSES['kneeling'].but(lean=30, nod=20, near_arm=60, near_fore=70, far_arm=50, far_fore=60),
                                    'youth', 'tunic', WINE))
    guard = [facing_left(x, cast.legionary('standing', 'upright')) for x in (880, 1150)]
    return [place(1020, 0, props.temple(320, 250)), guard, facing_left(720, cast.officer()), people, kneeling]


def rome_fall():
    """The eagle lies among broken columns; the mourners grieve over it while the city smokes behind them."""
    standard = place(740, -6, props.eagle_standard(250), turn=-80)
    shield = place(770, -30, cast.scutum()({'elbow': (0, 0), 'wrist': (0, 0)}), turn=-72)
    elder = place(560, 0, figure(POSES['standing'].but(lean=8, nod=22, near_arm=150, near_fore=250, far_arm=10, far_fore=30),
                                 'elder', 'robe', WINE))
    mourners = [place(x, 0, cast.mourner(gown, lean)) for x, gown, lean in ((250, INK, -4), (370, WINE, 4))]
    kneeling = facing_left(910, figure(POSES["kneeling"].but(lean=24, nod=22, near_arm=150, near_fore=240, far_arm=30,
                                                             far_fore=60), 'woman', 'robe', INK, skin=IVORY))
    smoke = [place(x, 0, props.smoke(w, h)) for x, w, h in ((620, 240, 250), (1020, 220, 230))]
    return [smoke, place(110, 0, props.column(240, broken=True)), place(1000, 0, props.column(210, broken=True)),
            place(1186, 0, props.fallen_column(160)), elder, standard, shield, mourners, kneeling]


def scythians(home):
    """Horse archers in their pointed caps ride down on a beaten hoplite, loosing as they come; one levels his spear."""
    lancer = cast.rider('scythian', 'trousers', INK, far=spear(92, 260), trousers=WINE, far_arm=44, far_fore=88)
    riders = [place(190, 0, horses.mounted(cast.mounted_archer('scythian', WINE, IVORY), 'galloping')),
              place(560, 0, horses.mounted(lancer, 'galloping',
                                           horses.horse('galloping', INK, coat=WINE), horses.saddle('galloping'))),
              place(910, 0, horses.mounted(cast.mounted_archer('scythian', INK, IVORY), 'galloping'))]
    volley = [place(x, y, props.arrow(), turn=turn) for x, y, turn in ((420, -262, -4), (800, -258, -2), (1070, -190, 14))]
    return [facing_left(1110, cast.fallen(cast.HOME_EMBLEMS[home], WINE)), riders[::-1], volley]


def huns():
    """A horde gallops out of the smoke of what it has burned, bows drawn and nooses swinging."""
    smoke = [place(x, 0, props.smoke(w, h)) for x, w, h in ((30, 250, 270), (560, 230, 240), (960, 250, 260))]
    swing = dict(far_arm=140, far_fore=156)
    roper = lambda coat, legs: cast.rider('hun', 'trousers', coat, far=cast.lasso, trousers=legs, **swing)
    bay = lambda gait: horses.horse(gait, INK, coat=WINE)
    far_rank = [place(x, 0, horses.mounted(rider, 'galloping', bay('galloping'), horses.saddle('galloping')), .9)
                for x, rider in ((330, cast.mounted_archer('hun', INK, IVORY)), (700, roper(INK, IVORY)),
                                 (1070, cast.mounted_archer('hun', WINE, INK)))]
    near_rank = [place(x, 0, horses.mounted(rider, 'galloping'))
                 for x, rider in ((150, cast.mounted_archer('hun', WINE, IVORY)), (520, roper(WINE, INK)),
                                  (890, cast.mounted_archer('hun', INK, WINE)))]
    return [smoke, far_rank[::-1], near_rank[::-1]]


def arabs():
    """Riders on camels and horses come on under their pennants, lances levelled and sabres raised."""
    lance = dict(far=spear(94, 280), far_arm=44, far_fore=88)
    flag = dict(far=carrying(place(0, 120, props.pennant(190))), far_arm=30, far_fore=88)
    camel_riders = [place(x, 0, horses.mounted(cast.rider('nomad', 'tunic', robe, **flag), 'walking', horses.camel('walking'),
                                               horses.camel_seat()), .84)
                    for x, robe in ((160, WINE), (960, INK))]
    horsemen = [place(430, 0, horses.mounted(cast.rider('nomad', 'tunic', INK, far=sword(80, 22, 112), far_arm=120,
                                                        far_fore=140), 'trotting')),
                place(700, 0, horses.mounted(cast.rider('nomad', 'tunic', WINE, **lance), 'trotting'))]
    return [camel_riders[1], horsemen[::-1], camel_riders[0]]


FOR_EACH_HOME = (persians, march_east, coalition, raid, scythians)
PAINTINGS = {draw.__name__: draw for draw in (tribute, fortify, rome, rome_rule, rome_fall, huns, arabs)}
