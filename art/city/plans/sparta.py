"""Sparta: the green valley of the Eurotas, under the snows of Taygetus."""

from ..ambience import birds, fisher, flock, hearth
from ..kit.colours import DARK, MARBLE, RED, UMBER, WINE, Style
from ..kit.nature import cypress, fir, oak, oleander, olive, shrub
from .plan import Citadel, Land, Peak, Plan, Site, Wood

LAND = Land(
    dry='#CCC682', lush='#8AA25C', trees=(oak,) * 5 + (olive, cypress, cypress, shrub, shrub, oleander),
    rock='#B2A49C', snowline=84, highland_tree=fir,
    citadel=Citadel(1040, 432, 178, 34, stairs=(915, 505), buttresses=((172, 26, 24, 26), (70, 74, 18, 18))),
    rivers=([(610, 310, 5), (540, 350, 10), (570, 400, 18), (505, 470, 26), (570, 560, 34), (570, 660, 44),
             (660, 750, 62), (760, 800, 62), (1060, 950, 62), (1150, 1050, 70), (1160, 1200, 76), (1400, 1500, 80)],),
    roads=([(2260, 900), (1900, 990), (1640, 900), (1540, 845), (1376, 760), (1150, 650), (900, 535), (915, 505)],
           [(1020, 800), (1100, 750), (1210, 680)], [(1190, 670), (1320, 570), (1450, 500), (1600, 500), (1720, 450)],
           [(920, 545), (800, 540), (680, 480)],
           [(400, 470), (440, 560), (520, 720), (560, 800), (520, 900), (640, 1020), (620, 1280)]),
    peaks=(Peak(500, 270, 230, 128), Peak(730, 290, 270, 160), Peak(900, 235, 200, 112), Peak(1200, 285, 270, 156),
           Peak(1400, 260, 220, 120), Peak(1640, 320, 280, 178), Peak(1900, 370, 270, 165), Peak(270, 300, 280, 168),
           Peak(20, 370, 260, 160), Peak(-230, 400, 300, 200), Peak(2190, 330, 300, 200), Peak(1040, 215, 240, 130),
           *(Peak(x, 90 + x % 70, 330, 170 + x % 47) for x in range(-250, 2300, 310)),
           *(Peak(x, -80, 360, 200) for x in range(-400, 2400, 330))),
    woods=(Wood(520, 380, 400, 90, (fir,)), Wood(60, 480, 330, 110, (fir,)), Wood(1400, 360, 700, 60, (fir,)),
           Wood(2060, 560, 240, 130, (fir, oak)), Wood(1600, 1100, 300, 110, (oak,))),
    orchards=((1800, 830), (850, 620)),
    boulders=((548, 392, 17), (574, 394, 13), (528, 402, 10), (486, 492, 13), (562, 496, 9)),
)

PLAN = Plan(
    style=Style(tiles=('#A8442C', '#B5532F', '#9A3C2A', '#BE6238'), rock=LAND.rock, accent=WINE,
                tunics=(MARBLE, UMBER, RED, RED, WINE)),
    land=LAND,
    plaques=dict(center=(1756, 886), fields=(175, 850), harbor=(955, 1000), quarry=(1730, 262), temple=(1385, 262),
                 barracks=(1756, 682), market=(1280, 1002), woods=(292, 320)),
    sites=dict(
        ares_shrine=Site(1040, 396),
        houses=Site(1396, 762, turned=True),
        center=Site(1210, 690),
        walls=Site(1426, 922, turned=True, left=200, right=100, gate=1),
        shipyard=Site(745, 692, turned=True),
        docks=Site(875, 757, turned=True),
        harbor=Site(1005, 812, turned=True),
        farm=Site(305, 675),
        quarry=Site(1554, 478),
        library=Site(1344, 414),
        masons=Site(1412, 546),
        woods=Site(378, 477),
        sawmill=Site(222, 510),
        theatre=Site(750, 406),
        gymnasium=Site(652, 480),
        agoge=Site(712, 580),
        forge=Site(842, 612),
        pottery=Site(948, 670),
        gerousia=Site(978, 566),
        temple=Site(1142, 550),
        fountain=Site(1104, 650),
        stoa=Site(1088, 770),
        market=Site(1182, 868),
        mint=Site(1324, 628),
        syssitia=Site(1638, 562),
        baths=Site(1282, 512),
        drill_field=Site(1792, 504),
        armoury=Site(1502, 618),
        stables=Site(430, 880),
        granary=Site(480, 786),
        estates=Site(640, 870),
    ),
    ambience=(
        (fisher, Site(566, 600, turned=True)),
        (birds, Site(880, 250, colour=DARK)),
        (flock, Site(70, 740)),
        *hearth(1210, 718),
    ),
)
