"""Where people live, wash and make merry."""

from itertools import product

from svg import stroke

from ..kit.architecture import awning, hut, plastered, portico, posts, room, temple
from ..kit.colours import AZURE, IVORY, MARBLE, OLIVE, PURPLE, ROSE, STONE, TIMBER, VERDIGRIS, WINE
from ..kit.geometry import back_to_front, corners
from ..kit.nature import blossom, cypress, field, lawn, oleander, olive, shrub
from ..kit.people import JAR, athlete, crowd, effigy, figure
from ..kit.props import banner, basin, brazier, jars, pool, rows, table
from ..kit.solids import dome, drum, plot

LOT = 48
QUARTER = 5, 4
STREET = 12
STREET_AFTER = 2


def _cottage(pen):
    pen = pen.turned(pen.rng.random() < .5)
    room(pen.at(0, -6), 32, 20, 15, hipped=pen.rng.random() < .4)
    pen.rng.choice((jars, shrub, figure))(pen.at(4, 13))


def _garden(pen):
    lawn(pen, 38, 38)
    pen.rng.choice((olive, olive, cypress, blossom))(pen.at(-6, -6))
    shrub(pen.at(8, 9))


def _allotment(pen):
    field(pen, pen.rng.choice(('greens', 'vines')), 36, 36)


def _courtyard_house(pen):
    room(pen.at(0, -10), 38, 18, 27)
    room(pen.at(-11, 10), 16, 19, 14)
    jars(pen.at(8, 14))


def _tower_house(pen):
    room(pen.at(-9, -9), 20, 20, 31, hipped=True)
    room(pen.at(11, 0), 18, 37, 16)
    shrub(pen.at(-8, 12))


def _shop_house(pen):
    room(pen.at(0, -5), 34, 27, 26, hipped=True)
    awning(pen.at(0, 14), 24, 10, 9, pen.rng.choice((WINE, AZURE, OLIVE)))


def _terrace_house(pen):
    room(pen.at(-9, 0), 20, 38, 26)
    terrace = plastered(pen.at(11, -4), 18, 28, 13)
    terrace.face(corners(14, 24), STONE)
    oleander(terrace.at(0, 4))


def houses(pen, grand):
    across, deep = QUARTER
    plot(pen, grand, across * LOT + STREET, deep * LOT)
    for i, j in back_to_front(product(range(across), range(deep))):
        aside = STREET / 2 if i > STREET_AFTER else -STREET / 2
        lot = pen.at((i - (across - 1) / 2) * LOT + aside, (j - (deep - 1) / 2) * LOT)
        if not grand:
            ((_garden, _allotment)[i % 2] if (i + 2 * j) % 3 == 1 else _cottage)(lot)
        elif (i, j) in ((1, 1), (3, 2)):
            _garden(lot)
        else:
            house = (_courtyard_house, _tower_house, _shop_house, _terrace_house)[(i + 2 * j + i * j) % 4]
            house(lot.turned(pen.rng.random() < .5))


def _jet(pen):
    pen.flat(stroke('M0 0v-9M0-5q-5-10-9 9M0-5q5-10 9 9M0-4q-2-6-4 10M0-4q2-6 4 10', '#D8F2EE', 1.1, opacity=.9))


def fountain(pen, grand):
    plot(pen, paved=True)
    cypress(pen.at(-36, -34))
    if grand:
        portico(pen.at(6, -31), 58, 18, 19, AZURE)
        cypress(pen.at(-37, 8))
        water = pool(pen.at(6, 12), 56, 46)
        bowl = basin(drum(water, 3, 8, MARBLE), 11)
        _jet(basin(drum(bowl, 2, 6, MARBLE).scaled(.6), 9).scaled(2.4))
    else:
        olive(pen.at(24, -32))
        _jet(basin(drum(basin(pen, 20), 2.5, 6, MARBLE).scaled(.6), 10).scaled(2))
    oleander(pen.at(-34, 36))
    for spot in ((-16, 40), (40, 20)):
        figure(pen.at(*spot), JAR)


def baths(pen, grand):
    plot(pen, grand)
    if grand:
        dome(drum(plastered(pen.at(-24, -24), 38, 38, 26, MARBLE), 17, 5, MARBLE), 17, 16, VERDIGRIS, ribs=.12)
        dome(plastered(pen.at(20, -28), 44, 28, 18, MARBLE), 12, 12, VERDIGRIS, ribs=.12)
        portico(pen.at(-34, 20), 17, 46, 15)
    else:
        dome(plastered(pen.at(-20, -24), 30, 30, 16), 13, 12, IVORY)
        room(pen.at(12, -26), 32, 22, 14)
        cypress(pen.at(-34, 20))
    water = pool(pen.at(12, 16), *((56, 48) if grand else (40, 32)))
    for spot in ((-8, 4), (8, -4), (12, 10))[:2 + grand]:
        athlete(water.at(*spot).scaled(.8))


def _pergola(pen, width, depth):
    top = posts(pen, width, depth, 15)
    top.line(corners(width, depth) + corners(width, depth)[:1], TIMBER, 1.6)
    rows(top.up(-2).scaled(.75), oleander, round(width / 8), 2, 11)


def dicterion(pen, grand):
    plot(pen, grand)
    blush = '#F8CDB8'
    if grand:
        room(pen.at(2, -28), 78, 28, 38, PURPLE, hipped=True, colour=blush)
        awning(pen.at(14, -8), 44, 12, 13, ROSE)
        portico(pen.at(-32, 14), 19, 52, 16, PURPLE)
        effigy(basin(pen.at(6, 20), 11).scaled(.55))
    else:
        room(pen.at(-6, -24), 54, 28, 19, PURPLE, hipped=True, colour=blush)
        awning(pen.at(-6, -4), 34, 12, 10, ROSE)
        _pergola(pen.at(-24, 26), 26, 14)
    blossom(pen.at(38, 4))
    table(pen.at(26, 26), 20)
    crowd(pen.at(10, 38), 3)
    brazier(pen.at(40, 38))


def syssitia(pen, grand):
    plot(pen, grand)
    if grand:
        temple(pen.at(0, -24), 82, 34, 22)
        banner(pen.at(-40, 4))
    else:
        hut(pen.at(-4, -26), 66, 26)
    for y in (10, 30)[:1 + grand]:
        rows(pen.at(-6, y - 6), lambda seat: figure(seat, tunic=WINE), 6, gap=9)
        table(pen.at(-6, y), 56)
    brazier(pen.at(36, 22).scaled(1.3))
    jars(pen.at(30, 39))
