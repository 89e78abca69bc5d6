"""Kit space: x runs down to the right, y down to the left and z up, in design pixels of a 2:1 isometric view."""

import random
from functools import cache
from itertools import pairwise
from math import cos, floor, sin, tau


def project(x, y, z=0):
    return x - y, (x + y) / 2 - z


def unproject(across, down):
    return down + across / 2, down - across / 2


def corners(width, depth, z=0):
    """Back, right, front and left corner of a rectangle round the origin."""
    x, y = width / 2, depth / 2
    return [(-x, -y, z), (x, -y, z), (x, y, z), (-x, y, z)]


def polar(radius, angle, z=0):
    return radius * cos(angle), radius * sin(angle), z


def ring(radius, z=0, sides=24):
    return [polar(radius, i * tau / sides, z) for i in range(sides)]


def edges(loop):
    return pairwise([*loop, loop[0]])


def back_to_front(points):
    return sorted(points, key=lambda point: point[0] + point[1])


@cache
def _lattice(i, j):
    return random.Random(i * 7919 + j * 104729).random()


def noise(x, y):
    """Smooth value noise between 0 and 1, with features about one unit wide."""
    i, j = floor(x), floor(y)
    u, v = (t * t * (3 - 2 * t) for t in (x - i, y - j))
    upper, lower = (_lattice(i, row) * (1 - u) + _lattice(i + 1, row) * u for row in (j, j + 1))
    return upper * (1 - v) + lower * v
