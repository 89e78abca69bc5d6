"""Boxes, drums, roofs and floors. Each stands centred on its pen; width runs along x and depth along y."""

from itertools import pairwise, product
from math import cos, dist, pi, sin

from svg import lerp, mix, polygon, rect, spread

from .colours import DARK, EARTH, IVORY, MARBLE, PARCHMENT, ROCK, SHADE, UMBER, WINE
from .geometry import corners, edges, ring

PLOT = 92
EAVES = 2
TILE_WIDTH = 4
FLAGSTONE = 11


def box(pen, width, depth, height, colour):
    """Returns a pen on top, as every solid does that can carry another."""
    low, top = corners(width, depth), corners(width, depth, height)
    for face in ([low[3], low[2], top[2], top[3]], [low[2], low[1], top[1], top[2]], top):
        pen.face(face, colour)
    pen.solid(low + top)
    return pen.up(height)


def band(pen, width, depth, z, colour, thickness, **attributes):
    """A stripe round the two walls in view."""
    pen.line(corners(width, depth, z)[1:], colour, thickness, stroke_linecap='butt', **attributes)


def masonry(pen, width, depth, height, colour, course=5):
    """A box of dressed blocks, some of them weathered."""
    top = box(pen, width, depth, height, colour)
    levels = spread(0, height, course)
    for z in levels[1:-1]:
        band(pen, width, depth, z, UMBER, .6, opacity=.3)
    for wall, length in ((left_wall(pen, depth), width), (right_wall(pen, width), depth)):
        for (low, high), (start, end) in product(pairwise(levels), pairwise(spread(-length / 2, length / 2, 8))):
            if pen.rng.random() < .3:
                panel(wall.at((start + end) / 2, 0, low), end - start, high - low, pen.rng.choice((UMBER, MARBLE)),
                      opacity=.2)
    return top


def left_wall(pen, depth):
    """A pen at the foot of a box's sunny wall, with x running along it."""
    return pen.at(0, depth / 2)


def right_wall(pen, width):
    """The same for the wall in shade."""
    return pen.at(width / 2, 0).turned()


def panel(wall, width, height, colour=DARK, **attributes):
    """A door, window or hanging."""
    x = width / 2
    wall.face([(-x, 0, 0), (x, 0, 0), (x, 0, height), (-x, 0, height)], colour, 0, **attributes)


def roundel(wall, radius, colour, edge=.5):
    wall.face([(x, 0, y) for x, y, _ in ring(radius, sides=14)], colour, edge)


def drum(pen, radius, height, colour, top_radius=None, ribs=0):
    """A cylinder, or a cone if the top is narrower."""
    low, top = ring(radius), ring(top_radius or radius, height)
    staves = sorted(zip(edges(low), edges(top)), key=lambda stave: sum(map(sum, stave[0])))
    for (a, b), (d, c) in staves:
        pen.face([a, b, c, d], colour, ribs)
    pen.face(top, colour)
    pen.solid(low + top)
    return pen.up(height)


def dome(pen, radius, height, colour, ribs=.04):
    for low, high in pairwise(spread(0, pi * .47, .3)):
        drum(pen.up(height * sin(low)), radius * cos(low), height * (sin(high) - sin(low)), colour,
             radius * cos(high), ribs)
    return pen.up(height)


def tiled_slope(pen, eave_a, eave_b, ridge_b, ridge_a, colour):
    for a, b in pairwise(spread(0, 1, TILE_WIDTH / dist(eave_a, eave_b))):
        strip = [lerp(eave_a, eave_b, a), lerp(eave_a, eave_b, b), lerp(ridge_a, ridge_b, b), lerp(ridge_a, ridge_b, a)]
        pen.face(strip, mix(colour, pen.rng.choice((DARK, PARCHMENT)), pen.rng.random() * .13), .26)
    for share in (.25, .5, .75):
        pen.line([lerp(eave_a, ridge_a, share), lerp(eave_b, ridge_b, share)], WINE, .5, opacity=.22)
    pen.line([eave_a, eave_b], mix(colour, DARK, .55), 1.2)


def roof(pen, width, depth, colour=None, pitch=.3, hipped=False, gable=IVORY):
    """The ridge follows the longer side. Returns the near gable's two feet and its apex."""
    colour = colour or pen.rng.choice(pen.style.tiles)
    back, right, front, left = eaves = corners(width + 2 * EAVES, depth + 2 * EAVES)
    if depth > width:
        left, right = right, left
    span = min(width, depth)
    far, near = ((*lerp(a, b, .5)[:2], span * pitch) for a, b in ((back, left), (right, front)))
    if hipped:
        inset = span / max(width, depth) / 2
        far, near = lerp(far, near, inset), lerp(near, far, inset)
        tiled_slope(pen, back, left, far, far, colour)
    tiled_slope(pen, back, right, near, far, colour)
    tiled_slope(pen, left, front, near, far, colour)
    if hipped:
        tiled_slope(pen, front, right, near, near, colour)
    else:
        pen.face([front, right, near], gable)
    pen.line([far, near, front] if hipped else [far, near], mix(colour, IVORY, .5), 1.4)
    pen.solid([*eaves, far, near])
    return front, right, near


def column(pen, height, radius=2.5, colour=MARBLE):
    neck = radius * .8
    pen.flat(polygon([(-radius, 0), (0, 1.2), (radius, 0), (neck, -height), (-neck, -height)], colour,
                     stroke=UMBER, stroke_width=.4),
             polygon([(radius * .2, 1), (radius, 0), (neck, -height), (radius * .2, -height)], mix(colour, SHADE, .3)),
             rect(-radius - .8, -height, 2 * radius + 1.6, 2.2, colour, stroke=UMBER, stroke_width=.3))
    pen.solid(corners(3, 3) + corners(3, 3, height))


def steps(pen, width, depth, count, colour=IVORY):
    """A stepped base whose top is `width` by `depth`."""
    for margin in range(5 * (count - 1), -1, -5):
        pen = box(pen, width + margin, depth + margin, 2.6, colour)
    return pen


def yard(pen, width=PLOT, depth=PLOT, colour=EARTH):
    """Trodden ground that fades into the meadow, and into the next yard as a street."""
    pen.floor.face(corners(width + 11, depth + 11), EARTH, 0, filter='url(#haze)')
    pen.plate(corners(width, depth), EARTH)
    if colour != EARTH:
        pen.floor.face(corners(width - 5, depth - 5), colour, .12)
    for _ in range(int(width * depth / 130)):
        x, y = (pen.rng.uniform(-.45, .45) * side for side in (width, depth))
        pen.floor.line([(x, y, 0), (x + 1.2, y - 1.2, 0)], pen.rng.choice((UMBER, IVORY)), .9, opacity=.3)


def flagstones(pen, width, depth, colour=PARCHMENT):
    columns, rows = (pairwise(spread(-side / 2, side / 2, FLAGSTONE)) for side in (width, depth))
    for (x0, x1), (y0, y1) in product(columns, rows):
        tone = mix(colour, pen.rng.choice((MARBLE, ROCK)), pen.rng.random() * .45)
        pen.face([(x0, y0, 0), (x1, y0, 0), (x1, y1, 0), (x0, y1, 0)], tone, .1)


def plot(pen, paved, width=PLOT, depth=PLOT):
    yard(pen, width, depth)
    if paved:
        flagstones(pen.floor, width, depth)
