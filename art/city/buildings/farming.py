"""Fields, stores and herds."""

from itertools import product

from ..kit.architecture import fence, portico, room, shed, tower
from ..kit.colours import BARK, CLAY, EARTH, IVORY, OLIVE, RUBBLE, STONE, THATCH
from ..kit.geometry import back_to_front, corners, ring
from ..kit.nature import cypress, field, lawn, olive
from ..kit.people import JAR, SACK, figure, horse, ox
from ..kit.props import amphora, banner, cart, haystack, rows, sack
from ..kit.solids import dome, drum, masonry, panel, plot, yard

STRIP = 72, 64
BAULK = 5
STEADING = 'steading'
FARMS = (
    (('', 'greens', ''), (STEADING, 'wheat', 'fallow'), ('wheat', 'greens', 'wheat')),
    ((STEADING, 'vines', 'wheat'), ('wheat', 'wheat', 'flax'), ('vines', 'greens', 'wheat')),
)


def strip(pen, column, row):
    """A pen on one field of the farm's three by three."""
    return pen.at((column - 1) * (STRIP[0] + BAULK), (row - 1) * (STRIP[1] + BAULK))


def plough_land(pen, crop):
    pen.plate(corners(*(side + BAULK for side in STRIP)), EARTH)
    field(pen, crop, *STRIP)


def _steading(pen, grand):
    yard(pen, *STRIP)
    if grand:
        tower(pen.at(-24, -20), 20, 38, IVORY)
        room(pen.at(10, -20), 46, 22, 26)
        shed(pen.at(-24, 12), 18, 36, 13, CLAY)
        cart(pen.at(6, 16))
    else:
        room(pen.at(-6, -14), 42, 24, 16)
        ox(pen.at(-12, 18))
    haystack(pen.at(26, 14))


def farm(pen, grand):
    for column, row in back_to_front(product(range(3), repeat=2)):
        crop, spot = FARMS[grand][row][column], strip(pen, column, row)
        if crop == STEADING:
            _steading(spot, grand)
        elif crop:
            plough_land(spot, crop)


def _silo(pen, radius, grand):
    top = drum(pen, radius, 22 if grand else 14, IVORY)
    if grand:
        dome(drum(top, radius + .6, 2, CLAY), radius, radius * 1.3, THATCH, ribs=.1)
    else:
        drum(top, radius + 3, 16, THATCH, top_radius=1, ribs=.25)
    panel(pen.at(0, radius), 5, 8)


def granary(pen, grand):
    plot(pen, grand)
    if grand:
        room(masonry(pen.at(0, -27), 82, 32, 7, STONE), 76, 26, 27)
        for x in (-29, 0, 29):
            _silo(pen.at(x, 12), 12.5, grand)
    else:
        for spot in ((-20, -20), (18, -22), (-22, 16)):
            _silo(pen.at(*spot), 13, grand)
        figure(pen.at(14, 12), SACK)
    rows(pen.at(-20, 38), sack, 4)
    cart(pen.at(22, 35))


def _olive_mill(pen):
    trough = drum(pen, 13, 5, RUBBLE)
    trough.face(ring(10), OLIVE)
    for y in range(4):
        trough.face([(x, y - 2, z + 7) for x, z, _ in ring(7)], STONE, .3 if y == 3 else .05)
    trough.line([(0, 1, 7), (0, 22, 5)], BARK, 1.8)
    horse(pen.at(0, 24).scaled(.85), RUBBLE)


def olive_press(pen, grand):
    plot(pen, paved=False)
    olive(pen.at(-36, -36))
    if grand:
        room(pen.at(10, -29), 62, 26, 27)
        shed(pen.at(-32, 4), 20, 40, 15, CLAY)
        _olive_mill(pen.at(26, 2))
    else:
        shed(pen.at(12, -30), 38, 20)
        olive(pen.at(-36, 0))
    _olive_mill(pen.at(-4, 10))
    olive(pen.at(-36, 36))
    rows(pen.at(28, 35), amphora, 4, 1 + grand)


def estates(pen, grand):
    plot(pen, paved=False)
    if grand:
        tower(pen.at(-32, -32), 22, 42, IVORY)
        room(pen.at(12, -31), 62, 24, 27, hipped=True)
        portico(pen.at(-33, 10), 19, 56, 15)
    else:
        room(pen.at(-8, -28), 50, 26, 17, hipped=True)
        haystack(pen.at(32, -28))
        lawn(pen.at(-32, 16), 22, 54)
        olive(pen.at(-32, 14))
    field(pen.at(13, 17), 'vines', 60, 52)
    cypress(pen.at(42, -12))
    figure(pen.at(6, 20), JAR)


def stables(pen, grand):
    plot(pen, paved=False)
    lawn(pen.at(0, 16), 84, 54)
    if grand:
        portico(pen.at(0, -30), 84, 24, 17)
        shed(pen.at(-34, 12), 17, 48, 14, pen.style.tiles[0])
        banner(pen.at(42, -14))
    else:
        shed(pen.at(-8, -29), 56, 22)
        haystack(pen.at(34, -28))
        fence(pen, (-42, -12), (-42, 43))
    for spot in ((-8, 2), (24, 4), (2, 28), (30, 28))[:3 + grand]:
        horse(pen.at(*spot).scaled(1.15))
    fence(pen, (42, -12), (42, 43), (-42, 43))
