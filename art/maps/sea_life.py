"""The ships and creatures that enliven the seas. Each is drawn about the origin."""

from functools import partial
from typing import Callable, NamedTuple

from icons import icon
from interface.motifs import clipped
from jobs import picture
from palette import CLAY, GOLD, INK, IVORY, LIGHT_CLAY, PARCHMENT, SHOAL, WINE
from svg import disc, oval, place, rect, shape, spread, stroke

from .chart import Window

HALO = '#12323F'


class Creature(NamedTuple):
    draw: Callable
    width: int
    height: int
    motion: str

    def window(self, x, y):
        return Window(x - self.width // 2, y - self.height // 2, self.width, self.height)


def inked(path_data, colour):
    return shape(path_data, colour, stroke=INK, stroke_width=1)


def rigging(stripe):
    sail = 'M-17-24Q0-27 17-24Q23-10 17 3Q1-2-15 3Q-10-10-17-24Z'
    stripes = [stroke(f'M{x}-27q7 15 1 31', stripe, 3.6) for x in (-10, -1, 8)]
    return [stroke('M0-29L-29 9M0-29L29 11', PARCHMENT, .6), rect(-1, -30, 2, 42, LIGHT_CLAY), inked(sail, IVORY),
            clipped('sail', shape(sail, INK), stripes), stroke('M-20-23.5Q0-28 20-23.5', GOLD, 1.8)]


def wake(length):
    return stroke(f'M{-length / 2} 23' + 'q3 3 6 0' * (length // 6), SHOAL, 1.3)


def galley():
    hull = 'M-31-7C-41-8-43 4-35 13Q-29 20-18 20H42L41 16L34 14Q33 7 37 1L33 0Q31 9 24 10H-24C-35 9-39-2-31-7Z'
    oars = [stroke(f'M{x:.1f} 15l-6 11', IVORY, 1) for x in spread(-18, 22, 4.4)]
    shields = [disc(x, 10, 2.3, GOLD, stroke=INK, stroke_width=.6) for x in spread(-20, 20, 5.6)]
    return [wake(78), rigging(WINE), inked(hull, CLAY), stroke('M-28 15H24', WINE, 2), shields, oars,
            oval(29.5, 14.5, 2.6, 1.6, IVORY), disc(30, 14.5, 1, INK)]


def merchantman():
    hull = 'M-25-3C-33-5-35 6-28 14Q-23 22-12 22H14Q28 20 32 3L28 4Q25 10 18 10H-18C-28 9-30 1-25-3Z'
    cargo = [icon('amphora', x, 6, 11, PARCHMENT) for x in (-15, -8, 8, 15)]
    return place(0, 0, [wake(60), rigging(CLAY), cargo, inked(hull, LIGHT_CLAY), stroke('M-26 14H26', WINE, 2),
                        stroke('M-20 8l-10 16', IVORY, 1.6)], .85)


def beast(name, size, colour):
    return [icon(name, 0, 0, size, HALO, stroke=HALO, stroke_width=1500 / size), icon(name, 0, 0, size, colour)]


def swimmer(name, size, colour, motion):
    return Creature(partial(beast, name, size, colour), size + 6, size + 6, motion)


CREATURES = {
    'galley': Creature(galley, 90, 64, 'bob'),
    'merchantman': Creature(merchantman, 64, 56, 'bob'),
    'dolphin': swimmer('dolphin', 62, PARCHMENT, 'leap'),
    'calf': swimmer('dolphin', 42, PARCHMENT, 'leap'),
    'octopus': swimmer('octopus', 66, LIGHT_CLAY, 'sway'),
    'whale': swimmer('sperm-whale', 72, PARCHMENT, 'bob'),
    'fish': swimmer('double-fish', 38, PARCHMENT, 'sway'),
}


def picture_name(name):
    return f'maps/sea_life/{name}'


def centred(creature):
    return place(creature.width / 2, creature.height / 2, creature.draw())


def jobs():
    for name, creature in CREATURES.items():
        yield picture(picture_name(name), creature.width, creature.height, centred, creature)
