"""People, their statues and their animals."""

from itertools import product

from svg import disc, mix, oval, place, shape, stroke

from .colours import BARK, BRONZE, CLAY, DARK, GILT, IVORY, LIGHT_CLAY, MARBLE, RED, SHADE, STONE, THATCH, TIMBER, UMBER
from .geometry import back_to_front, ring
from .solids import box, steps

OUTLINE = dict(stroke=DARK, stroke_width=.45)

# What a figure holds, drawn over it.
JAR = oval(3, -14, 2.1, 2.9, CLAY, **OUTLINE) + stroke('M2-17.3h2', DARK, 1)
SACK = oval(2.6, -12, 3.4, 2.4, IVORY, **OUTLINE)
SHEAF = shape('M2-5l-.5-9 5.5 1.5z', THATCH, **OUTLINE)
HOE = stroke('M-1-8l8 6', BARK, .9) + stroke('M7.5-3l-1.5 3', SHADE, 1.4)
AXE = stroke('M2-8l4-8', BARK, 1) + stroke('M4.5-16l3.5 1.5', SHADE, 2)
STAFF = stroke('M4.2 0v-16', BARK, .9)
SCROLL = stroke('M1-8l4.5-1.5', DARK, 2.6) + stroke('M1-8l4.5-1.5', IVORY, 1.8)
OAR = stroke('M4 0l1.5-14', TIMBER, 1) + stroke('M5.5-14l.5-5', TIMBER, 2.4)
SPEAR = stroke('M4 0v-22', DARK, .8)
PANOPLY = (SPEAR + disc(0, -12.4, 2.3, GILT, **OUTLINE) + stroke('M-2-15.2q2.5-2 5 1', RED, 1.7)
           + disc(-1.5, -6.4, 3.8, GILT, stroke=DARK, stroke_width=.6) + disc(-1.5, -6.4, 1.5, RED))


def figure(pen, holding='', tunic=None):
    tunic = tunic or pen.rng.choice(pen.style.tunics)
    hem = pen.rng.choice((-4, -4, -1.5)) if tunic != LIGHT_CLAY else -5
    pen.flat(stroke('M-1-4l-.5 4M1-4l.7 4', '#7A4A2C', 1.2), stroke('M-2-9.4l-1.6 3.8M2-9.4l1.8 3', '#B87440', 1.1),
             shape(f'M-2-10.3h4L2.8 {hem}H-2.8z', tunic, **OUTLINE),
             shape(f'M.7-10.3H2L2.8 {hem}H1z', SHADE, opacity=.25),
             disc(0, -12.5, 2.1, DARK), disc(-.4, -11.9, 1.6, LIGHT_CLAY), holding, flip=pen.rng.random() < .4)
    pen.solid(ring(1.6, 0, 4) + ring(1.4, 12, 4))


def athlete(pen, holding=''):
    figure(pen, holding, LIGHT_CLAY)


def hoplite(pen):
    figure(pen, PANOPLY, RED)


def ranks(pen, files, rows, draw=hoplite, gap=10):
    for file, row in product(range(files), range(rows)):
        draw(pen.at((file - (files - 1) / 2) * gap, (row - (rows - 1) / 2) * gap))


def crowd(pen, count, holding=('',)):
    """People standing loosely together, none on another's toes."""
    spots = [(*(step * 7.5 * index ** .5 + pen.rng.uniform(-1.5, 1.5) for step in direction[:2]), 0)
             for index, direction in enumerate((ring(1, sides=13) * count * 5)[::5][:count])]
    for spot in back_to_front(spots):
        figure(pen.at(*spot), pen.rng.choice(holding))


ROBED = ('M-6.5 0L-5-15L-4.2-23L-6.5-31Q-4-33.5-1.6-34V-36H1.6V-34Q4-33.5 6.5-31L4.2-23L5.5-13L7 0Q0 2-6.5 0'
         'M-6-31L-11-26L-13-31L-14.5-30.5L-12-22.5L-4.5-27M6-31L9-21L7-20.5L4-27')
WARRIOR = ('M-7 0L-5-9L-4.2-16H-5.5L-3.8-23L-7-31Q-4-33.5-1.6-34V-36H1.6V-34Q4-33.5 7-31L3.8-23L5.5-16H4.4L5-9L7 0H2.8'
           'L1.6-9L0-15L-1.8-9L-3 0ZM-6-31L-11-27L-12.5-32L-14.5-31.5L-12.5-23.5L-4.5-27')


def effigy(pen, colour=MARBLE, body=ROBED, armed=False):
    """A sculpted figure, about 42 high."""
    dark, light = mix(colour, DARK, .45), mix(colour, MARBLE, .55)
    edge = dict(stroke=mix(colour, DARK, .7), stroke_width=.6)
    folds = 'M-2.5-21l-1 20M.5-21l.5 21M3-21l1.6 20M-4-23h8M5-31q-3 6-9 7' if body == ROBED else 'M-4-23h8M0-31v8'
    pen.flat(shape(body, colour, **edge), stroke(folds, dark, .7), stroke('M-4-30l1.3 6M-3.6-19l-1.3 14', light, 1),
             oval(0, -38, 2.9, 3.4, colour, **edge), stroke('M-1-41q4-.5 3.6 4', dark, 1.4))
    if armed:
        pen.flat(stroke('M-13.5 0v-50', dark, 1.1), shape('M-13.5-56l1.7 6h-3.4z', light, **edge),
                 stroke('M-2.6-42q5-3 7 4.5', RED, 3),
                 place(7, -9 if body == ROBED else -23, [oval(0, 0, 6.2, 8, colour, **edge), oval(0, 0, 4, 5.4, dark),
                                                         oval(0, 0, 1.8, 2.4, light)]))
    pen.solid(ring(4.5, 0, 6) + ring(3, 42, 6))


def statue(pen, colour=MARBLE, body=ROBED, armed=False):
    effigy(box(steps(pen, 16, 16, 2, STONE), 12, 12, 9, MARBLE), colour, body, armed)


def horse(pen, coat=None):
    coat = coat or pen.rng.choice((UMBER, BRONZE, MARBLE, BARK))
    pen.flat(stroke('M-5-7l-1 7M-3-7l.6 7M4-7l-.6 7M6-7l1 7M7-10q3 1 2.5 6', mix(coat, DARK, .55), 1.2),
             shape('M-6-7Q0-5 6-6.5Q9-10 5-11.5H-2L-6-17L-11-13L-10-11.5L-7.5-12.5Z', coat, **OUTLINE),
             stroke('M-6-17l4 5', DARK, 1.3), flip=pen.rng.random() < .5)
    pen.solid([(-4, 4, 0), (4, -4, 0), (4, -4, 10), (-4, 4, 12), (2, 2, 0)])


def ox(pen):
    coat = pen.rng.choice((IVORY, TIMBER))
    pen.flat(stroke('M-4-4v4M-2-4v4M4-4v4M6-4v4', DARK, 1.3), oval(1, -6.5, 7, 3.8, coat, **OUTLINE),
             oval(-7, -7, 2.4, 2.8, coat, **OUTLINE), stroke('M-10-12q3 4 6 0', MARBLE, 1))
    pen.solid(ring(4, 0, 4) + ring(4, 9, 4))


def sheep(pen):
    pen.flat(stroke('M-2.5 0v-3M2.5 0v-3', DARK, 1), oval(0, -4.6, 4.6, 3.1, MARBLE, stroke=STONE, stroke_width=.6),
             disc(-4.6, -5.6, 1.7, DARK), flip=pen.rng.random() < .4)
    pen.solid(ring(2.5, 0, 4) + ring(2.5, 6, 4))
