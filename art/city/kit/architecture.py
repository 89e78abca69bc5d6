"""Rooms, temples, porticoes and towers: what the buildings are put together from."""

from itertools import pairwise
from math import dist

from svg import disc, lerp, oval, spread, stroke

from .colours import (BARK, CELLA, CLAY, DARK, GILT, IVORY, MARBLE, PLANK, PLASTERS, SAND, SHADE, STONE, THATCH, TIMBER,
                      UMBER, WINE)
from .geometry import back_to_front, corners, ring
from .solids import band, box, column, drum, left_wall, masonry, panel, right_wall, roof, steps

STOREY = 13
BAY = 9.5


def plastered(pen, width, depth, height, colour=None):
    """Four walls with a painted foot, a door and a row of windows for each storey."""
    top = box(pen, width, depth, height, colour or pen.rng.choice(PLASTERS))
    band(pen, width, depth, 1.6, pen.rng.choice((WINE, CLAY, UMBER)), 3.2, opacity=.5)
    band(pen, width, depth, height - 2.2, SHADE, 4, opacity=.2)
    for wall, length in ((left_wall(pen, depth), width), (right_wall(pen, width), depth)):
        bays = spread(-length / 2 + 5, length / 2 - 5, 10)
        door = bays[(len(bays) - 1) // 2] if length == max(width, depth) else None
        for storey in range(max(1, int(height // STOREY))):
            for x in bays:
                if storey == 0 and x == door:
                    panel(wall.at(x, 0), 5.5, 9.5, pen.rng.choice((DARK, pen.style.accent, WINE)))
                else:
                    panel(wall.at(x, 0, 6 + storey * (STOREY - 1)), 2.8, 3.8)
    return top


def room(pen, width, depth, height, tiles=None, hipped=False, colour=None):
    roof(plastered(pen, width, depth, height, colour), width, depth, tiles, hipped=hipped)


def hut(pen, width=30, depth=21):
    roof(plastered(pen, width, depth, 14), width, depth, THATCH, pitch=.72, hipped=True)


def posts(pen, width, depth, height):
    for x in spread(-width / 2, width / 2, 14):
        for y in (-depth / 2, depth / 2):
            pen.line([(x, y, 0), (x, y, height)], BARK, 1.9)
    return pen.up(height)


def shed(pen, width, depth, height=16, tiles=THATCH):
    """A roof on posts, boarded at the back."""
    panel(pen.at(0, -depth / 2), width, height, UMBER)
    panel(pen.at(-width / 2, 0).turned(), depth, height, UMBER)
    roof(posts(pen, width, depth, height), width, depth, tiles, pitch=.36, gable=PLANK)


def awning(pen, width, depth, height, colour):
    """Striped cloth that slopes down towards +y."""
    y = depth / 2
    for x in (-width / 2, width / 2):
        pen.line([(x, y, 0), (x, y, height)], DARK)
    for stripe, (a, b) in enumerate(pairwise(spread(-width / 2, width / 2, 4.4))):
        cloth = MARBLE if stripe % 2 else colour
        pen.face([(a, -y, height + 5), (b, -y, height + 5), (b, y, height), (a, y, height)], cloth, .1)
        panel(pen.at((a + b) / 2, y, height - 2.5), b - a, 2.5, cloth)
    pen.solid(corners(width, depth, height))


def colonnade(pen, width, depth, height, radius=2.5):
    """Columns along the two sides in view."""
    bay = BAY * radius / 2.5
    for y in spread(-depth / 2, depth / 2, bay):
        column(pen.at(width / 2, y), height, radius)
    for x in spread(-width / 2, width / 2, bay):
        column(pen.at(x, depth / 2), height, radius)


def peristyle(pen, width, depth, height, wall=CELLA):
    """One storey of columns round a dark wall, under a painted frieze."""
    box(pen.at(-1.5, -1.5), width - 11, depth - 11, height, wall)
    colonnade(pen, width - 4, depth - 4, height, radius=max(2, height / 12.5))
    frieze = 3 + height / 8
    top = box(pen.up(height), width, depth, frieze, MARBLE)
    band(pen, width, depth, height + frieze * .45, WINE, frieze * .36)
    band(pen, width, depth, height + frieze * .45, pen.style.accent, frieze * .36, stroke_dasharray='3 4')
    return top


def finial(pen, size=1):
    pen.scaled(size).flat(oval(0, -3, 1.9, 3.3, GILT, stroke=UMBER, stroke_width=.5))


def pediment(pen, width, depth, tiles=None):
    """A temple's roof, with gilt figures in its gable."""
    span = min(width, depth)
    foot, other_foot, apex = roof(pen, width, depth, tiles, pitch=.25, gable=pen.style.accent)
    for share in spread(.24, .76, 5.5 / span):
        stature = span * (.15 - abs(share - .5) * .42)
        pen.at(*lerp(foot, other_foot, share)).flat(stroke(f'M0-2v{-stature:.1f}', GILT, 2.3))
    pen.line([foot, other_foot, apex, foot], MARBLE, 2.2)
    for point in (foot, other_foot, apex):
        finial(pen.at(*point), .6 + span / 90)


def temple(pen, width, depth, height, tiles=None, base=2, wall=CELLA):
    pediment(peristyle(steps(pen, width + 3, depth + 3, base), width, depth, height, wall), width, depth, tiles)


def portico(pen, width, depth, height=17, tiles=None, storeys=1):
    top = steps(pen, width + 2, depth + 2, 1)
    for _ in range(storeys):
        top = peristyle(top, width, depth, height)
    roof(top, width, depth, tiles)


def round_colonnade(pen, radius, height, wall=CELLA):
    drum(pen, radius - 7, height, wall)
    for point in back_to_front(ring(radius - 2, sides=int(radius * .62))):
        if sum(point) > -radius * .7:
            column(pen.at(*point), height, max(2, height / 13))
    top = drum(pen.up(height), radius, 1.5, MARBLE)
    return drum(drum(top, radius, 2, pen.style.accent), radius, 2.5, MARBLE)


def tholos(pen, radius, height, tiles=None, wall=CELLA):
    base = drum(drum(pen, radius + 5, 2.6, IVORY), radius + 2, 2.6, IVORY)
    top = round_colonnade(base, radius, height, wall)
    apex = drum(top, radius + 2, radius * .72, tiles or pen.style.tiles[0], top_radius=1, ribs=.25)
    apex.flat(disc(0, -2, 1.5 + radius / 16, GILT, stroke=UMBER, stroke_width=.5))


def crenellate(pen, width, depth, colour=STONE):
    for y in spread(-depth / 2 + 2, depth / 2 - 2, 8):
        box(pen.at(width / 2 - 1, y), 2, 4, 4, colour)
    for x in spread(-width / 2 + 2, width / 2 - 2, 8):
        box(pen.at(x, depth / 2 - 1), 4, 2, 4, colour)


def tower(pen, side, height, colour=STONE, tiles=None):
    top = masonry(pen, side, side, height, colour)
    for wall in (left_wall(pen, side), right_wall(pen, side)):
        panel(wall.up(height - 13), 3, 7)
    roof(top, side, side, tiles, pitch=.5, hipped=True)


def fence(pen, *path):
    for a, b in pairwise(path):
        for share in spread(0, 1, 9 / dist(a, b)):
            x, y = lerp(a, b, share)
            pen.line([(x, y, 0), (x, y, 7)], BARK, 1.4)
        for z in (2.6, 5.6):
            pen.line([(*a, z), (*b, z)], TIMBER, 1.1)


def stairs(pen, width, length, height, colour=MARBLE):
    """A flight that climbs from the pen towards -y."""
    count = round(height / 4.2)
    for step in range(count, 0, -1):
        tread, z = pen.at(0, -length * (step - .5) / count), height * step / count
        box(tread.at(-width / 2 - 1.5, 0), 3, length / count, z + 3, STONE)
        box(tread, width, length / count, z, colour)
        box(tread.at(width / 2 + 1.5, 0), 3, length / count, z + 3, STONE)
        panel(right_wall(tread, width + 6), length / count + .8, z + 2, SAND)
        for course in range(6, int(z), 6):
            tread.line([(width / 2 + 3, side * length / count / 2, course) for side in (-1, 1)], UMBER, .6, opacity=.4)
