"""What each district shows before anything is built in it, and the people who work there."""

from functools import partial
from itertools import product

from svg import mix, spread

from .buildings.farming import plough_land, strip
from .buildings.seafaring import FRONTAGE, afloat
from .kit.architecture import fence, hut
from .kit.colours import AZURE, BARK, CLAY, CLAY_COURT, OLIVE, PARCHMENT, RED, SAND, STONE, THATCH, TIMBER, UMBER, WINE
from .kit.geometry import back_to_front, ring
from .kit.nature import bluff, boulder, cypress, olive, pine
from .kit.people import AXE, HOE, JAR, OAR, SACK, SCROLL, SHEAF, crowd, figure, ranks
from .kit.props import altar, banner, basin, blocks, crane, crate, flame, jars, logs, rows, stall, target, weapon_rack
from .kit.ships import pier, skiff
from .kit.solids import box, column, drum, plot, roof, yard


def huts(pen):
    """They stand where the houses will, which hide them."""
    for x, y in back_to_front([(-62, -14), (-6, -44), (62, -42), (-50, 56), (-4, 22), (60, 14), (74, 72)]):
        home = pen.at(x, y).turned(pen.rng.random() < .5)
        hut(home)
        pen.rng.choice((jars, jars, figure))(home.at(-2, 19))


def village_green(pen):
    yard(pen, 70, 70)
    olive(pen.at(-26, -26).scaled(1.2))
    well = basin(pen, 8)
    pen.line([(-7, 0, 4), (-7, 0, 17), (7, 0, 17), (7, 0, 4)], BARK, 1.5)
    roof(well.up(13), 13, 7, THATCH, pitch=.6)


def first_fields(pen):
    hut(strip(pen, 0, 1).at(12, 8))
    for column, row, crop in ((1, 1, 'wheat'), (2, 1, 'fallow'), (1, 2, 'greens'), (2, 2, 'wheat')):
        plough_land(strip(pen, column, row), crop)


def _drying_net(pen):
    for x in (-13, 13):
        pen.line([(x, 0, 0), (x, 0, 15)], BARK, 1.4)
    for x in spread(-12, 12, 2.4):
        pen.line([(x, 0, 14), (x, 1, 3 + x * x / 50)], UMBER, .5)
    for z in spread(6, 14, 2.4):
        pen.line([(-13, 0, z), (0, 0, z - 1.5), (13, 0, z)], UMBER, .5)


def fishing_harbour(pen):
    yard(pen.at(-8, 0), 66, FRONTAGE - 14, SAND)
    pier(pen.at(62, 0), 76)
    hut(pen.at(-24, -24).turned())
    _drying_net(pen.at(-22, 24))
    rows(pen.at(8, -30), crate, 2, gap=8)
    skiff(afloat(pen, 76, -17))
    skiff(afloat(pen, 84, 19))


def quarry(pen):
    """Benches of fresh stone, whiter than the weathered hill they are cut into."""
    yard(pen, 124, 124, PARCHMENT)
    for x, y, radius, height in ((-66, -66, 54, 84), (-12, -74, 44, 64), (-74, -10, 46, 70), (36, -68, 32, 40),
                                 (-68, 38, 32, 44)):
        bluff(pen.at(x, y), radius, height, pen.style.rock)
    for bench in range(4):
        depth, end = 46 - bench * 11, 60 - bench * 10
        for side, start in ((pen, -60), (pen.turned(), depth - 60)):
            for along in spread(start + 10, end - 10, 20):
                jut = depth + pen.rng.choice((0, 0, 5))
                stone = mix('#FFFFF6', STONE, bench * .12 + pen.rng.random() * .3)
                box(side.at(along, jut / 2 - 60, bench * 13), 20, jut, 13, stone)
    for spot in ((62, -44), (-44, 62)):
        boulder(pen.at(*spot), 17, pen.style.rock)
    crane(pen.at(34, 8))
    blocks(pen.at(10, 46))


def open_shrine(pen):
    yard(pen, 64, 64)
    cypress(pen.at(-26, -22))
    olive(pen.at(16, -28).scaled(1.2))
    for spot in ((-24, 10), (-4, -18)):
        column(pen.at(*spot), 18)
    flame(altar(pen.at(4, 6)))


def _tent(pen):
    roof(pen, 24, 17, PARCHMENT, pitch=.85, gable=UMBER)


def camp(pen):
    yard(pen, 104, 104, CLAY_COURT)
    fence(pen, (-50, 40), (-50, -50), (40, -50))
    for spot in ((-30, -34), (6, -36), (-34, 2)):
        _tent(pen.at(*spot))
    banner(pen.at(-12, -14), RED)
    weapon_rack(pen.at(38, -36), 18)
    target(pen.at(-36, 34))


def market(pen):
    plot(pen, True, 112, 104)
    cloths = (WINE, AZURE, CLAY, OLIVE)
    for index, (x, y) in enumerate(product((-38, 0, 38), (-36, -2, 32))):
        if (x, y) not in ((0, -2), (38, 32)):
            stall(pen.at(x, y), cloths[index % len(cloths)])


def _stump(pen):
    drum(pen, 3, 3, TIMBER).face(ring(2.6), PARCHMENT)


def woodcutters(pen):
    yard(pen)
    pine(pen.at(-38, -36))
    hut(pen.at(-2, -28), 38, 22)
    logs(pen.at(-28, 16))
    for spot in ((34, -22), (14, 10), (36, 22), (4, 36)):
        _stump(pen.at(*spot))


# For each district, what it draws on which site of the plan.
GRAPHICS = {
    'center': {'houses': huts, 'center': village_green},
    'fields': {'farm': first_fields},
    'harbor': {'harbor': fishing_harbour},
    'quarry': {'quarry': quarry},
    'temple': {'library': open_shrine},
    'barracks': {'drill_field': camp},
    'market': {'market': market},
    'woods': {'woods': woodcutters},
}


def _gang(count, *tools):
    return partial(crowd, count=count, holding=tools)


def _company(files, rows_deep):
    return partial(ranks, files=files, rows=rows_deep)


def _reapers(pen):
    for spot, tool in (((-16, -6), SHEAF), ((10, -14), HOE), ((6, 12), SHEAF)):
        figure(pen.at(*spot), tool)


_STRIPS = [(8, 0), (77, 4), (-4, 69), (77, 69)]
_PARADE = [(-12, -12), (32, -12), (-12, 28), (32, 28)]

# For each district: its site, and for each group of workers what a knot of them looks like and where the four stand.
WORKERS = {
    'center': ('center', {'': (_gang(3, '', '', JAR), [(20, 6), (-4, 24), (16, -22), (-26, 10)])}),
    'fields': ('farm', {'': (_gang(2, HOE, SHEAF), _STRIPS), 'farm_1': (_reapers, _STRIPS)}),
    'harbor': ('harbor', {'': (_gang(2, OAR, SACK), [(14, 4), (84, 0), (6, 32), (50, 0)])}),
    'quarry': ('quarry', {'': (_gang(2, AXE), [(2, 14), (46, 42), (-18, 26, 13), (14, -18, 13)])}),
    'temple': ('library', {'': (_gang(2, '', JAR), [(8, 28), (28, 8), (-12, 30), (30, 28)]),
                           'library_1': (_gang(3, SCROLL, ''), [(-22, 44), (30, 42), (4, 48), (46, 32)])}),
    'barracks': ('drill_field', {'': (_company(2, 1), [(6, 2), (32, 2), (6, 28), (32, 28)]),
                                 'drill_field_1': (_company(3, 2), _PARADE),
                                 'drill_field_2': (_company(4, 3), _PARADE)}),
    'market': ('market', {'': (_gang(3, '', JAR, SACK), [(2, 2), (38, 34), (-18, 52), (56, 8)])}),
    'woods': ('woods', {'': (_gang(2, AXE), [(20, 4), (-2, 30), (38, -12), (30, 32)])}),
}
