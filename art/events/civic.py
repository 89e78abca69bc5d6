"""The paintings of city life: assemblies and markets, harvests and famines, voyages, feasts and quarrels."""

from icons import icon
from palette import GOLD, INK, IVORY, WINE
from svg import place, rect, stroke

from . import cast, horses, props
from .body import POSES
from .figures import carrying, facing_left, figure, staff


def raised_hand(head_kind='bearded', robe=INK, skin=INK, **changes):
    return figure(POSES['standing'].but(near_arm=120, near_fore=160, lean=2, **changes), head_kind, 'robe', robe, skin=skin)


def assembly():
    """Citizens of several cities gathered before a speaker on his platform."""
    speaker = place(600, -40, figure(POSES['standing'].but(near_arm=110, near_fore=140), 'elder', 'robe', WINE,
                                     far=staff(176, 200)), .9)
    left = [place(x, 0, cast.citizen('standing', head, robe)) for x, head, robe in ((120, 'bearded', INK), (250, 'youth', WINE),
                                                                                    (380, 'bearded', INK))]
    right = [facing_left(x, raised_hand(head, robe)) for x, head, robe in ((820, 'bearded', WINE), (950, 'elder', INK),
                                                                            (1080, 'youth', WINE))]
    return [place(540, -40, rect(0, 0, 120, 40, INK, stroke=IVORY, stroke_width=1.4)), speaker, left, right]


def harvest():
    """Reapers bend to the wheat; sheaves stand by the granary."""
    reapers = [place(x, 0, cast.farmer()) for x in (140, 330)]
    return [place(1000, 0, props.farmhouse(220, 110)), reapers, place(560, 0, props.amphora(80)),
            place(700, 0, cast.worker('sack', 14))]


def market():
    """A merchant holds up his scales among his jars; a buyer brings his silver."""
    balance = carrying(props.scales(84, 10), dy=2)
    merchant = figure(POSES['standing'].but(near_arm=116, near_fore=128), 'bearded', 'robe', WINE, near=balance)
    buyer = facing_left(820, figure(POSES['standing'].but(near_arm=80, near_fore=96), 'youth', 'robe', INK,
                                    near=carrying(props.coins(4, 30), dx=6)))
    jars = [place(x, 0, props.amphora(h, c, b)) for x, h, c, b in ((160, 90, INK, WINE), (260, 80, WINE, INK), (360, 90, INK, WINE))]
    return [jars, place(560, 0, merchant), buyer, place(1060, 0, props.column(240))]


def fleet():
    """Warships under sail leave the harbour."""
    return [place(1100, 0, props.column(240)), place(220, 0, props.waves(400, 2)), place(220, 0, props.ship(380)),
            place(700, 0, props.waves(400, 2)), place(700, -10, props.ship(340))]


def philosophers():
    """Two philosophers dispute under a colonnade; their pupils listen."""
    columns = [place(x, 0, props.column(240)) for x in (60, 600, 1140)]
    left = place(420, 0, figure(POSES['standing'].but(near_arm=90, near_fore=120), 'elder', 'robe', WINE, far=staff(176, 200)))
    right = facing_left(780, figure(POSES['standing'].but(near_arm=100, near_fore=150), 'bearded', 'robe', INK,
                                    far=staff(176, 200)))
    pupils = [place(x, 0, cast.citizen('standing', 'youth', robe)) for x, robe in ((200, INK), (300, WINE))]
    return [columns, pupils, left, right, facing_left(980, cast.citizen('standing', 'youth', WINE))]


def festival():
    """Dancers and a lyre player in procession."""
    return final_like()


def final_like():
    jar = carrying(props.amphora(60), dx=-4, dy=30, turn=-24)
    dancers = [place(x, 0, cast.woman('striding', gown, near_arm=150, near_fore=170, far_arm=140, far_fore=200))
               for x, gown in ((160, WINE), (320, INK), (480, WINE))]
    music = place(700, 0, figure(POSES['striding'].but(near_arm=40, near_fore=110), 'youth', 'tunic', INK,
                                 near=carrying(props.lyre(), dx=10, dy=-10, turn=14)))
    bearer = place(880, 0, figure(POSES['striding'].but(near_arm=140, near_fore=205, nod=6), 'bearded', 'robe', INK, near=jar))
    return [place(1080, 0, props.altar()), dancers, music, bearer]


def colony():
    """Settlers step from their ship onto a new shore, where the founder lights the altar."""
    settlers = [place(x, 0, cast.worker(load, 12)) for x, load in ((520, 'sack'), (680, 'amphora'))]
    founder = facing_left(1060, figure(POSES['standing'].but(far_arm=40, far_fore=150), 'elder', 'robe', WINE,
                                       far=staff(178, 240)))
    return [place(180, 0, props.waves(380, 2)), place(180, -8, props.ship(340)), settlers, place(880, 0, props.altar()), founder]


def explorers():
    """Scouts follow their guide, who points to the far mountains."""
    guide = place(800, 0, figure(POSES['striding'].but(near_arm=100, near_fore=100), 'herald', 'tunic', WINE, far=staff(176, 200)))
    scouts = [place(x, 0, cast.citizen('striding', 'bearded', robe)) for x, robe in ((420, INK), (580, WINE))]
    return [place(1080, 0, props.olive_tree(200)), scouts, guide]


def plague():
    """The sick lie on the ground; a mourner laments and a physician bends over them."""
    sick = [place(x, -22, figure(POSES['standing'], 'bearded', 'loincloth', WINE), turn=-90) for x in (380, 700)]
    doctor = facing_left(960, figure(POSES['standing'].but(lean=24, nod=20, near_arm=60, near_fore=70), 'elder', 'robe', WINE))
    return [place(120, 0, cast.mourner(INK, -4)), sick, doctor]


def preachers():
    """A robed preacher with his scroll speaks to a crowd: some listen, some turn away."""
    preacher = place(500, 0, figure(POSES['standing'].but(near_arm=110, near_fore=140), 'elder', 'robe', WINE))
    listeners = [facing_left(x, raised_hand(head, robe)) for x, head, robe in ((680, 'bearded', INK), (800, 'youth', WINE))]
    away = [place(x, 0, cast.citizen('striding', 'bearded', robe)) for x, robe in ((980, INK), (1100, WINE))]
    return [place(200, 0, props.column(240)), preacher, listeners, away]


def creditors():
    """A moneylender at his seat counts coins; a citizen hands over his chest."""
    seated = POSES['seated'].but(near_arm=70, near_fore=96)
    lender = [place(700, 0, props.stool(72)), place(700, 0, figure(seated, 'elder', 'robe', WINE))]
    debtor = facing_left(1000, cast.worker('chest', 10, 'bearded', 'tunic'))
    return [place(200, 0, props.column(240)), place(420, 0, props.chest(64, 40, open_lid=True)), place(520, 0, props.coins(5, 50)),
            lender, debtor]


def famine():
    """Thin people with empty bowls before the empty granary."""
    people = [place(x, 0, figure(POSES['standing'].but(near_arm=70, near_fore=90, nod=12), 'slave', 'loincloth', WINE))
              for x in (400, 560, 720)]
    return [place(150, 0, props.farmhouse(200, 100)), people, place(1000, 0, props.olive_tree(180))]


def envoys():
    """Two envoys in heated talk, staffs in hand, their attendants behind."""
    left = place(480, 0, figure(POSES['striding'].but(near_arm=100, near_fore=130), 'bearded', 'robe', WINE, far=staff(176, 200)))
    right = facing_left(720, figure(POSES['striding'].but(near_arm=100, near_fore=130), 'satrap', 'robe', INK, far=staff(176, 200)))
    return [place(200, 0, cast.citizen('standing', 'youth', INK)), left, right, facing_left(1000, cast.persian('standing', 'upright'))]


def wedding():
    """The bride goes veiled in the chariot; torches light the way."""
    team = horses.chariot(horses.charioteer('youth', WINE))
    return [place(560, 0, team), place(860, 0, cast.woman('striding', WINE)), place(1000, 0, cast.woman('striding', INK))]


def quarrel():
    """Two citizens argue, fists raised; others look on."""
    left = place(480, 0, figure(POSES['fighting'].but(near_arm=130, near_fore=170), 'bearded', 'robe', WINE))
    right = facing_left(720, figure(POSES['fighting'].but(near_arm=130, near_fore=170), 'bearded', 'robe', INK))
    return [place(200, 0, cast.citizen()), left, right, facing_left(1000, cast.citizen('standing', 'youth', WINE))]


def disaster():
    """The earth shakes: a temple cracks and falls, people flee."""
    runners = [place(x, 0, figure('running', 'youth', 'tunic', c)) for x, c in ((120, INK), (300, WINE))]
    return [place(760, 0, props.temple(360, 240)), place(1080, 0, props.column(200, broken=True)), runners]


def coronation():
    """A ruler is crowned before soldiers and citizens, under the standards of many peoples."""
    ruler = place(600, 0, figure(POSES['standing'].but(far_arm=40, far_fore=150), 'king', 'robe', WINE, far=staff(178, 240)))
    soldiers = [place(x, 0, cast.hoplite('standing', e, f, 'upright')) for x, e, f in ((160, 'owl', WINE), (300, 'lion', INK))]
    return [place(440, 0, props.banner(icon('laurels', 0, 0, 50, IVORY), 280)), soldiers, ruler,
            place(760, 0, props.banner(icon('imperial-crown', 0, 0, 50, IVORY), 280)),
            [facing_left(x, raised_hand(h, r)) for x, h, r in ((920, 'bearded', INK), (1060, 'youth', WINE))]]


def voyage():
    """A great ship on the open sea, bound for a far coast, dolphins leaping."""
    return [place(600, 0, props.waves(1200, 3)), place(500, -10, props.ship(480))]


PAINTINGS = {draw.__name__: draw for draw in (assembly, harvest, market, fleet, philosophers, festival, colony, explorers, plague,
                                              preachers, creditors, famine, envoys, wedding, quarrel, disaster, coronation,
                                              voyage)}
