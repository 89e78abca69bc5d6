"""The paintings of city life: assemblies and markets, harvests and famines, voyages, feasts, quarrels and walkouts."""

from icons import icon
from palette import INK, IVORY, WINE
from svg import place

from . import cast, horses, props
from .body import LYING_DEPTH, POSES
from .figures import carrying, facing_left, figure, staff


def assembly(home):
    """Men of several cities, each under his own city's device, gather before a speaker on his platform."""
    speaker = place(600, -44, cast.speaker(WINE, 'elder'))
    left = [place(x, 0, cast.listener(head, robe, gesture)) for x, head, robe, gesture in
            ((100, 'bearded', INK, 'chin'), (220, 'youth', WINE, 'down'), (340, 'bearded', INK, 'raised'),
             (455, 'elder', WINE, 'raised'))]
    right = [facing_left(x, cast.listener(head, robe, gesture)) for x, head, robe, gesture in
             ((760, 'bearded', WINE, 'raised'), (875, 'youth', INK, 'raised'), (990, 'elder', WINE, 'chin'))]
    standards = [place(40, 0, props.banner(cast.device(cast.HOME_EMBLEMS[home])(44 / 1.55), 276)),
                 place(1120, 0, props.banner(icon('lion', 0, 0, 44, IVORY), 276))]
    return [standards, place(600, 0, props.bema(140, 44)), left, right, speaker]


def harvest():
    """Reapers cut the wheat and bind it; the sheaves go into the granary."""
    field = [place(x, 0, props.wheat(150, 5, 15)) for x in (200, 470)]
    reapers = [place(x, 0, cast.reaper(34, cloth)) for x, cloth in ((120, WINE), (390, INK))]
    sheaves = [place(x, 0, props.sheaf(104)) for x in (30, 640, 720, 1150)]
    carrier = place(820, 0, cast.worker('sack', 14, 'bearded'))
    return [field, reapers, sheaves, place(1040, 0, props.granary(170, 190)), carrier]


def market():
    """A merchant holds up his scales over his jars; a buyer brings his silver; a porter shoulders his purchase."""
    balance = carrying(props.scales(84, 10), dy=2)
    merchant = figure(POSES['standing'].but(near_arm=116, near_fore=128, far_arm=20, far_fore=50), 'bearded', 'robe', WINE,
                      near=balance)
    buyer = facing_left(800, figure(POSES['standing'].but(near_arm=76, near_fore=92, lean=6), 'youth', 'robe', INK,
                                    near=carrying(props.coins(4, 30), dx=4, dy=2)))
    jars = [place(x, 0, props.amphora(h, c, b)) for x, h, c, b in ((70, 96, INK, WINE), (160, 84, WINE, INK), (250, 96, INK, WINE),
                                                                     (340, 80, WINE, INK))]
    stall = [place(660, 0, props.table(130, 70)), place(620, -70, props.amphora(44, WINE, INK)), place(690, -70, props.coins(5, 40))]
    return [place(1150, 0, props.column(240)), jars, place(470, 0, merchant), stall, buyer,
            facing_left(990, cast.worker('amphora', 10, 'slave'))]


def fleet():
    """The warships leave the harbour under sail, their rowers at the oars."""
    watchers = [facing_left(x, cast.listener(head, robe, 'raised', skin=skin), -50, .9) for x, head, robe, skin in
                ((1030, 'woman', WINE, IVORY), (1090, 'bearded', INK, INK))]
    return [place(560, 0, props.waves(1120, 2)), place(1000, 0, props.quay(200, 50)), watchers,
            place(240, -6, props.ship(400, rowers=True)), place(720, -16, props.ship(360, rowers=True), .9)]


def philosophers():
    """Two philosophers dispute under a colonnade, a scroll between them; their pupils sit and listen."""
    colonnade = place(60, 0, props.colonnade(1080, 270, 4))
    left = place(480, 0, figure(POSES['standing'].but(near_arm=96, near_fore=118, far_arm=40, far_fore=150), 'elder', 'robe', WINE,
                                far=staff(178, 290)))
    right = facing_left(720, figure(POSES['standing'].but(near_arm=80, near_fore=96, far_arm=20, far_fore=60), 'bearded', 'robe',
                                    INK, near=carrying(props.open_scroll(), dx=6, dy=6)))
    seated = POSES['seated'].but(near_arm=40, near_fore=150, nod=6)
    pupils = [place(200, 0, props.stool(72)), place(200, 0, figure(seated, 'youth', 'robe', INK)),
              place(320, 0, cast.listener('youth', WINE, 'chin')),
              place(1000, 0, props.stool(72), flip=True), facing_left(1000, figure(seated, 'youth', 'robe', WINE)),
              facing_left(880, cast.listener('youth', INK, 'chin'))]
    return [colonnade, pupils, left, right]


def festival():
    """The procession of the festival: dancers and musicians under garlands, the wine going to the altar."""
    dancers = [place(x, 0, cast.dancer(gown, near, far)) for x, gown, near, far in
               ((110, WINE, 150, -40), (250, INK, 170, -60), (390, WINE, 140, -30))]
    music = [place(540, 0, cast.piper(WINE)), place(680, 0, cast.lyre_player(INK, lyre=props.lyre()))]
    jar = carrying(props.amphora(60), dx=-4, dy=30, turn=-24)
    bearer = place(840, 0, figure(POSES['striding'].but(near_arm=140, near_fore=205, nod=6), 'bearded', 'robe', INK, near=jar))
    garlands = [place(x, -284, props.garland(220, 12)) for x in (60, 320, 580, 840)]
    return [garlands, place(1060, 0, props.altar()), dancers, music, bearer]


def colony():
    """The settlers step from their ship onto a new shore; the founder, staff in hand, lights the first altar fire."""
    settlers = [place(x, 0, cast.worker(load, lean, head, dress)) for x, load, lean, head, dress in
                ((420, 'sack', 12, 'bearded', 'tunic'), (560, 'amphora', 14, 'slave', 'loincloth'))]
    woman = place(700, 0, cast.woman('striding', WINE, near=carrying(props.sheaf(50), dx=4, dy=-4), near_arm=60, near_fore=110))
    founder = facing_left(1070, figure(POSES['standing'].but(far_arm=40, far_fore=150, near_arm=80, near_fore=100), 'elder',
                                       'robe', WINE, far=staff(178, 300)))
    return [place(180, 0, props.waves(400, 2)), place(190, -8, props.ship(340)), settlers, woman,
            place(920, 0, props.altar()), place(1160, 0, props.olive_tree(200)), founder]


def explorers():
    """Scouts follow their guide, who points to the far mountains; the last carries the map."""
    guide = place(720, 0, cast.scout(WINE, pointing=True))
    scouts = [place(x, 0, cast.scout(cloth)) for x, cloth in ((470, INK), (590, WINE))]
    reader = place(320, 0, figure(POSES['standing'].but(near_arm=80, near_fore=100), 'bearded', 'robe', INK,
                                  near=carrying(props.open_scroll(54, 34), dx=8, dy=8)))
    return [place(780, 0, props.mountains(420, 220)), place(120, 0, props.olive_tree(220)), reader, scouts, guide]


def plague():
    """The sick lie on their mats; the women mourn over one, the physician bends to feel another's brow."""
    head_end = 84  # how far behind the hip the head lies
    beds = [place(330 - head_end, 0, props.pallet(220)), facing_left(760 + head_end, props.pallet(220))]
    sick = [place(330, -LYING_DEPTH - 5, cast.sufferer('bearded', 'loincloth', WINE)),
            facing_left(760, cast.sufferer('youth', 'loincloth', INK), -LYING_DEPTH - 5)]
    water = cast.woman('kneeling', INK, near=carrying(props.bowl(18, WINE, full=True), dx=6, dy=2), near_arm=70, near_fore=86,
                       lean=10, nod=10)
    return [beds, place(100, 0, cast.mourner(INK, -4)), place(200, 0, cast.mourner(WINE, 2)), sick, facing_left(585, water),
            facing_left(900, cast.physician(WINE)), place(1060, 0, props.column(240)), place(1150, 0, props.amphora(70))]


def preachers():
    """A preacher in a pale robe reads from his scroll to a crowd: some listen, some turn away."""
    listeners = [facing_left(x, cast.listener(head, robe, gesture)) for x, head, robe, gesture in
                 ((620, 'bearded', INK, 'chin'), (730, 'youth', WINE, 'raised'), (840, 'woman', INK, 'down'))]
    away = [place(x, 0, cast.turning_away(head, robe)) for x, head, robe in ((980, 'bearded', WINE), (1110, 'elder', INK))]
    return [place(120, 0, props.column(240)), place(300, 0, props.olive_tree(210)), place(470, 0, cast.preacher()), listeners, away]


def creditors():
    """The moneylender sits at his table of coins, his tally beside him; a citizen hands over his chest."""
    lender = [place(340, 0, props.stool(72)), place(340, 0, cast.lender(WINE))]
    board = [place(520, 0, props.table(150, 80)), place(490, -80, props.coins(6, 54)), place(570, -80, props.tally())]
    debtor = facing_left(760, cast.bearer(props.chest(44, 28), INK, 'bearded', 16))
    return [place(120, 0, props.column(240)), lender, board, debtor, facing_left(900, cast.listener('woman', WINE, 'chin')),
            place(1050, 0, props.chest(60, 40)), place(1140, 0, props.amphora(80))]


def famine():
    """Thin people hold out empty bowls before the empty granary; a mother grieves among the withered stalks."""
    people = [facing_left(x, cast.starving(lean, carrying(props.bowl(20), dx=6, dy=6))) for x, lean in ((450, 12), (570, 18), (690, 8))]
    child = facing_left(780, cast.starving(4), 0, .72)
    mother = facing_left(1000, cast.woman('kneeling', INK, near_arm=146, near_fore=196, far_arm=50, far_fore=100, nod=20, lean=10))
    return [place(200, 0, props.granary(170, 190, full=False)), people, child, place(860, 0, props.wheat(120, 5, 18, withered=True)),
            place(1070, 0, props.wheat(100, 6, 20, withered=True)), mother, place(1150, 0, props.amphora(70), turn=-84)]


def envoys():
    """Two envoys in heated talk, herald's staffs in hand, each with his attendants behind him."""
    left = place(490, 0, cast.envoy(WINE, 'bearded'))
    right = facing_left(710, cast.envoy(INK, 'elder'))
    attendants = [place(x, 0, cast.citizen('standing', head, robe)) for x, head, robe in ((200, 'youth', INK), (330, 'bearded', WINE))]
    others = [facing_left(x, cast.citizen('standing', head, robe)) for x, head, robe in ((870, 'youth', WINE), (1000, 'bearded', INK))]
    return [place(60, 0, props.column(240)), attendants, others, left, right, place(1140, 0, props.column(240))]


def wedding():
    """The bride rides veiled in the chariot beside the groom; torches light the way and the mother follows."""
    # She stands on the near side of the car, holding her veil out from her face; he drives beyond her.
    bride = figure(POSES['standing'].but(near_arm=120, near_fore=40, far_arm=10, far_fore=30, nod=-4), 'bride', 'robe', WINE,
                   skin=IVORY)
    couple = [place(16, -4, horses.charioteer('bearded', INK, goad=False)), place(-22, 0, bride)]
    team = horses.chariot(couple)
    torches = [place(x, 0, cast.torchbearer(gown)) for x, gown in ((860, WINE), (1000, INK))]
    # Drawn a little smaller than the walkers, so that the couple standing high in the car keep their heads in every
    # window's crop.
    return [place(150, 0, cast.torchbearer(INK, head='youth')), place(560, 0, team, .86), torches]


def quarrel():
    """Two citizens argue, fists raised, while the neighbours look on."""
    left = place(500, 0, cast.brawler(WINE, 'bearded'))
    right = facing_left(700, cast.brawler(INK, 'bearded'))
    onlookers = [place(200, 0, cast.listener('elder', INK, 'chin')), place(320, 0, cast.mourner(WINE, 0)),
                 facing_left(880, cast.listener('youth', WINE, 'raised')), facing_left(1000, cast.citizen('standing', 'bearded', INK))]
    return [place(70, 0, props.column(240)), onlookers, left, right, place(1140, 0, props.amphora(80))]


def walkout():
    """The craftsmen have downed their tools: the kiln stands cold, the last of them lays his hammer on the heap, and the
    rest wait with folded arms while their spokesman calls the city's envoy to hear them."""
    folded = POSES['standing'].but(near_arm=-16, near_fore=128, far_arm=-12, far_fore=122)
    laying_down = figure(POSES['striding'].but(lean=34, nod=16, near_arm=24, near_fore=16, far_arm=-10, far_fore=10, far_thigh=-24),
                         'craftsman', 'loincloth', WINE, near=carrying(props.hammer(54), dx=2, turn=170))
    waiting = [place(x, 0, figure(folded.but(lean=lean), head, dress, cloth)) for x, head, dress, cloth, lean in
               ((590, 'craftsman', 'tunic', INK, -2), (685, 'youth', 'loincloth', WINE, 0), (780, 'craftsman', 'tunic', WINE, -3))]
    spokesman = place(885, 0, figure(POSES['striding'].but(near_arm=96, near_fore=104, far_arm=14, far_fore=40, lean=4), 'craftsman',
                                     'tunic', INK))
    envoy = facing_left(1068, cast.citizen('striding', 'elder', WINE, near_arm=70, near_fore=124))
    idle = [place(70, 0, props.kiln(110, 140, lit=False)), place(180, 0, props.wheel()), place(280, 0, props.anvil()),
            place(500, 0, props.downed_tools())]
    return [idle, place(380, 0, laying_down), waiting, spokesman, envoy, place(1140, 0, props.column(240))]


def disaster():
    """The earth shakes: the temple splits and falls, and the people flee."""
    runners = [facing_left(x, cast.fleeing(cloth, head, skin, dress)) for x, cloth, head, skin, dress in
               ((140, INK, 'youth', INK, 'tunic'), (300, WINE, 'woman', IVORY, 'robe'), (460, INK, 'bearded', INK, 'tunic'))]
    other_way = place(1110, 0, cast.fleeing(WINE, 'elder', INK, 'robe'))
    return [place(780, 0, props.falling_temple(330, 250)), runners, other_way]


def coronation(home):
    """The new ruler is crowned before soldiers and citizens, under the standards of many peoples."""
    ruler = place(600, 0, figure(POSES['standing'].but(far_arm=40, far_fore=150), 'bearded', 'robe', WINE, far=staff(178, 300)))
    priest = facing_left(690, cast.crowner(INK))
    soldiers = [place(x, 0, cast.hoplite('standing', cast.as_home(e, home), f, 'upright')) for x, e, f in ((150, 'owl', WINE), (260, 'lion', INK),
                                                                                       (370, 'bull', WINE))]
    banners = [place(x, 0, props.banner(cast.device(cast.as_home(name, home))(46 / 1.55), 280)) for x, name in ((480, 'laurels'), (820, 'eagle-emblem'),
                                                                                          (60, 'pegasus'))]
    people = [facing_left(x, cast.listener(h, r, 'raised')) for x, h, r in ((930, 'bearded', WINE), (1040, 'youth', INK),
                                                                             (1140, 'elder', WINE))]
    return [banners, soldiers, ruler, priest, people]


def voyage():
    """A great ship on the open sea, bound for a far coast, dolphins leaping beside her."""
    dolphins = [place(x, y, props.dolphin(90), turn=t) for x, y, t in ((730, -80, -24), (860, -120, 16), (120, -70, -20))]
    return [place(1000, 0, props.coast(220, 90)), place(600, 0, props.waves(1240, 3)), place(440, -14, props.ship(460, rowers=True)),
            dolphins]


FOR_EACH_HOME = (assembly, coronation)
PAINTINGS = {draw.__name__: draw for draw in (harvest, market, fleet, philosophers, festival, colony, explorers, plague, preachers,
                                              creditors, famine, envoys, wedding, quarrel, walkout, disaster, voyage)}
