"""Corinth: the isthmus between two seas, under the Acrocorinth."""

from ..ambience import birds, dolphins, flock, hearth, landing
from ..kit.colours import AZURE, CLAY, GOLD, MARBLE, PURPLE, Style
from ..kit.nature import blossom, cypress, oleander, olive, pine, shrub
from ..kit.ships import merchantman, trireme
from .plan import Citadel, Land, Peak, Plan, Site, Wood

LAND = Land(
    dry='#EBD9A4', lush='#B4B872', trees=(pine,) * 3 + (olive, olive, cypress, cypress, shrub, oleander, blossom),
    rock='#D6B898',
    citadel=Citadel(1260, 392, 172, 122, stairs=(1050, 520),
                    buttresses=((-178, 30, 36, 84), (172, 16, 40, 74), (112, 58, 38, 66), (24, 74, 36, 52))),
    seas=([(-1000, 640), (-300, 600), (-20, 640), (140, 560), (260, 500), (700, 280), (800, 262), (900, 200), (880, 60),
           (1100, -200), (1100, -900), (-1000, -900)],
          [(700, 1900), (820, 1200), (960, 1090), (1040, 976), (1150, 921), (1560, 716), (1680, 670), (1790, 700),
           (1930, 680), (2300, 560), (3000, 700), (3000, 1900)]),
    roads=([(-340, 900), (-60, 950), (200, 975), (470, 945), (600, 890), (705, 847), (970, 715), (1180, 610),
            (1400, 560), (1600, 520), (1760, 500), (1950, 420), (2260, 330)],
           [(1050, 520), (1010, 545), (1060, 580), (1150, 625)], [(1020, 545), (900, 480), (760, 440), (620, 380)]),
    peaks=(Peak(1560, 270, 220, 120), Peak(1900, 130, 280, 130), Peak(1400, 60, 260, 100), Peak(2180, 400, 240, 110)),
    woods=(Wood(1830, 300, 340, 170, (pine, pine, cypress)), Wood(-100, 800, 220, 110, (olive, pine)),
           Wood(1230, 160, 340, 110, (pine, cypress))),
    orchards=((790, 990), (560, 640)),
    boulders=((1778, 704, 16), (1802, 710, 9), (890, 190, 16), (872, 214, 9), (130, 566, 14), (104, 580, 8)),
)

CITADEL_WALL = Site(1290, 520, left=100, right=100)

PLAN = Plan(
    style=Style(tiles=('#E09A50', '#D98544', '#E6AC62', CLAY), rock=LAND.rock, accent=AZURE,
                tunics=(MARBLE, MARBLE, PURPLE, AZURE, GOLD)),
    land=LAND,
    plaques=dict(center=(955, 1000), fields=(175, 852), harbor=(1335, 1003), quarry=(1610, 205), temple=(915, 200),
                 barracks=(1716, 800), market=(286, 360), woods=(1756, 622)),
    sites=dict(
        aphrodite_temple=Site(1260, 272),
        houses=Site(790, 780),
        center=Site(1060, 815),
        walls=Site(842, 926, left=300, right=100, gate=1),
        diolkos=Site(450, 407, length=860),
        docks=Site(610, 362, seaward=-1),
        lighthouse=Site(700, 272),
        harbor=Site(1185, 868),
        shipyard=Site(1410, 765),
        farm=Site(300, 678),
        quarry=Site(1590, 458),
        library=Site(934, 351),
        masons=Site(562, 880),
        woods=Site(1812, 482),
        sawmill=Site(1812, 366),
        theatre=Site(958, 460),
        temple=Site(768, 380),
        dicterion=Site(768, 498),
        gymnasium=Site(904, 556),
        fountain=Site(1020, 624),
        baths=Site(1144, 686),
        mint=Site(1120, 550),
        bronze_foundry=Site(506, 626),
        forge=Site(1250, 594),
        pottery=Site(1024, 902),
        armoury=Site(1276, 718),
        drill_field=Site(1462, 640),
        market=Site(370, 515),
        stoa=Site(566, 554),
        bank=Site(688, 634),
        granary=Site(450, 815),
    ),
    outworks=dict(walls_1_1=(False, CITADEL_WALL), walls_2_2=(True, CITADEL_WALL)),
    ambience=(
        (trireme, Site(400, 205, turned=True, sail=PURPLE)),
        (merchantman, Site(1480, 902, sail=CLAY)),
        (landing, Site(205, 528)),
        (dolphins, Site(210, 200)),
        (birds, Site(540, 170)),
        (flock, Site(50, 730)),
        *hearth(1060, 843),
    ),
)
