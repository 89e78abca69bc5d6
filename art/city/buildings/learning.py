"""Places of worship, study, debate and play."""

from itertools import pairwise
from math import pi

from svg import disc, spread, stroke

from ..kit import architecture
from ..kit.architecture import fence, finial, hut, peristyle, plastered, portico, room, tholos
from ..kit.colours import (AZURE, BRONZE, CLAY_COURT, DARK, GILT, IVORY, LAWN, LIGHT_CLAY, MARBLE, PLANK, RUBBLE, SAND,
                           STONE, WINE)
from ..kit.geometry import polar, ring
from ..kit.nature import cypress, oak, olive
from ..kit.people import SCROLL, SPEAR, STAFF, WARRIOR, athlete, crowd, figure, ranks, statue
from ..kit.props import altar, banner, brazier, flame, rows, target, tripod
from ..kit.solids import box, dome, drum, masonry, plot, roof, steps, yard

SEAT_DEPTH, SEAT_HEIGHT = 5, 3.6


def library(pen, grand):
    plot(pen, paved=True, width=110, depth=110)
    if grand:
        hall = plastered(pen.at(0, -24), 96, 38, 28, MARBLE)
        roof(hall, 96, 38, AZURE, pitch=.2, hipped=True)
        finial(dome(drum(hall.up(4), 17, 10, MARBLE), 17, 15, AZURE, ribs=.14), 1.3)
        architecture.temple(pen.at(0, 9), 38, 39, 24, AZURE)
        for x in (-40, 40):
            statue(pen.at(x, 16).scaled(.58))
    else:
        room(pen.at(0, -20), 66, 30, 21, AZURE, hipped=True, colour=MARBLE)
        architecture.temple(pen.at(0, 6), 26, 27, 16, AZURE, base=1)
        for x in (-42, 42):
            cypress(pen.at(x, 0))


def temple(pen, grand):
    plot(pen, grand)
    cypress(pen.at(-39, -30))
    if grand:
        architecture.temple(pen.at(0, -2), 50, 76, 30, base=3)
        for x in (-38, 38):
            brazier(pen.at(x, 41))
    else:
        architecture.temple(pen.at(0, -12), 34, 50, 21)
        flame(altar(pen.at(0, 33).scaled(.8)).scaled(.8))
        cypress(pen.at(36, -24))


def _cavea(pen, tiers, seats, inner=17, full=.3):
    """Seats that rise in a half circle, away from the viewer, on a grassy bank."""
    angles = spread(pi * .72, pi * 1.78, .14)
    outer, height = inner + tiers * SEAT_DEPTH, tiers * SEAT_HEIGHT
    ends, toe = (angles[0], angles[-1]), outer + height * .4
    pen.plate([polar(toe, angle) for angle in angles] + [polar(inner + 8, pi / 4)], STONE)
    for a, b in pairwise(angles):
        pen.face([polar(outer, a, height), polar(outer, b, height), polar(toe, b), polar(toe, a)], LAWN, 0)
    for angle in ends:
        pen.face([polar(outer, angle, height), polar(toe, angle), polar(outer, angle)], RUBBLE, .1)
    for tier in range(tiers, 0, -1):
        near, z = inner + (tier - 1) * SEAT_DEPTH, tier * SEAT_HEIGHT
        far = near + SEAT_DEPTH
        for index, (a, b) in enumerate(pairwise(angles)):
            aisle = index % 6 == 5
            pen.face([polar(near, a, z), polar(near, b, z), polar(far, b, z), polar(far, a, z)],
                     RUBBLE if aisle else seats, .05)
            pen.face([polar(near, a, z), polar(near, b, z), polar(near, b, z - SEAT_HEIGHT),
                      polar(near, a, z - SEAT_HEIGHT)], RUBBLE, .05)
        for angle in angles[1:-1]:
            if pen.rng.random() < full * near / 40:
                pen.at(*polar(near + 2, angle, z)).flat(stroke('M0 0v-2', pen.rng.choice(pen.style.tunics[2:]), 3.2),
                                                        disc(0, -4.8, 1.5, DARK), disc(0, -4.3, 1.1, LIGHT_CLAY))
        for angle in ends:
            pen.face([polar(near, angle), polar(far, angle), polar(far, angle, z), polar(near, angle, z)], STONE, .05)
    pen.solid([polar(outer, angle, z) for angle in angles[8:] for z in (0, height)])
    pen.sprite.solids.append(pen.screen([polar(outer, angle, z) for angle in angles for z in (0, height)]))


def theatre(pen, grand):
    plot(pen, grand)
    pen = pen.at(6, 6)
    _cavea(pen, *((9, MARBLE) if grand else (5, PLANK)))
    pen.floor.face(ring(16), LIGHT_CLAY)
    pen.floor.face(ring(12), IVORY)
    figure(pen.at(-5, 3), tunic=WINE)
    figure(pen.at(3, -5), STAFF)
    if grand:
        for spot in ((-8, 34), (34, -8)):
            statue(pen.at(*spot).scaled(.45), GILT)
        portico(pen.at(26, 26), 18, 18, 10)


def pnyx(pen, grand):
    plot(pen, grand)
    terrace = masonry(pen.at(0, -30), 84, 26, 12 if grand else 6, STONE if grand else RUBBLE)
    if grand:
        portico(terrace.at(0, -3), 76, 16, 17)
    else:
        olive(terrace.at(-28, -2))
    figure(box(steps(pen.at(0, -8), 14, 12, 3), 9, 8, 5, MARBLE), STAFF, WINE)
    for x in (-36, 36):
        banner(pen.at(x, -12), height=30)
    for radius in (24, 34, 44)[:2 + grand]:
        for angle in sorted(spread(pi * .14, pi * .86, 8.5 / radius), key=lambda angle: sum(polar(1, angle))):
            figure(pen.at(0, -4).at(*polar(radius, angle)))


def odeon(pen, grand):
    plot(pen, grand)
    side, height = (70, 24) if grand else (48, 17)
    top = peristyle(steps(pen, side + 3, side + 3, 2), side, side, height)
    roof(top, side, side, pitch=.3 if grand else .5, hipped=True)
    if grand:
        lantern = peristyle(top.up(12), 26, 26, 10)
        roof(lantern, 26, 26, GILT, pitch=.6, hipped=True)
        finial(lantern.up(15), 1.3)
    for spot in ((-36, 42), (42, -36)):
        tripod(pen.at(*spot), GILT)


def gymnasium(pen, grand):
    yard(pen, colour=SAND)
    portico(pen.at(0, -34), *((88, 19, 19) if grand else (60, 17, 14)))
    if grand:
        portico(pen.at(-34, 11), 19, 66, 19)
    for y in (22, 29, 36, 43):
        pen.floor.line([(-20 if grand else -40, y, 0), (42, y, 0)], LIGHT_CLAY, 1.1)
    pen.floor.face([(x + 4, y, 0) for x, y, _ in ring(14)], CLAY_COURT)
    if grand:
        statue(pen.at(34, -8).scaled(.55), BRONZE, WARRIOR)
    else:
        olive(pen.at(-34, 0))
    for spot in ((2, 3), (7, -2), (0, 26), (22, 33), (10, 40)):
        athlete(pen.at(*spot))


def academy(pen, grand):
    yard(pen, colour=LAWN)
    pen.floor.line([(-44, 12, 0), (44, 12, 0)], SAND, 9, stroke_linecap='butt')
    oak(pen.at(-34, -34))
    if grand:
        portico(pen.at(12, -32), 60, 19, 15, storeys=2)
        tholos(pen.at(-24, 16), 16, 21, AZURE)
        statue(pen.at(34, 4).scaled(.55))
    else:
        portico(pen.at(12, -28), 46, 17, 15)
        olive(pen.at(-32, 24))
    crowd(pen.at(10, 16), 4 + grand, (SCROLL, ''))
    olive(pen.at(36, 36).scaled(.85))


def agoge(pen, grand):
    yard(pen, colour=CLAY_COURT)
    if grand:
        architecture.tower(pen.at(-33, -33), 20, 42)
        room(pen.at(11, -33), 64, 20, 27)
        portico(pen.at(-34, 11), 18, 62, 15)
    else:
        hut(pen.at(-10, -30), 52, 22)
        fence(pen, (-42, -14), (-42, 42))
    rows(pen.at(16, -10), target, 3, gap=16)
    ranks(pen.at(12, 22).scaled(.85), 4 + grand, 2 + grand, lambda spot: athlete(spot, SPEAR), 12)
    banner(pen.at(42, 4))


def gerousia(pen, grand):
    plot(pen, grand)
    tholos(pen.at(-4, -4), *((31, 28) if grand else (20, 19)))
    if grand:
        for spot in ((-32, 37), (37, -32)):
            statue(pen.at(*spot).scaled(.55), BRONZE, WARRIOR, armed=True)
    crowd(pen.at(32, 32), 4, (STAFF,))
