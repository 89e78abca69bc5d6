"""Things the painters set among their figures, standing on y = 0 unless said otherwise."""

from palette import GOLD, INK, IVORY, WINE
from svg import disc, oval, place, polygon, rect, shape, stroke

from .body import GROUND, incise

EDGE = dict(stroke=GROUND, stroke_width=1.4)


def leaf(length=22, colour=INK):
    return shape(f'M0 0Q{-length * .28} {-length * .5} 0 {-length}Q{length * .28} {-length * .5} 0 0', colour)


def sprig(length, colour=INK, berries=WINE):
    """A straight olive or laurel twig pointing up, leaves in pairs."""
    leaves = [place(0, -t, leaf(20, colour), turn=side * 38) for t in range(14, int(length), 15) for side in (-1, 1)]
    return [stroke(f'M0 0V{-length}', colour, 2.6), leaves, place(0, -length, leaf(20, colour)),
            disc(6, -length * .6, 3.4, berries) if berries else '']


def olive_tree(height=250):
    trunk = shape(f'M-22 0C-6-30-18-{height * .35}-6-{height * .45}h14C4-{height * .3} 4-30 22 0Z', INK)
    boughs = [place(0, -height * .42, sprig(height * length, INK), turn=angle)
              for angle, length in ((-46, .38), (-22, .55), (0, .62), (22, .55), (46, .38))]
    return [trunk, boughs]


def altar(fire=True):
    """A block with a cornice and volutes; a fire burns on it."""
    flames = [shape('M-26-96C-30-120-10-124-12-150C2-132 12-124 6-112C16-118 18-132 14-140C30-122 30-106 24-96Z', WINE,
                    stroke=INK, stroke_width=1.4),
              shape('M-10-96C-12-110 0-114 2-128C10-116 12-106 8-96Z', GOLD)] if fire else []
    return [flames, rect(-40, -96, 80, 12, INK, **EDGE), rect(-32, -84, 64, 72, INK, **EDGE), rect(-42, -12, 84, 12, INK, **EDGE),
            [disc(x, -90, 6, INK, **EDGE) for x in (-38, 38)], stroke('M-24-64h48M-24-34h48', IVORY, 1.6, stroke_dasharray='3 5')]


def column(height=240, broken=False):
    """Doric; broken off and leaning, for a fallen city."""
    top = -height * (.62 if broken else 1)
    shaft = f'M-16 -12L-13 {top + 20}H13L16-12Z' if not broken else f'M-16-12L-13 {top + 8}L-2 {top - 10}L6 {top + 4}L13 {top}L16-12Z'
    parts = [rect(-26, -12, 52, 12, INK, **EDGE), shape(shaft, INK, **EDGE),
             incise(''.join(f'M{x} -14V{top + 22}' for x in (-7, 0, 7)))]
    if not broken:
        parts += [shape(f'M-16 {top + 20}Q-24 {top + 12} -26 {top + 8}H26Q24 {top + 12} 16 {top + 20}Z', INK, **EDGE),
                  rect(-28, top, 56, 9, INK, **EDGE)]
    return parts


def amphora(height=90, colour=INK, band=WINE):
    k = height / 90
    body = shape('M-9-90h18l-2 12q28 10 26 40q-2 24-16 34l-4 4h-14l-4-4q-14-10-16-34q-2-30 26-40z', colour, **EDGE)
    handles = stroke('M-10-80q-18 0-16 22M10-80q18 0 16 22', colour, 4)
    return place(0, 0, [handles, body, rect(-19, -52, 38, 7, band), incise('M-14-30h28M-12-22h24')], k)


def tripod(height=150):
    return [oval(0, -height, 46, 10, INK, **EDGE), shape(f'M-46 {-height}Q-42 {-height + 46} 0 {-height + 50}Q42 {-height + 46} 46 {-height}Z', INK, **EDGE),
            stroke(f'M-34 {-height + 30}L-46 0M34 {-height + 30}L46 0M0 {-height + 50}V0', INK, 5),
            [disc(x, -height - 16, 10, 'none', stroke=INK, stroke_width=4) for x in (-28, 0, 28)]]


def wreath(radius=22, colour=IVORY):
    """Held or hung: a laurel ring open at the top."""
    leaves = [place(0, 0, place(0, -radius, leaf(13, colour), turn=90 + side * 20), turn=angle)
              for angle in range(30, 331, 25) for side in (-1, 1)]
    return [disc(0, 0, radius, 'none', stroke=colour, stroke_width=2), leaves]


def scales(width=90):
    pans = [place(x, 46, [stroke(f'M0-40L-14 0M0-40L14 0', INK, 1.2), shape('M-18 0H18Q14 10 0 10Q-14 10-18 0Z', INK)])
            for x in (-width / 2, width / 2)]
    return [stroke(f'M0-14V6M{-width / 2} 6H{width / 2}', INK, 4), disc(0, -16, 5, INK), pans]


def throne(seat=72):
    """Stands under a seated figure whose hip is at (0, -seat)."""
    return [shape(f'M-34 {-seat - 96}Q-46 {-seat - 100}-44 {-seat - 86}L-38 {-seat + 6}H-26L-28 {-seat - 80}Z', INK, **EDGE),
            rect(-40, -seat + 2, 74, 10, INK, **EDGE), stroke(f'M-32 {-seat + 10}L-36 0M28 {-seat + 10}L32 0', INK, 6),
            shape('M26-10l10 10h-10z', INK), incise(f'M-36 {-seat + 7}h66')]


def trophy():
    """Arms of the beaten hung on a post: helmet, corselet, shield and spear."""
    return [stroke('M0 0V-200M-50-160L50-176', INK, 6), shape('M-26-172H26L22-108Q0-100-22-108Z', INK, **EDGE),
            incise('M-20-150q20 8 40 0M0-168v58'), shape('M-16-200C-18-226 18-226 16-200L18-184H6V-196H-6V-184H-18Z', INK, **EDGE),
            place(30, -120, [disc(0, 0, 34, INK, **EDGE), disc(0, 0, 27, WINE), disc(0, 0, 8, INK)]),
            shape('M-40-126L-74-156', 'none', stroke=INK, stroke_width=3)]


def city_wall(width=300, height=170, gate=True, broken=False):
    """Squared blocks with battlements; the gate in the middle. Broken walls lose a bite from the top."""
    rows = [stroke(f'M0 {-y}H{width}', GROUND, 1.4) for y in range(24, height, 24)]
    joints = [stroke(f'M{x + (row % 2) * 20} {-row * 24 - 24}v24', GROUND, 1.2)
              for row in range(height // 24) for x in range(20, width, 40)]
    merlons = [rect(x, -height - 18, 20, 20, INK) for x in range(0, width, 32)]
    parts = [rect(0, -height, width, height, INK), rows, joints, merlons]
    if gate:
        parts += [shape(f'M{width / 2 - 30} 0V-70a30 30 0 0 1 60 0V0Z', WINE if not broken else GROUND, stroke=GROUND, stroke_width=2)]
    if broken:
        parts += [polygon([(width * .55, -height - 20), (width * .6, -height * .55), (width * .72, -height * .7),
                           (width * .8, -height * .4), (width * .9, -height * .75), (width + 1, -height - 20)], GROUND)]
    return parts


def flames(size=1):
    return place(0, 0, [shape('M-40 0C-60-40-20-50-30-100C0-70 10-60 4-40C20-60 30-80 20-120C60-80 60-30 40 0Z', WINE,
                              stroke=INK, stroke_width=1.6),
                        shape('M-16 0C-26-22-4-30-8-58C8-40 16-30 12 0Z', GOLD)], size)


def banner(device, height=300):
    """A standard: cloth hung from a crossbar, its device in white."""
    return [stroke(f'M0 0V{-height}M-36 {-height + 20}H36', INK, 5), disc(0, -height - 6, 7, GOLD, stroke=INK, stroke_width=2),
            shape(f'M-34 {-height + 22}H34V{-height + 110}L0 {-height + 94}L-34 {-height + 110}Z', WINE, stroke=INK, stroke_width=2),
            place(0, -height + 60, device)]


def ship(length=420):
    """A warship under sail, its ram forward and an eye on the bow; the sea is the ground line."""
    k = length / 420
    hull = shape('M-210-20Q-200-60-226-96Q-196-70-170-46H160L214-50L232-34L200-30L190 0H-180Z', INK, **EDGE)
    oars = [stroke(f'M{x}-14l-14 26', INK, 2.6) for x in range(-150, 170, 22)]
    sail = [stroke('M0-46V-230M-100-220H100', INK, 4), shape('M-96-218H96L90-90H-90Z', IVORY, stroke=INK, stroke_width=2),
            stroke(''.join(f'M{x}-218V-90' for x in range(-70, 90, 28)), INK, 1.2)]
    return place(0, 0, [sail, oars, hull, disc(180, -38, 5, IVORY), incise('M-170-34H170')], k)


def stones(count=3):
    return [rect(-30 + 22 * i, -26 * (1 + i % 2), 50, 26, IVORY, stroke=INK, stroke_width=2) for i in range(count)]


def lyre():
    """A tortoise-shell lyre held by its arm, strings towards the viewer."""
    return [stroke('M-14 0C-30-20-20-44-12-56M14 0C30-20 20-44 12-56M-16-50H16', INK, 3.4),
            oval(0, 4, 18, 11, INK, **EDGE), stroke('M-6 0V-50M0 2V-50M6 0V-50', IVORY, 1)]
