"""Things the painters set among their figures, standing on y = 0 unless said otherwise."""

from icons import icon
from palette import CLAY, GOLD, INK, IVORY, WINE
from svg import disc, group, mix, oval, place, polygon, rect, shape, spread, stroke, tag

from .body import GROUND, incise

CLAY_DARK = mix(CLAY, INK, .45)
SMOKE = mix(CLAY, INK, .3)
WITHERED = mix(CLAY, INK, .62)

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


def fallen_column(length=200, thickness=30):
    """A shaft lying on the ground, running back from its capital at x = 0 to a jagged break."""
    t = thickness
    shaft = shape(f'M-26 0V{-t}H{-length + 8}L{-length - 4} {-t * .7:.1f}L{-length + 6} {-t * .45:.1f}L{-length - 6} {-t * .2:.1f}'
                  f'L{-length + 2} 0Z', INK, **EDGE)
    flutes = incise(''.join(f'M-30 {-y:.1f}H{-length + 12}' for y in (t * .3, t * .55, t * .8)))
    capital = [shape(f'M-26 {-t}Q-18 {-t - 4}-12 {-t - 8}V0Q-18 0-26 0Z', INK, **EDGE), rect(-12, -t - 14, 12, t + 14, INK, **EDGE)]
    return [shaft, flutes, capital]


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


def scales(width=90, cord=22):
    """A balance hung from the hand that holds its ring at the origin: cord, beam and two pans on their strings."""
    pans = [place(x, cord + 44, [stroke('M0-40L-14 0M0-40L14 0', INK, 1.2), shape('M-18 0H18Q14 10 0 10Q-14 10-18 0Z', INK, **EDGE)])
            for x in (-width / 2, width / 2)]
    return [disc(0, 0, 5, 'none', stroke=INK, stroke_width=2.4), stroke(f'M0 4V{cord + 4}', INK, 2),
            stroke(f'M{-width / 2} {cord + 4}H{width / 2}', INK, 4), disc(0, cord + 4, 4, INK), pans]


def throne(seat=72):
    """Stands under a seated figure whose hip is at (0, -seat)."""
    return [shape(f'M-34 {-seat - 96}Q-46 {-seat - 100}-44 {-seat - 86}L-38 {-seat + 6}H-26L-28 {-seat - 80}Z', INK, **EDGE),
            rect(-40, -seat + 2, 74, 10, INK, **EDGE), stroke(f'M-32 {-seat + 10}L-36 0M28 {-seat + 10}L32 0', INK, 6),
            shape('M26-10l10 10h-10z', INK), incise(f'M-36 {-seat + 7}h66')]


def trophy(device=None, western=False):
    """Arms of the beaten hung on a post: helmet, corselet, shield and spear; the shield bears their device if it is given.
    The far west's are a banded helmet, a mail shirt and the long oval shield."""
    board = ([oval(0, 0, 26, 46, INK, **EDGE), oval(0, 0, 20, 40, WINE), stroke('M0-38V-22M0 22V38', INK, 4)] if western
             else [disc(0, 0, 34, INK, **EDGE), disc(0, 0, 27, WINE)])
    rings = ''.join(f'M{x + row % 2 * 3}-{y}q3 3.5 6 0' for row, y in enumerate(range(114, 167, 7)) for x in range(-20, 16, 6))
    return [stroke('M0 0V-200M-50-160L50-176', INK, 6), shape('M-26-172H26L22-108Q0-100-22-108Z', INK, **EDGE),
            incise(rings if western else 'M-20-150q20 8 40 0M0-168v58', 1.1 if western else 1.3),
            shape('M-18-186C-19-206-9-222 0-226C9-222 19-206 18-186Z', INK, **EDGE) if western
            else shape('M-16-200C-18-226 18-226 16-200L18-184H6V-196H-6V-184H-18Z', INK, **EDGE),
            incise('M-17-192H17M-6-192Q-6-212 0-224M6-192Q6-212 0-224') if western else '',
            place(30, -120, [board, device or disc(0, 0, 8, INK)]), shape('M-40-126L-74-156', 'none', stroke=INK, stroke_width=3)]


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


def ship(length=420, rowers=False):
    """A warship under sail, its ram forward and an eye on the bow; the sea is the ground line. With `rowers`, their heads
    and shoulders show over the rail, leaning back on the stroke."""
    k = length / 420
    hull = shape('M-210-20Q-200-60-226-96Q-196-70-170-46H160L214-50L232-34L200-30L190 0H-180Z', INK, **EDGE)
    oars = [stroke(f'M{x}-14l-14 26', INK, 2.6) for x in range(-150, 170, 22)]
    sail = [stroke('M0-46V-230M-100-220H100', INK, 4), shape('M-96-218H96L90-90H-90Z', IVORY, stroke=INK, stroke_width=2),
            stroke(''.join(f'M{x}-218V-90' for x in range(-70, 90, 28)), INK, 1.2)]
    crew = [place(x, -44, [shape('M-11 2Q-10-14 0-16Q8-14 9 2Z', INK, **EDGE), disc(-2, -21, 7, INK, **EDGE),
                           stroke('M3-10L16 0', INK, 4)], turn=-14) for x in range(-140, 150, 30)] if rowers else []
    # Their oars run from the hands out over the side, scratched through the black of the hull.
    strokes = incise(''.join(f'M{x + 16}-42L{x - 10} -2' for x in range(-140, 150, 30)), 2.6) if rowers else ''
    return place(0, 0, [sail, crew, oars, hull, strokes, disc(180, -38, 5, IVORY), incise('M-170-34H170')], k)


def stones(count=3):
    return [rect(-30 + 22 * i, -26 * (1 + i % 2), 50, 26, IVORY, stroke=INK, stroke_width=2) for i in range(count)]


def lyre():
    """A tortoise-shell lyre held by its arm, strings towards the viewer."""
    return [stroke('M-14 0C-30-20-20-44-12-56M14 0C30-20 20-44 12-56M-16-50H16', INK, 3.4),
            oval(0, 4, 18, 11, INK, **EDGE), stroke('M-6 0V-50M0 2V-50M6 0V-50', IVORY, 1)]


def parasol(radius=46):
    """A sunshade about the top of its stick: a fringed canopy and a knob."""
    pitch = radius / 3
    scallops = ''.join(f'Q{radius - (i + .5) * pitch:.1f} 0 {radius - (i + 1) * pitch:.1f} 6' for i in range(6))
    ribs = ''.join(f'M0 {-radius * .7:.1f}Q{x * .5:.1f} {-radius * .5:.1f} {x:.1f} 4' for x in (-radius * .6, 0, radius * .6))
    return [shape(f'M{-radius} 6Q{-radius * .8} {-radius * .7} 0 {-radius * .72}Q{radius * .8} {-radius * .7} {radius} 6{scallops}Z',
                  INK, **EDGE), stroke(ribs, GROUND, 1.2), [disc(-radius + i * pitch, 9, 2, WINE) for i in range(7)],
            disc(0, -radius * .72 - 5, 5, GOLD, stroke=INK, stroke_width=1.4)]


def eagle_standard(height=280):
    """The legion's eagle: wings raised on a wreath, at the top of a pole hung with a tablet, about the pole's foot."""
    wing = shape('M2-4C10-20 22-34 34-40C30-30 34-28 28-20C34-18 30-12 22-10C26-6 20-2 12 0Z', GOLD, stroke=INK, stroke_width=1.4)
    bird = [wing, place(0, 0, wing, flip=True), shape('M-6 0Q-8-14 0-18Q10-20 12-12L8-10Q6-4 6 0L4 12H-4Z', GOLD, stroke=INK,
                                                         stroke_width=1.4), disc(4, -13, 1.2, INK)]
    top = -height
    return [stroke(f'M0 0V{top + 20}', INK, 4), rect(-16, top + 70, 32, 24, WINE, stroke=INK, stroke_width=1.6),
            stroke(f'M-10 {top + 82}h20', IVORY, 1.6, stroke_dasharray='3 2'), rect(-20, top + 18, 40, 6, INK),
            place(0, top + 14, [wreath(14, INK), place(0, -8, bird, 1.3)])]


def chest(width=64, height=40, open_lid=False, colour=WINE, empty=False):
    """A coffer bound with bands and studs; open, its silver heaped above the rim, or its dark inside showing."""
    lid = (shape(f'M{-width / 2 - 2} {-height}L{-width / 2 - 12} {-height - 30}H{width / 2 - 18}L{width / 2 + 2} {-height}Z', INK,
                 **EDGE) if open_lid else
           shape(f'M{-width / 2 - 3} {-height}Q0 {-height - 22} {width / 2 + 3} {-height}Z', INK, **EDGE))
    silver = '' if not open_lid else oval(0, -height, width / 2 - 3, 5, INK) if empty else coins(5, width * .8, -height)
    return [lid, silver, rect(-width / 2, -height, width, height, colour, stroke=INK, stroke_width=2),
            stroke(f'M{-width / 2 + 12} {-height}V0M{width / 2 - 12} {-height}V0', INK, 4), rect(-5, -height + 6, 10, 10, GOLD, stroke=INK,
                                                                                              stroke_width=1.2),
            [disc(x, -height + 4, 1.6, GOLD) for x in (-width / 2 + 6, width / 2 - 6)]]


def coins(count=6, width=50, y=0):
    """Silver pieces in a heap, the top ones face on."""
    pile = [oval(-width / 2 + width * (i + .5) / count, y - 4 - 5 * (i % 2), width / count * .7, 4, IVORY, stroke=INK, stroke_width=1.2)
            for i in range(count)]
    return [shape(f'M{-width / 2} {y}Q0 {y - 22} {width / 2} {y}Z', IVORY, stroke=INK, stroke_width=1.4), pile,
            [disc(-width / 4 + i * width / 4, y - 13 + (i % 2) * 3, 4.4, IVORY, stroke=INK, stroke_width=1.2) for i in range(3)]]


def stool(seat=72):
    """A folding stool with crossed, hoofed legs, under a seated figure whose hip is at (0, -seat)."""
    return [rect(-32, -seat + 2, 64, 9, INK, **EDGE), oval(0, -seat + 2, 30, 4, WINE),
            stroke(f'M-26 {-seat + 10}L22 -4M26 {-seat + 10}L-22 -4', INK, 5), disc(0, -seat / 2 + 4, 4, GOLD),
            shape('M-30-6l8 6h-10zM30-6l-8 6h10z', INK)]


def temple(width=300, height=240, columns=5):
    """Its front: steps, columns under the architrave, the gable with a shield on it."""
    span = width - 40
    shafts = [place(-span / 2 + span * i / (columns - 1), 0, [
        shape(f'M-12-24L-10 {-height + 64}H10L12-24Z', INK, **EDGE), incise(f'M-4-26V{-height + 66}M4-26V{-height + 66}'),
        rect(-16, -height + 56, 32, 8, INK, **EDGE)]) for i in range(columns)]
    return [rect(-width / 2, -12, width, 12, INK, **EDGE), rect(-width / 2 + 10, -24, width - 20, 12, INK, **EDGE), shafts,
            rect(-width / 2 + 4, -height + 26, width - 8, 30, INK, **EDGE),
            stroke(''.join(f'M{-width / 2 + 14 + x} {-height + 30}v22' for x in range(0, int(width) - 24, 18)), GROUND, 1.4),
            polygon([(-width / 2 - 6, -height + 26), (0, -height - 30), (width / 2 + 6, -height + 26)], INK, **EDGE),
            polygon([(-width / 2 + 20, -height + 20), (0, -height - 18), (width / 2 - 20, -height + 20)], WINE),
            disc(0, -height + 4, 12, INK, stroke=IVORY, stroke_width=1.6)]


def farmhouse(width=170, height=90):
    """A low house of stone under a tiled roof, its door open."""
    roof = polygon([(-width / 2 - 14, -height), (-width / 4, -height - 40), (width / 4 + 10, -height - 40), (width / 2 + 14, -height)],
                   WINE, stroke=INK, stroke_width=2)
    tiles = stroke(''.join(f'M{x} {-height - 38}L{x * 1.15} {-height - 2}' for x in range(-int(width / 3), int(width / 3) + 1, 14)),
                   INK, 1.2)
    return [rect(-width / 2, -height, width, height, INK, **EDGE),
            stroke(''.join(f'M{-width / 2} {-y}H{width / 2}' for y in range(22, height, 22)), GROUND, 1.2),
            roof, tiles, shape('M-14 0V-52H14V0Z', GROUND), shape('M14 0V-52L30-46V6Z', INK, **EDGE)]


def ladder(length=230, width=30):
    """Standing on the ground and leaning forwards by the lean the caller gives it."""
    rungs = ''.join(f'M0 {-y}H{width}' for y in range(20, length, 26))
    return [stroke(f'M0 0V{-length}M{width} 0V{-length}', INK, 5), stroke(rungs, INK, 3.4)]


def rising_sun(radius=80):
    """Half risen above the ground line, its rays fanned out."""
    rays = [place(0, 0, shape(f'M-5 {-radius - 8}L0 {-radius - 40}L5 {-radius - 8}Z', GOLD, stroke=INK, stroke_width=1.2),
                  turn=angle) for angle in range(-80, 81, 16)]
    return [rays, disc(0, 0, radius, GOLD, stroke=INK, stroke_width=2.4), disc(0, 0, radius - 10, 'none', stroke=INK, stroke_width=1.2,
                                                                           stroke_dasharray='3 5')]


def milestone(height=130, head=None):
    """A square pillar by the road with a bearded head on top; `head` is the painter's head drawn about its neck."""
    return [rect(-12, -height + 44, 24, height - 44, INK, **EDGE), rect(-16, -8, 32, 8, INK, **EDGE),
            place(0, -height + 44, head) if head else '', stroke(f'M-6 {-height + 74}h12M-6 {-height + 84}h12', GROUND, 1.4)]


def road(width=400):
    """Paving slabs laid along the ground line."""
    return [rect(x, -6, 36, 6, CLAY_DARK, stroke=INK, stroke_width=1.2) for x in range(0, width, 38)]


def pennant(height=300, colour=WINE, stripes=IVORY):
    """A long flag with two tails, flying out ahead of its lance."""
    cloth = shape(f'M0 {-height + 8}H110L84 {-height + 30}L110 {-height + 52}H0Z', colour, stroke=INK, stroke_width=2)
    return [stroke(f'M0 0V{-height - 10}', INK, 4), shape(f'M-4 {-height - 8}L0 {-height - 26}L4 {-height - 8}Z', INK), cloth,
            stroke(f'M8 {-height + 18}H84M8 {-height + 42}H84', stripes, 2.4)]


def rising_wall(width=360, courses=(5, 5, 4, 4, 3, 2), block=30):
    """A wall going up course by course: each stretch stands as many blocks high as its count, and the stretches already
    at full height have their battlements."""
    step = width / len(courses)
    full = max(courses)
    blocks = []
    for row in range(full):
        # Each course runs unbroken along the stretches that reach it; every other one is laid half a block along,
        # as masons bond a wall.
        reach = [i for i, count in enumerate(courses) if count > row]
        for first, last in _runs(reach):
            left, right = first * step, (last + 1) * step
            inner = [x for x in spread(left - step / 4 * (row % 2), right + step / 2, step / 2) if left + 8 < x < right - 8]
            edges = [left, *inner, right]
            blocks += [rect(round(a, 1), -(row + 1) * block, round(b - a, 1), block, INK, stroke=GROUND, stroke_width=1.4)
                       for a, b in zip(edges, edges[1:])]
    for i, count in enumerate(courses):
        if count == full:
            blocks += [rect(round(i * step + x, 1), -full * block - 18, 20, 20, INK) for x in (6, step / 2 + 6)]
    return blocks


def _runs(indices):
    """The first and last of each run of consecutive numbers."""
    runs = []
    for i in indices:
        if runs and runs[-1][1] == i - 1:
            runs[-1][1] = i
        else:
            runs.append([i, i])
    return runs


def crane(height=250, rope=150, hauler=(-60, -80)):
    """Two poles leaning together, a pulley at the top and a rope over it: the load hangs at (54, rope - height), the
    other end runs down to the hauler's hands."""
    return [stroke(f'M-30 0L40 {-height}M30 0L44 {-height}', INK, 6), disc(46, -height + 4, 9, INK, stroke=IVORY, stroke_width=1.6),
            stroke(f'M54 {-height + 4}V{rope - height}M38 {-height + 4}L{hauler[0]} {hauler[1]}', INK, 2)]


def smoke(width=260, height=220, colour=SMOKE):
    """A column of smoke, billowing as it rises and drifting to the right."""
    puffs = [(0, -20, 40), (-20, -60, 44), (14, -96, 50), (-6, -140, 52), (34, -176, 56), (70, -200, 50), (110, -214, 44)]
    k = width / 260, height / 220
    edge = dict(stroke=CLAY_DARK, stroke_width=2.4)
    return [[disc(x * k[0], y * k[1], r * k[0], colour, **edge) for x, y, r in puffs],
            stroke(''.join(f'M{x * k[0] - r * .5:.1f} {y * k[1] + r * .1:.1f}q{r * .4:.1f}-{r * .4:.1f} {r * .8:.1f} 0'
                           for x, y, r in puffs), CLAY_DARK, 1.4)]


def waves(width=360, rows=2):
    """The sea along the ground line: rows of curling crests."""
    crest = lambda x, y: f'M{x} {y}q10-12 20-4q-6 2-4 6'
    return [stroke(''.join(crest(x + (row % 2) * 14, -6 - row * 12) for x in range(-int(width / 2), int(width / 2) - 20, 28)),
                   INK, 2.2) for row in range(rows)]


def arrow(length=90):
    """One in flight, pointing +x, its flights at the origin."""
    return [stroke(f'M0 0H{length}', INK, 2), shape(f'M{length - 2}-5L{length + 12} 0L{length - 2} 5Z', INK),
            stroke('M2 0l-8-6M2 0l-8 6M10 0l-8-6M10 0l-8 6', INK, 1.4)]


# The goods and buildings of city life.

def ear(length=20, colour=INK):
    """A head of wheat: a plump leaf with its bristles."""
    return [leaf(length, colour), stroke(f'M0 {-length * .3:.1f}l-5-8M0 {-length * .55:.1f}l-5-8M0 {-length * .3:.1f}l5-8'
                                         f'M0 {-length * .55:.1f}l5-8M0 {-length:.1f}v-8', colour, 1)]


def sheaf(height=110, colour=INK, band=WINE):
    """Stalks bound at the waist, flaring at the foot and fanned out under their ears."""
    parts, heads = [], []
    for i in range(9):
        t = i / 8 * 2 - 1
        top = (t * 30, -height + abs(t) * 12)
        parts.append(stroke(f'M{t * 16:.1f} 0Q{t * 3:.1f} {-height * .5:.1f} {top[0]:.1f} {top[1]:.1f}', colour, 2.6))
        heads.append(place(*top, ear(22, colour), turn=t * 34))
    return [parts, heads, rect(-10, -height * .52, 20, 9, band, stroke=INK, stroke_width=1.2)]


def wheat(height=120, count=5, spacing=16, withered=False):
    """A row of standing stalks; withered, they bend over, the ears gone and the leaves hanging."""
    parts = []
    for i in range(count):
        x, h = i * spacing, height * (.86 + .14 * ((i * 7) % 3) / 2)
        if withered:
            parts += [stroke(f'M{x} 0Q{x + 2} {-h * .8:.1f} {x + 16} {-h * .78:.1f}T{x + 22} {-h * .52:.1f}', WITHERED, 3),
                      place(x + 1, -h * .34, leaf(24, WITHERED), turn=160), place(x + 1, -h * .5, leaf(20, WITHERED), turn=-150),
                      place(x + 22, -h * .52, leaf(14, WITHERED), turn=170)]
        else:
            parts += [stroke(f'M{x} 0V{-h:.1f}', INK, 2.2), place(x, -h, ear(22)), place(x, -h * .42, leaf(26), turn=40),
                      place(x, -h * .6, leaf(24), turn=-40)]
    return parts


def granary(width=170, height=180, full=True):
    """The round, domed store of the city's grain, a hatch on its top; full, the grain shows in its open door."""
    w = width / 2
    dome = shape(f'M{-w} 0V{-height * .4:.1f}C{-w} {-height * 1.06:.1f} {w} {-height * 1.06:.1f} {w} {-height * .4:.1f}V0Z', INK, **EDGE)
    courses = stroke(''.join(f'M{-w + 4} {-y:.1f}H{w - 4}' for y in range(24, int(height * .4), 24)), GROUND, 1.2)
    arcs = stroke(''.join(f'M{-w * k:.1f} {-height * .4:.1f}Q0 {-height * (.4 + .5 * k):.1f} {w * k:.1f} {-height * .4:.1f}'
                          for k in (.98, .7, .4)), GROUND, 1.2)
    door = shape('M-20 0V-54Q0-68 20-54V0Z', GROUND if full else mix(CLAY, INK, .7), stroke=INK, stroke_width=2)
    heap = shape('M-19 0Q-16-34 0-38Q16-34 19 0Z', GOLD, stroke=INK, stroke_width=1.2) if full else ''
    hatch = [rect(-12, -height * .93, 24, 10, INK, **EDGE)]
    return [dome, courses, arcs, door, heap, hatch]


def bema(width=130, height=44):
    """The speaker's platform of stone, with a step up to it."""
    return [rect(-width / 2, -height, width, height - 12, INK, **EDGE), rect(-width / 2 - 10, -12, width + 20, 12, INK, **EDGE),
            stroke(f'M{-width / 2 + 10} {-height + 10}H{width / 2 - 10}', IVORY, 1.6, stroke_dasharray='3 5')]


def colonnade(width=600, height=250, count=4):
    """A row of columns under a beam, the triglyphs marked along it."""
    step = width / (count - 1)
    shafts = [place(i * step, 0, column(height - 22)) for i in range(count)]
    beam = [rect(-30, -height, width + 60, 24, INK, **EDGE),
            stroke(''.join(f'M{x} {-height + 4}v16M{x + 6} {-height + 4}v16' for x in range(-20, int(width) + 30, 40)), GROUND, 1.4)]
    return [shafts, beam]


def table(width=120, height=64, colour=INK):
    """A trapeza: a slab on three legs ending in paws."""
    legs = [shape(f'M{x - 4} {-height + 8}L{x - 3}-8Q{x - 8}-2 {x - 6} 0H{x + 6}L{x + 4}-8L{x + 4} {-height + 8}Z', colour, **EDGE)
            for x in (-width / 2 + 12, 0, width / 2 - 12)]
    return [legs, rect(-width / 2, -height, width, 9, colour, **EDGE)]


def tally(width=34, height=24):
    """A wax tablet scored with the count of what is owed."""
    return [rect(-width / 2, -height, width, height, WINE, stroke=INK, stroke_width=1.6),
            stroke(''.join(f'M{-width / 2 + 5 + i * 5} {-height + 5}v{height - 10}' for i in range(5)) +
                   f'M{-width / 2 + 3} {-height + 7}L{-width / 2 + 29} {-5}', INK, 1.2)]


def mountains(width=400, height=200, colour=CLAY_DARK, snowy=False):
    """Far peaks along the horizon, snow on the highest; in winter, snow down their flanks."""
    peaks = [(0, 0), (width * .12, -height * .55), (width * .24, -height * .35), (width * .42, -height), (width * .6, -height * .5),
             (width * .74, -height * .78), (width * .9, -height * .3), (width, 0)]
    snow = [polygon([(width * .42, -height), (width * .37, -height * .82), (width * .4, -height * .85), (width * .43, -height * .79),
                     (width * .47, -height * .84)], IVORY),
            polygon([(width * .74, -height * .78), (width * .7, -height * .64), (width * .735, -height * .66), (width * .77, -height * .62)],
                    IVORY)]
    ridges = stroke(f'M{width * .42:.1f} {-height * .8:.1f}L{width * .36:.1f} {-height * .5:.1f}L{width * .38:.1f} {-height * .2:.1f}'
                    f'M{width * .74:.1f} {-height * .6:.1f}L{width * .7:.1f} {-height * .36:.1f}M{width * .12:.1f} {-height * .4:.1f}'
                    f'L{width * .16:.1f} {-height * .18:.1f}M{width * .5:.1f} {-height * .7:.1f}L{width * .56:.1f} {-height * .42:.1f}',
                    INK, 1.4)
    if snowy:
        snow = [polygon([peaks[i], *[(x + (peaks[i][0] - x) * .45, y + (peaks[i][1] - y) * .45 + (6 if j % 2 else -6))
                                     for j, (x, y) in enumerate((peaks[i - 1], (peaks[i][0], 0), peaks[i + 1]))]], IVORY)
                for i in (1, 3, 5)]
    return [polygon(peaks, colour, stroke=INK, stroke_width=2), snow, ridges]


def dolphin(length=100, colour=INK):
    """Leaping towards +x: the beak, the arched back with its fin, the flukes of the tail at the origin."""
    body = shape('M100 0L88-3Q82-12 70-15Q56-20 50-20L40-36L37-19Q24-14 10-6L-2-18L-12-20L2-2L-12 14L-2 12L10 2Q40 14 62 10'
                 'L56 24L70 9Q84 6 92 3Z', colour, **EDGE)
    return place(0, 0, [body, disc(82, -6, 1.8, GROUND), incise('M100 0L88 0M76 2Q50 8 20 0')], length / 100)


def torch(length=80):
    """Held about the fist: the stick, its binding and a flame leaping from the top."""
    top = -length * .6
    flame = [shape(f'M-12 {top}C-18 {top - 20}-4 {top - 24}-6 {top - 42}C6 {top - 30} 14 {top - 22} 8 {top - 10}C12 {top - 14} 14 {top - 20} 12 {top - 26}'
                   f'C22 {top - 12} 18 {top} 10 {top}Z', WINE, stroke=INK, stroke_width=1.2),
             shape(f'M-4 {top}C-6 {top - 10} 0 {top - 14} 0 {top - 22}C6 {top - 14} 8 {top - 8} 4 {top}Z', GOLD)]
    return [stroke(f'M0 {length * .4}V{top}', INK, 4.4), rect(-5, top, 10, 8, INK, **EDGE), flame]


def bowl(radius=16, colour=INK, full=False):
    """A shallow cup held out by its foot at the origin."""
    return [shape(f'M{-radius} -14Q{-radius} 4 0 4Q{radius} 4 {radius} -14Z', colour, **EDGE), rect(-4, 2, 8, 5, colour),
            oval(0, -14, radius, 3, GOLD if full else GROUND)]


def sickle(size=36):
    """The reaper's blade, its crescent reaching forward from the handle in the fist."""
    return [stroke('M0 10V-6', INK, 4.4),
            shape(f'M-2-6C{size * .2}-{size * .9} {size * 1.1}-{size * .9} {size * 1.2}-{size * .2}C{size * .9}-{size * .6} {size * .3}-{size * .6} 3-4Z',
                  IVORY, stroke=INK, stroke_width=1.4)]


def garland(width=200, sag=40, colour=INK):
    """A swag of leaves hung between two points at y = 0, ribbons falling from its ends."""
    leaves = []
    for i in range(1, 16):
        t = i / 16
        x, y = width * t, 4 * sag * t * (1 - t)
        leaves += [place(x, y, leaf(16, colour), turn=90 + side * 50 - (t - .5) * 60) for side in (-1, 1)]
    ribbons = stroke(f'M0 0q-6 20 2 40M{width} 0q6 20-2 40', WINE, 2.4)
    return [ribbons, stroke(f'M0 0Q{width / 2} {sag * 2} {width} 0', colour, 2.2), leaves, disc(0, 0, 4, GOLD), disc(width, 0, 4, GOLD)]


def open_scroll(width=44, height=30):
    """A book unrolled between its two rods, held about its lower middle."""
    return [rect(-width / 2, -height, width, height, IVORY, stroke=INK, stroke_width=1.4),
            stroke(''.join(f'M{-width / 2 + 6} {-height + 7 + i * 6}h{width - 12 - (i % 2) * 8}' for i in range(4)), INK, 1),
            [rect(x - 3, -height - 4, 6, height + 8, INK, rx=3) for x in (-width / 2, width / 2)]]


def diadem(width=30):
    """A crown of gold leaves on a band, held over a head."""
    return [rect(-width / 2, -6, width, 7, GOLD, stroke=INK, stroke_width=1.2),
            [place(x, -6, leaf(12, GOLD), turn=x * 2) for x in range(int(-width / 2) + 4, int(width / 2) - 2, 6)],
            disc(0, -3, 2, WINE)]


def quay(width=260, height=60):
    """The harbour's stone mole, a beacon burning on its tower at the end."""
    blocks = [rect(x, -height, 40, height, INK, **EDGE) for x in range(0, int(width), 40)]
    tower = [rect(width - 70, -height - 150, 50, 150, INK, **EDGE), rect(width - 78, -height - 160, 66, 12, INK, **EDGE),
             stroke(f'M{width - 60} {-height - 120}h30M{width - 60} {-height - 80}h30M{width - 60} {-height - 40}h30', GROUND, 1.4),
             place(width - 45, -height - 160, flames(.36))]
    return [blocks, stroke(''.join(f'M{x} {-height + 30}h40' for x in range(0, int(width), 80)), GROUND, 1.2), tower]


def coast(width=300, height=110, colour=CLAY_DARK):
    """A far shore rising out of the sea, a little town on its hill."""
    hill = shape(f'M0 0Q{width * .2} {-height * .9} {width * .5} {-height}T{width} {-height * .5}V0Z', colour, stroke=INK, stroke_width=2)
    town = [rect(width * .4 + i * 16, -height - 14 - (i % 2) * 8, 14, 16 + (i % 2) * 8, INK) for i in range(4)]
    return [hill, town, polygon([(width * .38, -height - 14), (width * .46, -height - 30), (width * .54, -height - 14)], INK)]


def falling_temple(width=300, height=240):
    """A temple split from roof to step by an earthquake, its far half tipping away and shedding its blocks."""
    crack = [(14, -height - 40), (-6, -height + 20), (18, -height + 70), (-4, -140), (16, -80), (2, -30), (10, 10)]
    whole = temple(width, height)
    left = [(-width, 20), (-width, -height - 60), *crack]
    right = [(width, 20), (width, -height - 60), *crack]
    halves = [tag('clipPath', polygon(left, INK), id='standing-half'), tag('clipPath', polygon(right, INK), id='tipping-half'),
              group(whole, clip_path='url(#standing-half)'),
              place(width / 2, 0, place(-width / 2, 0, group(whole, clip_path='url(#tipping-half)')), turn=9)]
    falling = [place(x, y, rect(-16, -10, 32, 20, INK, **EDGE), turn=t) for x, y, t in
               ((width * .62, -height * .55, 24), (width * .72, -height * .28, -18), (width * .5, -height * .9, 40),
                (width * .66, -12, 8))]
    # The ground torn open under the crack.
    rift = polygon([(-30, 0), (-8, -10), (6, -4), (22, -14), (40, 0)], mix(CLAY, INK, .7))
    shaking = stroke(''.join(f'M{x}-{y}q12-16 0-32m12 4q10-12 0-24' for x, y in ((-width * .64, 70), (-width * .6, 150), (width * .8, 110))),
                     INK, 2.4)
    return [halves, falling, rift, shaking]


def pallet(length=200):
    """A straw mat on the ground with a rolled pillow at its head end, x = 0."""
    return [rect(0, -10, length, 10, WINE, stroke=INK, stroke_width=1.6), stroke(f'M6-5H{length - 6}', INK, 1, stroke_dasharray='4 4'),
            oval(12, -16, 16, 8, IVORY, stroke=INK, stroke_width=1.4)]


# Night, winter and the work of the city.

def moon(radius=26):
    """A crescent, its horns to the right: the outer rim runs round the left, the inner one bows back towards it."""
    return shape(f'M0 {-radius}A{radius} {radius} 0 0 0 0 {radius}A{radius * 1.25} {radius * 1.25} 0 0 1 0 {-radius}Z', IVORY,
                 stroke=INK, stroke_width=1.4)


def stars(points, size=10):
    """Four-pointed stars at the points given, in the painting's own coordinates."""
    star = shape(f'M0 {-size}L{size * .25} {-size * .25}L{size} 0L{size * .25} {size * .25}L0 {size}L{-size * .25} {size * .25}'
                 f'L{-size} 0L{-size * .25} {-size * .25}Z', IVORY)
    return [place(x, y, star) for x, y in points]


def bare_tree(height=250):
    """A tree in winter: bare boughs forking from the trunk, snow lying along them."""
    trunk = shape(f'M-18 0C-6-30-14-{height * .35}-6-{height * .5}h12C4-{height * .3} 4-30 18 0Z', INK)
    boughs, snow = [], []
    for angle, length, fork in ((-50, .42, 30), (-20, .55, -26), (8, .6, 28), (40, .45, -30)):
        reach = height * length
        boughs.append(place(0, -height * .48, [stroke(f'M0 0V{-reach:.1f}', INK, 5),
                                               place(0, -reach * .55, stroke(f'M0 0V{-reach * .4:.1f}', INK, 3), turn=fork),
                                               place(0, -reach * .3, stroke(f'M0 0V{-reach * .3:.1f}', INK, 2.4), turn=-fork)],
                            turn=angle))
        snow.append(place(0, -height * .48, place(-3, -reach * .6, rect(-2, -reach * .4, 6, reach * .4, IVORY, rx=3)), turn=angle))
    return [trunk, boughs, snow]


def snowdrift(width=240, height=16):
    """Snow banked along the ground line."""
    return shape(f'M0 0Q{width * .2:.1f} {-height * 1.6:.1f} {width * .45:.1f} {-height:.1f}T{width} 0Z', IVORY, stroke=INK,
                 stroke_width=1.2)


def snowfall():
    """Flakes scattered over the whole field, as the painters dotted them."""
    flakes = [((i * 97) % 1200, -40 - (i * 53) % 230) for i in range(64)]
    return [disc(x, y, 3.2 if i % 3 else 4.4, IVORY, stroke=INK, stroke_width=.8) for i, (x, y) in enumerate(flakes)]


def firewood(length=90):
    """A bundle of sticks tied in two places, dragged along by its end at the origin."""
    sticks = stroke(''.join(f'M0 {y}L{length} {y * 1.8 + 4}' for y in (-8, -3, 2, 7)), INK, 4)
    return [sticks, stroke(f'M{length * .3:.1f}-12v24M{length * .7:.1f}-14v30', WINE, 3)]


def scrolls(count=3, width=50):
    """Rolled books in a heap, their ends showing."""
    rolls = [place(-width / 2 + width * (i + .5) / count, -8 - (i % 2) * 10, [rect(-7, -8, 14, 16, IVORY, stroke=INK, stroke_width=1.4),
                                                                          oval(0, -8, 7, 3, INK)], turn=70 + i * 14)
             for i in range(count)]
    return rolls


def scroll_shelves(width=200, height=150, rows=4, columns=5):
    """A cabinet of pigeonholes, a rolled book lying in each with its end towards the viewer."""
    cell_w, cell_h = (width - 8) / columns, (height - 8) / rows
    holes = [rect(4 + c * cell_w + 2, -height + 4 + r * cell_h + 2, cell_w - 4, cell_h - 4, CLAY_DARK)
             for r in range(rows) for c in range(columns)]
    ends = [disc(4 + (c + .5) * cell_w + dx, -height + 4 + (r + .62) * cell_h, min(cell_w, cell_h) * .17, IVORY, stroke=INK, stroke_width=1)
            for r in range(rows) for c in range(columns) for dx in (-cell_w * .2, cell_w * .2) if (r * columns + c + (dx > 0)) % 5]
    return [rect(0, -height, width, height, INK, **EDGE), holes, ends]


def kiln(width=120, height=130, lit=True):
    """The potters' round oven of clay, its firing mouth at the foot and its vent on top; a cold one's mouth is dark."""
    w = width / 2
    glow = shape('M-12 0Q-10-22 0-28Q10-22 12 0Z', GOLD) if lit else stroke('M-14-6q14-6 28 0', GROUND, 1.2)
    return [shape(f'M{-w} 0V{-height * .5:.1f}Q{-w} {-height} 0 {-height}Q{w} {-height} {w} {-height * .5:.1f}V0Z', INK, **EDGE),
            stroke(''.join(f'M{-w + 4} {-y}H{w - 4}' for y in (26, 52)), GROUND, 1.2), rect(-12, -height - 10, 24, 12, INK, **EDGE),
            shape('M-22 0V-30Q0-46 22-30V0Z', WINE if lit else INK, stroke=INK if lit else GROUND, stroke_width=1.6), glow]


def shards(x, count=4):
    """Broken pottery strewn along the ground from x."""
    return [place(x + i * 22, -3, shape('M-8 0L-4-8L6-6L8 0Z', WINE if i % 2 else INK, **EDGE), turn=i * 40) for i in range(count)]


def round_shield(radius=40, emblem=None):
    """A hoplite's shield on its own, face on, with its device in white."""
    device = icon(emblem, 0, 0, radius * 1.1, IVORY) if emblem else disc(0, 0, radius * .25, INK)
    return [disc(0, 0, radius, INK, **EDGE), disc(0, 0, radius * .8, WINE, stroke=GROUND, stroke_width=1.2), device]


def hammer(length=60):
    """Held at the end of its handle, the head at the far end."""
    return [stroke(f'M0 0V{-length}', INK, 4), rect(-12, -length - 10, 24, 14, INK, **EDGE)]


def axe(length=56):
    """A short-hafted axe held near the foot of its haft, the head at the far end, its edge swept down."""
    return [stroke(f'M0 10V{-length}', INK, 4), shape(f'M-2 {-length + 2}L16 {-length - 6}Q26 {-length + 6} 22 {-length + 22}'
                                                       f'Q14 {-length + 10} -2 {-length + 12}Z', INK, **EDGE)]


def saw(length=80):
    """A frame saw: the toothed blade along the foot of its frame, held at the origin by the end of the frame."""
    teeth = 'l3 5l3-5' * (int(length / 6) - 2)
    return [stroke(f'M0 0V-34M{length} 0V-34M0-17H{length}M0-34H{length}', INK, 3.4),
            shape(f'M4 0{teeth}H4Z', IVORY, stroke=INK, stroke_width=1.2)]


def downed_tools():
    """The tools of every trade laid down in a heap on the ground: the saw, the hammer, the axe and the potter's cloth."""
    return [place(-60, -4, saw(76)), place(44, -8, hammer(56), turn=-92), place(-36, -6, axe(50), turn=-82),
            shape('M-10 0Q-4-16 12-14Q26-12 30 0Z', WINE, stroke=INK, stroke_width=1.4)]


def anvil():
    return [shape('M-40-64H34Q48-64 56-56Q40-52 24-50L18-30H-18L-24-50Q-40-52-40-64Z', INK, **EDGE), rect(-16, -30, 32, 18, INK),
            rect(-26, -12, 52, 12, INK, **EDGE), rect(-10, -72, 28, 8, WINE, stroke=INK, stroke_width=1.2)]


def wheel(height=50):
    """The potter's wheel on its stand, a pot rising on it."""
    pot = shape('M-14-16Q-22-34-10-48H10Q22-34 14-16Z', WINE, stroke=INK, stroke_width=1.4)
    return [rect(-6, -height, 12, height, INK), oval(0, -height, 34, 6, INK, **EDGE), place(0, -height + 10, pot)]


def logs(count=4, length=90):
    """Timber stacked at the ground, its cut ends towards the viewer."""
    return [disc(-count * 8 + i % 2 * 16 + (i // 2) * 16, -12 - (i // 2) * 22 - (i % 2) * 2, 11, WINE, stroke=INK, stroke_width=2)
            for i in range(count)] + [stroke('M-40-2H40', INK, 3)]


def sack():
    """A seed bag slung from the fist."""
    return shape('M-14 0Q-20 30 0 34Q20 30 14 0Z', IVORY, stroke=INK, stroke_width=1.6)


def reeds(width=200):
    """Marsh reeds along a drained channel."""
    return [stroke(f'M{x} 0Q{x + 4} -50 {x + 10 - x % 3 * 6} {-70 - x % 40}', INK, 2) for x in range(-int(width / 2), int(width / 2), 14)]


def plough():
    """The wooden plough: the share in the ground, the beam running forward to the yoke, the handle back to the ploughman."""
    return [stroke('M-40-80L0-10L80-96', INK, 5), shape('M-8-14L20-4L-4 2Z', INK), stroke('M80-96L150-100', INK, 4)]


def furrows(start, end):
    """Turned earth along the ground line."""
    return stroke(''.join(f'M{x}-2q10-6 20 0' for x in range(start, end, 24)), INK, 2)
