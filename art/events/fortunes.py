"""The paintings of the city's strokes of luck: a theft, a hard winter, a fire in the workshops or in the hall of scrolls,
soldiers leaving and helots rising, the learned driven out; newcomers, busy workshops, recruits and new fields."""

from palette import GOLD, INK, IVORY, WINE
from svg import disc, place, rect, stroke

from . import cast, horses, props
from .body import POSES
from .figures import carrying, facing_left, figure, shield, spear, staff


def theft():
    """By moonlight a treasurer runs from the treasury with the city's chest, dropping silver; the watchman raises the
    alarm at the open, empty coffers."""
    loot = carrying(props.chest(54, 34), dx=-8, dy=30, turn=-8)
    thief = facing_left(330, figure(POSES['fighting'].but(near_arm=160, near_fore=200, far_arm=-50, far_fore=-10, lean=16,
                                                          far_foot=40), 'bearded', 'tunic', WINE, near=loot))
    dropped = [place(x, 0, props.coins(3, 24)) for x in (440, 530)] + [disc(x, -4, 5, IVORY, stroke=INK, stroke_width=1.2)
                                                                        for x in (480, 585, 610)]
    alarm = facing_left(1110, figure(POSES['striding'].but(near_arm=110, near_fore=110, far_arm=150, far_fore=170, lean=-4),
                                     'elder', 'robe', INK, far=carrying(props.torch(70), dy=4)))
    return [place(140, -236, props.moon(26)), props.stars(((60, -170), (250, -250), (470, -226), (640, -250), (1150, -252))),
            place(880, 0, props.temple(250, 230, 4)), place(700, 0, props.chest(70, 44, open_lid=True, empty=True)),
            place(790, 0, props.chest(56, 36, open_lid=True, empty=True)), dropped, thief, alarm]


def winter():
    """Snow on the passes and on the bare tree; a helot drags firewood home, a mother warms her child at a small fire,
    and the last jar lies empty."""
    hauler = facing_left(640, figure(POSES['striding'].but(lean=26, nod=10, near_arm=-30, near_fore=-20, far_arm=-36, far_fore=-24),
                                     'slave', 'rags', cast.CLAY_RAG, far=carrying(props.firewood(), dx=-40, dy=-2, turn=-14)))
    mother = figure(POSES['kneeling'].but(lean=14, nod=18, near_arm=40, near_fore=80, far_arm=30, far_fore=70), 'woman', 'robe',
                    INK, skin=IVORY)
    child = figure(POSES['kneeling'].but(lean=10, nod=12, near_arm=50, near_fore=90), 'youth', 'robe', WINE)
    return [place(0, 0, props.mountains(560, 220, snowy=True)), place(1060, 0, props.bare_tree(250)),
            place(420, 0, props.snowdrift(260)), hauler, place(760, 0, mother), place(900, 0, props.flames(.34)),
            facing_left(1000, child, 0, .7), place(1160, 0, props.amphora(70), turn=-84), place(1000, 0, props.snowdrift(200)),
            props.snowfall()]


def fire():
    """A workshop burns from its kiln; neighbours run with water jars while a craftsman saves what he can carry."""
    runners = [place(x, 0, cast.worker('amphora', 10, head, 'tunic')) for x, head in ((120, 'bearded'), (270, 'youth'))]
    thrower = place(420, 0, figure(POSES['fighting'].but(near_arm=130, near_fore=120, far_arm=110, far_fore=100, lean=-6),
                                   'bearded', 'tunic', WINE, near=carrying(props.amphora(56, INK, WINE), dx=10, dy=-6, turn=70)))
    splash = stroke('M500-200q30-10 60 10M504-186q30 0 52 20M508-172q24 6 40 24', IVORY, 3)
    rescuer = facing_left(1120, figure(POSES['striding'].but(near_arm=90, near_fore=100, far_arm=70, far_fore=96, lean=12), 'elder',
                                       'tunic', INK, near=carrying(props.scrolls(3), dx=2, dy=6)))
    workshop = [place(720, -170, props.smoke(220, 190)), place(760, 0, props.farmhouse(230, 110)), place(700, -118, props.flames(.9)),
                place(810, -126, props.flames(.7)), place(960, 0, props.kiln(120, 130)), place(960, -120, props.flames(.56))]
    broken = [place(580, 0, props.amphora(48, WINE, INK), turn=-96), props.shards(600, 40)]
    return [workshop, broken, runners, thrower, splash, rescuer]


def burning_scrolls():
    """By night the hall of scrolls burns: flames break through its roof and run along the shelves of books, the scholars
    carry out what they can in their arms, one laments with his hands raised, and scrolls smoulder on the steps."""
    left, width, height = 470, 420, 204
    hall = [place(left + 30, 0, props.scroll_shelves(width - 60, 140, 4, 6)), place(left, 0, props.colonnade(width, height, 4)),
            place(left + width * .55, -height, props.smoke(200, 80))]
    fire = [place(left + x, -height + 20, props.flames(size)) for x, size in ((70, .7), (190, .82), (310, .66), (400, .56))]
    fire += [place(left + x, -140, props.flames(size)) for x, size in ((110, .42), (250, .5), (350, .36))]
    steps = [place(left + 160, 0, props.scrolls(4, 60)), place(left + 170, -10, props.flames(.36)), place(left + 330, 0, props.scrolls(2, 30))]
    armful = carrying(props.scrolls(4, 44), dx=4, dy=-6)
    carriers = [facing_left(x, figure(POSES['striding'].but(near_arm=60, near_fore=110, far_arm=54, far_fore=104, lean=10, nod=6), head,
                                      'robe', robe, near=armful)) for x, head, robe in ((320, 'elder', INK), (170, 'youth', WINE))]
    lament = facing_left(1110, figure(POSES['standing'].but(near_arm=118, near_fore=160, far_arm=128, far_fore=172, lean=-4, nod=-8),
                                      'elder', 'robe', WINE))
    gathering = facing_left(975, figure(POSES['kneeling'].but(lean=30, nod=16, near_arm=40, near_fore=60, far_arm=30, far_fore=50),
                                        'bearded', 'robe', INK, near=carrying(props.open_scroll(), dx=4, dy=4)))
    night = [place(90, -236, props.moon(22)), props.stars(((250, -250), (420, -190), (960, -230), (1050, -160), (1170, -250)))]
    return [night, hall, fire, steps, carriers, gathering, lament]


def desertion():
    """Called to arms, the soldiers walk off home with their shields on their backs; the general calls after them in vain,
    and a stranger jingles better pay at the road's end."""
    general = place(150, 0, figure(POSES['standing'].but(near_arm=100, near_fore=116, far_arm=26, far_fore=120),
                                   'helmet', 'armour', WINE, far=spear(172, 280, .5), greaves=True))
    slung = lambda emblem: lambda joints: place(joints.neck[0] - 26, joints.neck[1] + 34, props.round_shield(40, emblem))
    leaving = [place(x, 0, figure(POSES['striding'].but(far_arm=40, far_fore=150, near_arm=4, near_fore=20, lean=2), head, 'tunic',
                                  cloth, far=spear(160, 250, .45), back=slung(emblem)))
               for x, head, cloth, emblem in ((480, 'bearded', INK, 'boar'), (620, 'youth', WINE, 'lion'), (760, 'bearded', INK, 'snake'))]
    left_behind = [stroke('M240-4L400-30', INK, 3.4), place(310, -36, props.round_shield(36, 'bull'))]
    payer = facing_left(1000, figure(POSES['standing'].but(near_arm=84, near_fore=104, far_arm=20, far_fore=60), 'satrap', 'robe',
                                     WINE, near=carrying(props.coins(4, 30), dx=4, dy=2)))
    return [place(1120, 0, props.column(240)), place(930, 0, props.milestone(120)), general, left_behind, leaving[::-1], payer]


def uprising():
    """The helots rise with sickles, clubs and stones against the hoplites, and a farm burns behind them."""
    posed = POSES['fighting'].but(near_arm=150, near_fore=170, far_arm=40, far_fore=110)
    club = carrying(stroke('M0 10L0-44', INK, 7) + disc(0, -46, 10, INK), turn=20)
    helots = [place(x, 0, figure(posed.but(lean=lean), 'slave', 'loincloth', WINE, near=held))
              for x, lean, held in ((150, 14, carrying(props.sickle(40), turn=70)), (290, 10, club),
                                    (430, 16, carrying(props.sickle(40), turn=70)))]
    thrower = place(560, 0, figure(POSES['striding'].but(near_arm=170, near_fore=200, far_arm=20, far_fore=60, lean=-8), 'slave',
                                   'loincloth', WINE, near=carrying(rect(-12, -10, 24, 20, IVORY, stroke=INK, stroke_width=2))))
    hoplites = [facing_left(x, cast.hoplite(pose, 'lambda', field, 'level', far_thigh=-20 - i * 6))
                for i, (x, pose, field) in enumerate(((800, 'fighting', WINE), (930, 'striding', INK)))]
    return [place(40, -150, props.smoke(220, 150)), place(80, 0, props.farmhouse(150, 80)), place(60, -100, props.flames(.6)),
            facing_left(700, cast.fallen('lambda', INK)), helots, thrower, hoplites, place(1110, 0, props.column(240))]


def exiles():
    """The magistrate points the poets and teachers out of the city; they go with their lyres and scrolls, while the
    banned books burn."""
    going = [facing_left(x, figure(POSES['striding'].but(near_arm=60, near_fore=100, lean=2), head, 'robe', robe, near=held,
                                   far=staff(176, 200) if walking else None))
             for x, head, robe, held, walking in ((130, 'elder', WINE, carrying(props.lyre(), dx=10, dy=-10, turn=14), True),
                                                  (270, 'bearded', INK, carrying(props.scrolls(3), dx=4, dy=4), True),
                                                  (400, 'youth', WINE, carrying(props.open_scroll(), dx=6, dy=6), False))]
    burning = [place(600, -16, props.flames(.8)), place(600, 0, props.scrolls(5, 90))]
    magistrate = facing_left(820, figure(POSES['standing'].but(near_arm=96, near_fore=96, far_arm=30, far_fore=80), 'elder', 'robe',
                                         INK, far=staff(176, 220)))
    throwing = facing_left(710, figure(POSES['striding'].but(near_arm=84, near_fore=40, lean=10, nod=10), 'slave', 'tunic', WINE,
                                       near=carrying(props.scrolls(2), dx=8)))
    guard = facing_left(980, cast.hoplite('standing', 'lambda', WINE, 'upright'))
    return [place(40, 0, props.column(240)), going, burning, throwing, magistrate, guard, place(1120, 0, props.column(240))]


def newcomers():
    """Families come ashore and up the road with their bundles and tools; a citizen greets them at the gate."""
    walkers = [place(420, 0, cast.worker('sack', 12, 'bearded', 'tunic')),
               place(560, 0, cast.woman('striding', WINE, near=carrying(props.amphora(40), dx=4, dy=-2, turn=-10), near_arm=60,
                                        near_fore=140)),
               place(650, 0, figure(POSES['striding'].but(near_arm=40, near_fore=60), 'youth', 'tunic', INK), .7),
               place(750, 0, figure(POSES['striding'].but(far_arm=40, far_fore=150, lean=2), 'elder', 'robe', INK,
                                    far=carrying(props.hammer(), turn=160)))]
    greeter = facing_left(930, cast.listener('bearded', WINE, 'raised'))
    return [place(170, 0, props.waves(340, 2)), place(160, -8, props.ship(320)), walkers, greeter,
            place(1000, 0, props.city_wall(200, 150))]


def workshops():
    """The city's workshops at full stretch: the smith at his anvil, the potter at his wheel, timber and bronze coming in,
    and a patron paying for it all."""
    smith = place(250, 0, figure(POSES['striding'].but(near_arm=150, near_fore=196, far_arm=60, far_fore=90, lean=4), 'bearded',
                                 'loincloth', WINE, near=carrying(props.hammer(), turn=20),
                                 far=carrying(stroke('M0 0L40 12', INK, 3), dx=0)))
    seated = POSES['seated'].but(near_arm=60, near_fore=90, far_arm=50, far_fore=80, lean=10, nod=10)
    potter = [place(470, 0, props.stool(60)), place(470, 12, figure(seated, 'youth', 'loincloth', WINE)), place(560, 0, props.wheel())]
    patron = facing_left(760, figure(POSES['standing'].but(near_arm=84, near_fore=104, far_arm=30, far_fore=80), 'elder', 'robe', WINE,
                                     near=carrying(props.coins(4, 30), dx=4, dy=2), far=staff(176, 200)))
    timber = facing_left(900, cast.worker('timber', 14, 'slave'))
    bronze = facing_left(1040, cast.worker('ingot', 12, 'bearded', 'tunic'))
    return [place(80, 0, props.kiln(120, 140)), place(80, -130, props.flames(.5)), place(330, 0, props.anvil()), smith, potter,
            place(640, 0, props.amphora(60, WINE, INK)), place(680, 0, props.amphora(50)), patron, timber, bronze,
            place(1150, 0, props.logs(4))]


def recruits():
    """Young men come to the barracks; the officer hands each a shield and spear from the racks."""
    youths = [place(x, 0, figure(POSES['striding'].but(near_arm=30 + i * 10, near_fore=60, far_arm=10, far_fore=30), 'youth', 'tunic',
                                 cloth)) for i, (x, cloth) in enumerate(((140, INK), (260, WINE), (380, INK)))]
    receiving = place(560, 0, figure(POSES['standing'].but(near_arm=80, near_fore=90, far_arm=70, far_fore=86, lean=4), 'youth',
                                     'tunic', WINE, near=shield(cast.device('lion'), INK)))
    officer = facing_left(700, figure(POSES['standing'].but(near_arm=74, near_fore=90, far_arm=30, far_fore=120), 'helmet', 'armour',
                                      WINE, near=spear(100, 220, .5), greaves=True))
    racks = [place(x, 0, [stroke('M-20 0L10-230M0 0L24-226M20 0L40-220', INK, 3), place(0, -60, props.round_shield(36, emblem))])
             for x, emblem in ((880, 'boar'), (980, 'snake'), (1080, 'bull'))]
    return [place(40, 0, props.column(240)), youths, racks, receiving, officer, place(1160, 0, props.column(240))]


def new_fields():
    """The marsh drained into a channel, the oxen breaking new ground, the sower behind them, and the boundary stone set
    further out."""
    oxen = [place(x, 0, horses.cow(colour, patch)) for x, colour, patch in ((470, WINE, None), (520, INK, IVORY))]
    ploughman = place(300, 0, figure(POSES['striding'].but(lean=20, near_arm=70, near_fore=80, far_arm=60, far_fore=70), 'bearded',
                                     'loincloth', WINE, far=staff(120, 120)))
    sower = place(760, 0, figure(POSES['striding'].but(near_arm=96, near_fore=84, far_arm=30, far_fore=60), 'youth', 'tunic', INK,
                                 far=carrying(props.sack(), dx=-4, dy=10)))
    seed = [disc(x, y, 2.6, GOLD, stroke=INK, stroke_width=.8) for x, y in ((850, -150), (866, -120), (880, -96), (872, -140),
                                                                            (892, -70), (900, -110))]
    setter = facing_left(1080, figure(POSES['standing'].but(lean=24, nod=16, near_arm=50, near_fore=50), 'elder', 'robe', WINE))
    return [place(110, 0, props.reeds(200)), place(110, 0, props.waves(200, 1)), place(380, 0, props.plough()), oxen, ploughman,
            props.furrows(220, 700), sower, seed, place(990, 0, props.milestone(110)), setter, place(1160, 0, props.olive_tree(200))]


PAINTINGS = {draw.__name__: draw for draw in (theft, winter, fire, burning_scrolls, desertion, uprising, exiles, newcomers,
                                              workshops, recruits, new_fields)}
