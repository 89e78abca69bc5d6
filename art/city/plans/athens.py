"""Athens: olive country under its rock, with the sea at its foot."""

from ..ambience import birds, dolphins, fisher, flock, hearth
from ..kit.colours import SEA, WINE, Style
from ..kit.nature import blossom, cypress, olive, pine, shrub
from ..kit.ships import merchantman, trireme
from .plan import Citadel, Land, Peak, Plan, Site, Wood

LAND = Land(
    dry='#E6CF8E', lush='#B0B068', trees=(olive,) * 12 + (cypress,) * 4 + (shrub,) * 3 + (blossom,),
    citadel=Citadel(1020, 388, 232, 92, stairs=(812, 528),
                    buttresses=((-224, 48, 36, 60), (236, 16, 42, 58), (264, 40, 24, 24), (176, 66, 38, 52),
                                (92, 90, 28, 32), (16, 94, 36, 58), (-22, 110, 20, 20))),
    seas=([(700, 1900), (760, 1200), (1010, 1090), (1040, 976), (1150, 921), (1560, 716), (1640, 690), (1740, 750),
           (1850, 745), (1960, 670), (2300, 700), (3000, 700), (3000, 1900)],),
    brooks=([(2260, 330), (2050, 400), (1950, 390), (1930, 470), (1980, 520), (1880, 590), (1930, 700)],),
    roads=([(-340, 1010), (-60, 950), (200, 975), (470, 945), (620, 893), (725, 837), (990, 705), (1250, 575),
            (1450, 490), (1620, 450), (1780, 425), (1900, 330), (2260, 220)],
           [(812, 528), (770, 552), (790, 605), (990, 705), (1220, 820)],
           [(790, 605), (690, 560), (560, 500), (440, 470), (330, 420)]),
    avenues=([(300, 935), (420, 925)], [(1880, 470), (1900, 560)]),
    peaks=(Peak(120, 310, 240, 140), Peak(310, 340, 190, 125), Peak(-110, 420, 240, 140), Peak(500, 220, 200, 95),
           Peak(40, 90, 320, 170), Peak(740, 110, 240, 80), Peak(-260, 200, 280, 160), Peak(400, 10, 300, 140),
           Peak(1280, 60, 260, 70), Peak(2120, 150, 300, 120), Peak(1700, -20, 320, 100)),
    woods=(Wood(1800, 250, 420, 190, (pine, pine, cypress)), Wood(1020, 190, 400, 130, (pine, olive, cypress)),
           Wood(-120, 760, 200, 130, (olive,))),
    orchards=((420, 850), (800, 975), (1230, 660)),
    boulders=((1748, 756, 18), (1772, 764, 10), (1842, 752, 22), (1868, 746, 11), (1800, 778, 7), (1040, 1000, 15)),
)

PLAN = Plan(
    style=Style(),
    land=LAND,
    plaques=dict(center=(955, 990), fields=(175, 850), harbor=(1330, 995), quarry=(295, 205), temple=(625, 205),
                 barracks=(1420, 205), market=(1752, 620), woods=(1752, 205)),
    sites=dict(
        parthenon=Site(1020, 298),
        houses=Site(820, 765),
        center=Site(990, 705),
        walls=Site(875, 912, left=300, right=200, gate=1),
        harbor=Site(1225, 847),
        docks=Site(1355, 792),
        shipyard=Site(1490, 724),
        farm=Site(310, 672),
        quarry=Site(314, 442),
        library=Site(640, 359),
        silver_mine=Site(219, 530),
        masons=Site(408, 536),
        pnyx=Site(532, 444),
        theatre=Site(706, 480),
        academy=Site(566, 560),
        gymnasium=Site(732, 600),
        odeon=Site(1144, 552),
        temple=Site(908, 566),
        fountain=Site(1048, 624),
        baths=Site(1256, 648),
        mint=Site(1282, 498),
        stoa=Site(1486, 556),
        market=Site(1428, 616),
        drill_field=Site(1438, 400),
        armoury=Site(1640, 382),
        forge=Site(1648, 496),
        woods=Site(1794, 361),
        sawmill=Site(1820, 478),
        pottery=Site(1208, 746),
        granary=Site(614, 668),
        olive_press=Site(520, 850),
    ),
    ambience=(
        (trireme, Site(1665, 872, sail=WINE)),
        (merchantman, Site(1830, 860, turned=True, sail=SEA)),
        (fisher, Site(1680, 790)),
        (dolphins, Site(1505, 912)),
        (birds, Site(1730, 810)),
        (flock, Site(70, 735)),
        *hearth(1046, 704),
    ),
)
