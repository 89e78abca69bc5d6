"""Workshops of clay, stone, timber and metal."""

from ..kit.architecture import room, shed
from ..kit.colours import (BARK, BRONZE, CLAY, DARK, EMBER, MARBLE, PLANK, RUBBLE, SILVER, SLATE, STONE, TIMBER,
                           VERDIGRIS)
from ..kit.geometry import corners
from ..kit.nature import bluff, boulder, shrub
from ..kit.people import AXE, JAR, WARRIOR, effigy, figure, statue
from ..kit.props import (amphora, anvil, blocks, cart, coins, crane, hearth, kiln, logs, planks, pool, rows, smoke,
                         tripod, weapon_rack, wheel)
from ..kit.solids import box, column, drum, left_wall, masonry, panel, plot, roof

SOOT = '#8C8088'


def pottery(pen, grand):
    plot(pen, grand)
    if grand:
        room(pen.at(-14, -28), 56, 28, 27)
        kiln(pen.at(30, -26), 13)
        shed(pen.at(-33, 10), 18, 38, 14, CLAY)
        kiln(pen.at(31, 6), 11)
        amphora(box(pen.at(-30, 38), 10, 10, 4, MARBLE).scaled(2.5))
    else:
        shed(pen.at(-18, -24), 40, 24)
        kiln(pen.at(24, -18))
    figure(pen.at(-6, 2), JAR)
    rows(pen.at(6, 28).scaled(1.2), amphora, 5 + grand, 2 + grand)


def masons(pen, grand):
    plot(pen, paved=False)
    if grand:
        room(pen.at(-16, -29), 52, 26, 26, hipped=True)
        crane(pen.at(30, -20))
        for y, height in ((0, 30), (14, 30), (28, 17)):
            column(pen.at(-36, y), height, 3.4)
        box(pen.at(-36, 7, 30), 7, 24, 5, MARBLE)
    else:
        shed(pen.at(-14, -26), 42, 22)
        blocks(pen.at(28, -18))
    effigy(box(pen.at(-6, 12), 11, 11, 6, MARBLE).scaled(.8 if grand else .55))
    figure(pen.at(-8, 26), AXE)
    blocks(pen.at(26, 22))
    rows(pen.at(-8, 39), lambda spot: drum(spot, 4.5, 5, MARBLE, ribs=.15), 2, gap=12)


def _chimney(pen, height):
    top = box(masonry(pen, 11, 11, height, RUBBLE), 13, 13, 2, RUBBLE)
    top.face(corners(8, 8), DARK)
    hearth(left_wall(pen, 11), 7)
    smoke(top, SOOT)


def forge(pen, grand):
    plot(pen, grand)
    width, height = (78, 24) if grand else (46, 17)
    smithy = pen.at(0, -22)
    roof(masonry(smithy, width, 32, height, RUBBLE), width, 32, SLATE, gable=RUBBLE)
    hearth(left_wall(smithy, 32).at(0 if grand else -8, 0), 15, 12)
    for x in (-26, 26) if grand else (15,):
        _chimney(pen.at(x, -1), height + 20)
    for x in (-14, 16)[:1 + grand]:
        figure(pen.at(x - 8, 24), AXE)
        anvil(pen.at(x, 22))
    boulder(pen.at(36, 20), 10, SLATE)
    if grand:
        weapon_rack(pen.at(-24, 40))


def _saw_bench(pen):
    for x in (-9, 9):
        pen.line([(x, -4, 0), (x, 0, 8), (x, 4, 0)], BARK, 1.4)
    box(pen.up(7), 32, 4, 4, PLANK)
    pen.line([(2, -5, 18), (2, 6, 4)], SILVER, 1.6)
    figure(pen.at(2, 10))


def sawmill(pen, grand):
    plot(pen, paved=False)
    if grand:
        room(pen.at(-20, -26), 44, 32, 28, colour=PLANK)
        shed(pen.at(24, -28), 38, 26, 18, CLAY)
        wheel(pen.at(-22, -7), 14)
        planks(pen.at(-28, 18))
    else:
        shed(pen.at(-8, -26), 52, 24)
    logs(pen.at(31, 14), 40 if grand else 28)
    _saw_bench(pen.at(-4, 16))
    planks(pen.at(-20, 37))


def _adit(wall):
    panel(wall, 13, 15)
    wall.line([(-7, 0, 0), (-7, 0, 15), (7, 0, 15), (7, 0, 0)], TIMBER, 2.6)


def silver_mine(pen, grand):
    plot(pen, paved=False)
    ore = '#B4A8A0'
    bluff(pen.at(-20, -22), 38, 56 if grand else 42, ore)
    bluff(pen.at(14, -30), 24, 30, ore)
    _adit(pen.at(-18, 4))
    shrub(pen.at(-40, 8))
    if grand:
        crane(pen.at(34, -14), SILVER)
        room(pen.at(-32, 30), 22, 24, 15, SLATE)
        pool(pen.at(4, 34), 30, 16)
        kiln(pen.at(33, 28), 10, RUBBLE)
    figure(pen.at(-12, 18), AXE)
    cart(pen.at(8, 12), lambda load: coins(load.scaled(.7), SILVER))
    coins(pen.at(26, 42 if grand else 26), SILVER)


def bronze_foundry(pen, grand):
    plot(pen, grand)
    if grand:
        room(pen.at(-12, -29), 60, 26, 28, VERDIGRIS)
        _chimney(pen.at(32, -26), 48)
        statue(pen.at(-28, 20).scaled(1.1), BRONZE, WARRIOR, armed=True)
    else:
        shed(pen.at(-14, -26), 42, 24, tiles=VERDIGRIS)
        effigy(box(pen.at(-26, 18), 10, 10, 4, STONE).scaled(.62), BRONZE, WARRIOR)
    kiln(pen.at(24, -2), 12, RUBBLE)
    pen.floor.line([(24, 10, 0), (24, 22, 0), (10, 22, 0)], EMBER, 2.6)
    figure(pen.at(2, 16), AXE)
    rows(pen.at(16, 37), tripod, 2 + grand, gap=13)
