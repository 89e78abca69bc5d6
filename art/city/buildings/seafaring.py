"""The waterfront. Each of these stands on the shore, with the water towards +x."""

from svg import spread

from ..kit.architecture import crenellate, portico, room, round_colonnade, shed, tower
from ..kit.colours import BARK, CLAY, DARK, GILT, IVORY, MARBLE, PLANK, RUBBLE, STONE, TIMBER, UMBER
from ..kit.geometry import back_to_front
from ..kit.people import AXE, SACK, figure, ox
from ..kit.props import amphora, crane, crate, flame, logs, planks, rows
from ..kit.ships import QUAY_HEIGHT, merchantman, pier, quay, ship_frame, trireme
from ..kit.solids import box, drum, flagstones, left_wall, masonry, panel, yard

FRONTAGE = 104


def afloat(pen, x=0, y=0):
    return pen.at(x, y, -QUAY_HEIGHT)


def docks(pen, grand, seaward=1):
    """On a far shore `seaward` is -1."""
    quay(pen, 92, FRONTAGE)
    scene = [(8, -22, lambda spot: rows(spot, crate, 2, 2 + grand, 7.5)),
             (30, 6, lambda spot: figure(spot, SACK)),
             (16, 34, lambda spot: rows(spot, amphora, 3 + grand, 2)),
             (90, 34, lambda spot: merchantman(afloat(spot).scaled(.88)))]
    if grand:
        quay(pen.at(86 * seaward, 2), 80, 18)
        scene += [(-28, -24, lambda spot: room(spot, 30, 50, 28)),
                  (-29, 27, lambda spot: portico(spot, 26, 44, 17)),
                  (102, -28, lambda spot: trireme(afloat(spot).scaled(.88))),
                  (32, -28, lambda spot: crane(spot.scaled(.9), PLANK))]
    else:
        pier(pen.at(80 * seaward, 2), 68)
        scene += [(-26, -6, lambda spot: room(spot, 28, 58, 17))]
    for x, y, draw in back_to_front((x * seaward, y, draw) for x, y, draw in scene):
        draw(pen.at(x, y))


def _slipway(pen):
    pen.floor.face([(-30, -13, 0), (78, -13, -QUAY_HEIGHT), (78, 13, -QUAY_HEIGHT), (-30, 13, 0)], TIMBER)
    for x in spread(-28, 76, 6):
        z = -QUAY_HEIGHT * (x + 30) / 108
        pen.floor.line([(x, -13, z), (x, 13, z)], BARK, .8, opacity=.6)


def shipyard(pen, grand):
    quay(pen, 92, FRONTAGE)
    _slipway(pen.at(0, 26))
    if grand:
        _slipway(pen.at(0, -28))
        trireme(pen.at(52, -28, -3).scaled(.8), afloat=False)
        portico(pen.at(-10, -30), 68, 34, 22)
        crane(pen.at(-34, 10).scaled(.9), PLANK)
    else:
        shed(pen.at(-22, -34), 40, 22)
        logs(pen.at(22, -28), 26)
    figure(pen.at(20, 4), AXE)
    ship_frame(pen.at(20, 26), 84 if grand else 70, planked=4 if grand else 1)
    planks(pen.at(-26, 46))


def lighthouse(pen, grand):
    quay(pen, 62, 62)
    if grand:
        base = masonry(pen, 50, 50, 12, STONE)
        crenellate(base, 50, 50)
        shaft = masonry(base, 28, 28, 46, IVORY)
        for z in (6, 28):
            panel(left_wall(base, 28).up(z), 5, 10)
        lantern = round_colonnade(drum(box(shaft, 33, 33, 3, CLAY), 11, 16, MARBLE), 12, 13, GILT)
    else:
        base = masonry(pen, 30, 30, 6, RUBBLE)
        lantern = box(masonry(base, 20, 20, 34, STONE), 24, 24, 3, CLAY)
        panel(left_wall(base, 20), 6, 11)
    flame(drum(lantern, 5, 4, DARK, top_radius=8).scaled(1.7 if grand else 1.2))


def diolkos(pen, grand, length):
    """The road for hauling ships from sea to sea. It starts on the pen, so that it lies beneath its neighbours."""
    pen = pen.at(length / 2, 0)
    width = 32 if grand else 24
    yard(pen, length, width)
    flagstones(pen.floor, length, width, STONE if grand else RUBBLE)
    for y in (-6, 6):
        pen.floor.line([(-length / 2, y, 0), (length / 2, y, 0)], UMBER, 1.4, opacity=.7)
    if not grand:
        _haul(pen, merchantman)
        return
    for x in (-length / 2 + 50, length / 2 - 50):
        tower(pen.at(x, -width / 2 - 4), 13, 26)
        tower(pen.at(x, width / 2 + 4), 13, 26)
    _haul(pen.at(-length * .2, 0), merchantman)
    _haul(pen.at(length * .12, 0), trireme)


def _haul(pen, ship):
    for x in spread(-30, 30, 12):
        pen.line([(x, -11, 2), (x, 11, 2)], BARK, 3)
    ship(box(pen.up(3), 64, 15, 3, TIMBER).scaled(.85), afloat=False)
    for y in (-6, 6):
        pen.line([(34, 0, 8), (76, y, 6)], DARK, .7)
        rows(pen.at(68, y), ox, 2, gap=16)
