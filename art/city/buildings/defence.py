"""Walls, and the soldiers' quarters."""

from itertools import pairwise

from svg import spread

from ..kit.architecture import crenellate, fence, posts, room, tower
from ..kit.colours import BARK, CLAY_COURT, PLANK, RED, RUBBLE, SLATE, STONE, THATCH, TIMBER
from ..kit.people import hoplite
from ..kit.props import banner, crate, rows, shield, target, weapon_rack, wheel
from ..kit.solids import box, left_wall, masonry, panel, plot, roof, yard

DRILL_GROUND = 132
TOWER_GAP = 100


def drill_field(pen, grand):
    yard(pen, DRILL_GROUND, DRILL_GROUND, CLAY_COURT)
    if grand:
        tower(pen.at(-52, -52), 24, 52, tiles=RED)
        room(pen.at(2, -53), 82, 22, 26, RED)
        room(pen.at(-53, 2), 22, 82, 26, RED)
        tower(pen.at(53, -53), 20, 36, tiles=RED)
        tower(pen.at(-53, 53), 20, 36, tiles=RED)
    else:
        fence(pen, (-62, 62), (-62, -62), (62, -62))
        room(pen.at(-14, -48), 70, 22, 16, RED)
        rows(pen.at(-52, 14).turned(), target, 3, gap=20)
        weapon_rack(pen.at(42, -50))
    for spot in ((62, -30), (-30, 62)):
        banner(pen.at(*spot), RED)


def _catapult(pen):
    box(pen.up(3), 26, 11, 3, TIMBER)
    pen.line([(4, -5, 6), (4, -5, 18), (4, 5, 18), (4, 5, 6)], BARK, 2.2)
    pen.line([(5, 0, 7), (-14, 0, 22)], PLANK, 2.4)
    pen.line([(-14, 0, 23), (-15, 0, 24)], SLATE, 5)
    for x in (-8, 8):
        wheel(pen.at(x, 7), 4.4)


def armoury(pen, grand):
    plot(pen, grand)
    width, depth, height = (62, 36, 28) if grand else (52, 28, 19)
    hall = pen.at(-10, -22)
    top = masonry(hall, width, depth, height, STONE)
    roof(top, width, depth, RED, gable=STONE)
    panel(left_wall(hall, depth), 10, 12)
    for x in spread(-width / 2 + 6, width / 2 - 6, 10):
        if grand or abs(x) > 8:
            shield(left_wall(hall, depth).at(x, 0, height - 9))
    if grand:
        tower(pen.at(32, -24), 22, 46, tiles=RED)
        _catapult(pen.at(24, 26))
    else:
        rows(pen.at(28, 10), crate, 2, 2, 7.5)
    weapon_rack(pen.at(-24, 22), 30)
    hoplite(pen.at(2, 12))


def _watchtower(pen, grand):
    if grand:
        tower(pen, 20, 40)
    else:
        roof(posts(masonry(pen, 16, 16, 20, RUBBLE), 13, 13, 8), 14, 14, THATCH, pitch=.6, hipped=True)


def _curtain(pen, length, grand, gated):
    thickness, height, stone = (9, 21, STONE) if grand else (7, 12, RUBBLE)
    top = masonry(pen, length, thickness, height, stone)
    if grand:
        crenellate(top, length, thickness)
    if gated:
        gatehouse = masonry(pen, 32, thickness + 6, height + 9, stone)
        crenellate(gatehouse, 32, thickness + 6, stone)
        panel(left_wall(pen, thickness + 6), 15, height - 2 * grand)
        banner(gatehouse, height=20)
        masonry(pen.at(length / 4 + 8, 0), length / 2 - 16, thickness, height, stone)
        if grand:
            crenellate(top.at(length / 4 + 8, 0), length / 2 - 16, thickness)


def walls(pen, grand, left=0, right=0, gate=None):
    """Two runs that meet in a tower on the pen and go back from it; `gate` counts the left run's bays from there."""
    margin = 18 if grand else 14
    for run, length in ((pen.turned(), right), (pen, left)):
        for start, end in pairwise(spread(-length, 0, TOWER_GAP)) if length else ():
            _watchtower(run.at(start, 0), grand)
            gated = run is pen and round(-end / (end - start)) == gate
            _curtain(run.at((start + end) / 2 + 1, 0), end - start - margin, grand, gated)
    _watchtower(pen, grand)
