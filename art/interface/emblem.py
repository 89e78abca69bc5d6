"""The game's own shield: the halcyon above a calmed sea, in black-figure."""

from functools import partial

import svg
from jobs import Job
from palette import CLAY, INK, IVORY, LIGHT_CLAY, WINE
from svg import disc, lerp, mix, place, rect, shape, stroke

from .banners import FIELD_RADIUS, SIZE, shield
from .motifs import centred_picture, clipped, leaf, ring, star, wave

GROUND = mix(CLAY, LIGHT_CLAY, .45)
SEA_LEVEL = 80
# The sizes at which desktops look for a launcher's icon, beside the scalable one.
LAUNCHER_SIZES = (48, 64, 128, 256, 512)

BODY = ('M33-54C27-68 8-73-6-66C-14-62-19-55-24-48L-19-47L-24-40L-20-39C-36-26-46-2-53 22L-69 54Q-62 60-52 59'
        'L-35 34C-10 42 20 26 26-4C28-16 27-26 34-36Z')
BEAK = 'M31-56C52-51 72-43 90-32C70-32 50-33 31-36Z'
BREAST = 'M22-24C27 4 12 30-14 33Q-24 34-33 31L-6-20Q8-18 22-24Z'
WING = 'M-16-31C0-30 7-16 2-2C-5 18-32 34-58 39C-48 16-38-22-16-31Z'
SHOULDER = 'M-16-27C-3-26 3-16-1-5C-10 0-24-2-33-9C-29-18-23-24-16-27Z'


def incision(path_data, width=1.1):
    """A line scratched through the glaze, down to the clay."""
    return stroke(path_data, GROUND, width)


def wing():
    quills = [incision('M{} {}Q{} {} {} {}'.format(*lerp((-37, 7), (-7, 11), t), *lerp((-43, 20), (-20, 25), t),
                                                   *lerp((-54, 35), (-41, 33), t)))
              for t in (0, .25, .5, .75, 1)]
    coverts = [place(*lerp((-34, -3), (-5, 3), i / 4), incision('M-3.2-3V3a3.2 4 0 0 0 6.4 0V-3'), turn=24)
               for i in range(5)]
    spots = [disc(x, y, 1.3, IVORY) for x, y in ((-17, -21), (-9, -19), (-23, -14), (-15, -13), (-7, -11))]
    return [shape(WING, INK), clipped('wing', shape(WING, INK), [quills, coverts]), incision(WING, 1.4),
            shape(SHOULDER, WINE, stroke=GROUND, stroke_width=1.1), spots]


def head():
    crown = [disc(x, y, 1.1, IVORY) for x, y in ((22, -59), (16, -63), (9, -65), (2, -64), (-4, -61), (-10, -56),
                                                 (10, -59), (3, -58), (-3, -55), (-14, -51))]
    return [shape(BEAK, INK), incision('M27-43Q56-41 82-34'), incision('M33-53Q30-48 31-44'), crown,
            shape('M16-50C8-52 0-50-5-46L-3-39C4-39 12-41 18-44Z', WINE),
            shape('M-5-46C-10-44-14-41-17-37C-12-35-7-36-3-39Z', IVORY),
            shape('M31-37C26-32 25-29 24-26Q17-24 11-26C16-32 23-36 31-37Z', IVORY),
            disc(19, -49, 5.2, IVORY), disc(19.6, -49, 3.3, INK)]


def kingfisher():
    down = [place(x, y, incision('M-2.4 0q2.4 4 4.8 0', .9), turn=20)
            for x, y in ((11, -13), (18, -12), (9, -3), (16, -2), (5, 7), (12, 8), (-2, 16), (5, 17), (-5, 25))]
    legs = [stroke(f'M{x} 30l3 15m-5 4q5-7 10 0', INK, 2.8) for x in (-12, 1)]
    return [legs, shape(BODY, INK, stroke=GROUND, stroke_width=1.2), shape(BREAST, WINE), down,
            incision('M-51 38L-62 54M-45 38L-56 55'), wing(), head()]


def olive_branch():
    leaves = [place(x, y, leaf(23, INK), turn=heading + splay)
              for x, y, heading in ((24, 44, 76), (40, 38, 62), (54, 29, 50), (65, 17, 36)) for splay in (-34, 34)]
    bough = stroke('M-104 38C-70 46-50 50-20 49C10 49 50 43 71 7', INK, 3)
    return [bough, leaves, place(71, 7, leaf(23, INK), turn=28)]


def sea():
    return [[place(x, SEA_LEVEL, wave(24, INK)) for x in range(-72, 73, 24)],
            rect(-FIELD_RADIUS, SEA_LEVEL, 2 * FIELD_RADIUS, FIELD_RADIUS, INK),
            [disc(x, SEA_LEVEL + 8, 1.6, IVORY) for x in range(-40, 41, 10)]]


def emblem():
    sun = [star(17, 6, 12, WINE, WINE), disc(0, 0, 6.5, WINE, stroke=GROUND, stroke_width=1.2)]
    return shield(GROUND, [place(-62, -40, sun), place(0, -4, [olive_branch(), kingfisher()]), sea(),
                           ring(FIELD_RADIUS - 5, INK, 1.2)])


def launcher_icon(pixels, path):
    """The shield for the desktop's launcher, drawn at `pixels` a side, or scalable if None."""
    drawing = place(SIZE / 2, SIZE / 2, emblem())
    if pixels:
        svg.save(svg.rasterise(drawing, SIZE, SIZE, scale=pixels / SIZE), path)
    else:
        path.write_text(svg.tag('svg', drawing, xmlns='http://www.w3.org/2000/svg', viewBox=f'0 0 {SIZE} {SIZE}',
                                width=SIZE, height=SIZE, stroke_linejoin='round', stroke_linecap='round'),
                        encoding='utf-8')


def jobs():
    yield centred_picture('ui/emblem', SIZE, emblem)
    # An install moves Launcher/ to the desktop's icon folders.
    for pixels in LAUNCHER_SIZES:
        yield Job([f'Launcher/hicolor/{pixels}x{pixels}/apps/halcyon.png'], partial(launcher_icon, pixels))
    yield Job(['Launcher/hicolor/scalable/apps/halcyon.svg'], partial(launcher_icon, None))
