"""Where goods and money change hands."""

from ..kit.architecture import finial, peristyle, portico, temple
from ..kit.colours import AZURE, BRONZE, GILT, GOLD, MARBLE, SILVER, STONE
from ..kit.people import AXE, SCROLL, crowd, figure, hoplite
from ..kit.props import anvil, coins, jars, kiln, rows, table
from ..kit.solids import dome, drum, left_wall, masonry, panel, plot, right_wall, roof, roundel

STOA_PLOT = 150, 56


def stoa(pen, grand):
    plot(pen, grand, *STOA_PLOT)
    if grand:
        portico(pen.at(0, -9), 140, 27, 16, storeys=2)
        for x in (-58, 58):
            temple(pen.at(x, 12), 24, 25, 16, base=1)
    else:
        portico(pen.at(0, -8), 104, 23, 17)
        jars(pen.at(-38, 16))
    crowd(pen.at(6, 20), 3)


def _coin_sign(wall, radius):
    roundel(wall, radius, GILT)
    roundel(wall, radius * .62, GOLD)


def mint(pen, grand):
    plot(pen, grand)
    width, depth, height = (58, 46, 32) if grand else (42, 32, 23)
    vault = pen.at(-10, -16)
    roof(masonry(vault, width, depth, height, STONE), width, depth, GILT if grand else None, hipped=True)
    _coin_sign(right_wall(vault, width).up(height * .55), 8)
    kiln(pen.at(34, -26), 8)
    if grand:
        temple(pen.at(-10, 17), 27, 28, 17, GILT, base=1)
    else:
        panel(left_wall(vault, depth).at(8, 0), 9, 13, BRONZE)
        _coin_sign(left_wall(vault, depth).at(-8, 0, 12), 6)
    figure(pen.at(22, 14), AXE)
    anvil(pen.at(30, 12))
    hoplite(pen.at(-34, 32))
    rows(pen.at(26, 34), coins, 1 + grand, gap=14)


def bank(pen, grand):
    plot(pen, paved=True)
    if grand:
        podium = masonry(pen.at(0, -12), 72, 60, 8, STONE)
        top = peristyle(podium, 66, 54, 27, AZURE)
        roof(top, 66, 54, pitch=.14, hipped=True)
        finial(dome(drum(top.up(4), 19, 8, MARBLE), 19, 17, GILT, ribs=.14), 1.3)
    else:
        temple(pen.at(0, -16), 54, 36, 19, wall=AZURE)
    for x in (-24, 8):
        figure(pen.at(x, 27), SCROLL)
        table(pen.at(x, 34), 20, wares=(GILT, GILT, SILVER))
    coins(pen.at(35, 34))
