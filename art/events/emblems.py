"""The events' emblems for the city screen's round badges: bold ink, parted from the badge by a pale edge.

Each is drawn about the origin in a 128 square; add one to EMBLEMS to make another.
"""

from icons import icon
from palette import INK, IVORY
from svg import disc, group, oval, place, rect, shape, stroke, tag

from . import props
from .body import POSES
from .figures import figure

SIZE = 128
EDGE = 5  # the pale outline that keeps ink legible on a dark badge


def crossed_spears():
    spear = [stroke('M0 52V-44', INK, 5), shape('M0-60L-7-42L0-34L7-42Z', INK), shape('M-3 48h6l-1 10h-4z', INK)]
    return [place(0, 0, spear, turn=angle) for angle in (-40, 40)] + [
        disc(0, 4, 30, INK), disc(0, 4, 22, 'none', stroke=IVORY, stroke_width=2.4), disc(0, 4, 7, IVORY)]


def olive_branch():
    """Leaves in pairs along a straight bough, splayed from it, with two fruits."""
    start, end, heading = (-40, 48), (32, -44), 38
    along = lambda t: (start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t)
    leaves = [place(*along(t), props.leaf(30), turn=heading + side * 52) for t in (.15, .35, .55, .75) for side in (-1, 1)]
    return [stroke(f'M{start[0]} {start[1]}L{end[0]} {end[1]}', INK, 5), leaves, place(*end, props.leaf(30), turn=heading),
            [disc(*along(t), 6.5, INK) for t in (.26, .62)]]


def laurel_wreath():
    ribbon = shape('M-6 40L-22 60L-10 58L0 44L10 58L22 60L6 40Z', INK)
    return [place(0, 0, props.wreath(40, INK), 1.05), ribbon]


def shackles():
    """Two cuffs, their chain snapped between them."""
    cuff = [disc(0, 0, 17, 'none', stroke=INK, stroke_width=8), rect(-6, -22, 12, 8, INK)]
    link = shape('M-10-6a10 6 0 0 1 20 0v12a10 6 0 0 1-20 0Z', 'none', stroke=INK, stroke_width=6)
    return [place(-34, 30, cuff), place(34, -30, cuff), place(-16, 12, link, turn=45), place(16, -12, link, turn=45),
            stroke('M-4-2l-6-8M4 2l6 8', INK, 4), stroke('M-2 4l4-10', INK, 2)]


def sword_and_laurel():
    blade = [shape('M0-58C7-40 8-10 5 20H-5C-8-10-7-40 0-58Z', INK), rect(-20, 20, 40, 7, INK), rect(-4, 27, 8, 22, INK),
             disc(0, 53, 6, INK)]
    return [place(0, 0, props.sprig(90), 1.1, turn=-38), place(0, 0, props.sprig(90), 1.1, turn=38), blade]


def broken_column():
    return [place(-6, 54, props.column(100, broken=True), 1.5), place(34, 54, rect(-12, -14, 30, 14, INK), turn=-12)]


def scroll():
    roll = [rect(-34, -40, 68, 80, INK), stroke('M-22-24H22M-22-10H22M-22 4H18M-22 18H10', IVORY, 3)]
    ends = [place(0, y, [rect(-44, -7, 88, 14, INK, rx=7), disc(-44, 0, 7, INK), disc(44, 0, 7, INK)]) for y in (-44, 44)]
    return [roll, ends, shape('M8 40L18 60L24 50L34 56L24 36Z', INK)]


def wicker_and_spear():
    """The easterners' tall plaited shield before a spear."""
    spear = [stroke('M-30 58L30-50', INK, 5), place(30, -50, shape('M0-16L-7 2L0 8L7 2Z', INK), turn=29)]
    board = [shape('M-26-44Q0-54 26-44V52H-26Z', INK),
             group(stroke(''.join(f'M{-40 + d}-60l100 100M{40 - d}-60l-100 100' for d in range(-80, 90, 14)), IVORY, 2),
                   clip_path='url(#plaited)'),
             tag('clipPath', shape('M-20-38Q0-46 20-38V46H-20Z', INK), id='plaited'), rect(-22, 0, 44, 7, INK)]
    return place(0, 2, [spear, board], 1.02)


def road_to_sunrise():
    """The sun coming up at the end of a road."""
    rays = [place(0, 6, shape('M-4-42L0-62L4-42Z', INK), turn=angle) for angle in range(-75, 76, 25)]
    sun = shape('M-32 6A32 32 0 0 1 32 6Z', INK)
    road = shape('M-8 12H8L40 58H-40Z', INK)
    return [rays, sun, rect(-58, 8, 116, 5, INK), road, stroke('M0 18V24M0 32V40M0 48V56', IVORY, 3)]


def three_shields():
    """Round shields of three cities, overlapping, each with its own device."""
    def one(x, y, device):
        return place(x, y, [disc(0, 0, 30, INK), disc(0, 0, 30, 'none', stroke=IVORY, stroke_width=2.4), disc(0, 0, 22, 'none',
                                                                                                            stroke=IVORY, stroke_width=1.4),
                            device])
    return [one(-26, 18, disc(0, 0, 7, IVORY)), one(26, 18, shape('M-8-8L8 8M8-8L-8 8', 'none', stroke=IVORY, stroke_width=4)),
            one(0, -22, shape('M0-10L10 8H-10Z', IVORY))]


def plunder():
    """A wine jar carried off, and the torch that fired the farm."""
    torch = [stroke('M-44 50L-4-16', INK, 7), shape('M-14-10C-26-30-8-40-14-58C0-46 12-40 4-24C12-30 16-40 12-46C26-30 20-10 4-4Z',
                                                     INK)]
    jar = place(14, 50, props.amphora(100, INK, IVORY), turn=12)
    return [jar, torch]


def coffer():
    """An open chest, its silver heaped over the rim."""
    coins = [disc(x, y, 9, INK, stroke=IVORY, stroke_width=2) for x, y in ((-26, -12), (-8, -18), (10, -14), (28, -10), (0, -4),
                                                                           (-18, -2), (20, 0))]
    return [shape('M-46-6L-54-44H30L38-6Z', INK), coins, rect(-48, 0, 96, 46, INK), stroke('M-30 0V46M30 0V46', IVORY, 3),
            rect(-7, 10, 14, 14, IVORY), rect(-3, 14, 6, 6, INK)]


def battlements():
    """A wall still going up: battlements on the left, the last courses stepping down to the right."""
    blocks = [rect(x, y, 22, 14, INK) for row, (y, count) in enumerate(((30, 5), (14, 5), (-2, 4), (-18, 3), (-34, 2)))
              for x in [-56 + row % 2 * 11 + 24 * i for i in range(count)]]
    return [blocks, rect(-56, -50, 14, 14, INK), rect(-32, -50, 14, 14, INK), rect(-58, 46, 118, 6, INK),
            place(34, -40, rect(-12, -8, 24, 16, INK), turn=-10), stroke('M36-48V-62', INK, 2.4)]


def legion_eagle():
    """The eagle with its wings raised, on a wreath at the top of its pole."""
    return [stroke('M0-6V58', INK, 6), rect(-26, 14, 52, 6, INK), rect(-14, 24, 28, 18, INK),
            stroke('M-8 33H8', IVORY, 2.4), disc(0, -4, 9, INK), icon('eagle-emblem', 0, -26, 70, INK)]


def horse_and_bow():
    """A horse's head and the rider's bow drawn across it."""
    bow = [stroke('M-8-56Q40 0-8 56', INK, 6), stroke('M-8-56L-30 0L-8 56', INK, 1.8), stroke('M-48 0H44', INK, 3),
           shape('M44-6L58 0L44 6Z', INK)]
    return [icon('horse-head', -18, 2, 90, INK), place(10, 0, bow, .8)]


def bow_and_noose():
    """The steppe rider's recurved bow with an arrow on the string, and the noose he throws."""
    bow = stroke('M-6-54C8-52 4-40 10-30Q26 0 10 30C4 40 8 52-6 54', INK, 7)
    return [oval(-22, -26, 30, 18, 'none', stroke=INK, stroke_width=5), stroke('M-2-12Q10 8-4 24', INK, 4), place(8, 4, [
        bow, stroke('M-4-52L-14 0L-4 52', INK, 2), stroke('M-14 0H44', INK, 3.4), shape('M44-6L56 0L44 6Z', INK),
        shape('M-14 0l-10-7h8l8 7zM-14 0l-10 7h8l8-7z', INK)])]


def speaker_on_bema():
    """An orator on his platform, his arm thrown out over the heads of the crowd at its foot."""
    posed = POSES['standing'].but(near_arm=112, near_fore=128, far_arm=30, far_fore=80)
    crowd = [place(x, 48, [disc(0, -22, 9, INK), shape('M-14 0Q-13-13 0-13Q13-13 14 0Z', INK)]) for x in (-46, 46)]
    # At this size the painted figure's incisions only muddy it: it is filled solid.
    solid = f'<filter id="solid"><feFlood flood-color="{INK}"/><feComposite operator="in" in2="SourceAlpha"/></filter>'
    speaker = group(figure(posed, 'elder', 'robe', INK), filter='url(#solid)')
    return place(0, 4, [solid, place(-6, 10, speaker, .3), rect(-28, 10, 56, 22, INK),
                        rect(-36, 30, 72, 8, INK), stroke('M-18 21H18', IVORY, 2.4, stroke_dasharray='4 5'), crowd])


def empty_bowl():
    """A bowl with nothing in it, a withered ear of wheat drooping over its rim."""
    stalk = [stroke('M16 4C18-26 4-50-24-52', INK, 4.4), place(-24, -52, props.leaf(24), turn=-130),
             place(14, -22, props.leaf(22), turn=-60), place(10, -36, props.leaf(20), turn=-140)]
    bowl = [shape('M-52 0Q-50 38 0 40Q50 38 52 0Z', INK), oval(0, 0, 52, 8, INK), oval(0, 0, 45, 4.4, IVORY),
            rect(-12, 38, 24, 8, INK), rect(-22, 44, 44, 6, INK)]
    return place(0, 4, [stalk, bowl])


def bold(name, size=112, dx=0, dy=0):
    """One of the icon package's silhouettes, where it already reads as the painters would draw it."""
    return lambda: icon(name, dx, dy, size, INK)


EMBLEMS = {
    'dorians': crossed_spears,
    'olive': olive_branch,
    'wreath': laurel_wreath,
    'chains': shackles,
    'sword': sword_and_laurel,
    'ruin': broken_column,
    'scroll': scroll,
    'persians': wicker_and_spear,
    'march': road_to_sunrise,
    'coalition': three_shields,
    'raid': plunder,
    'tribute': coffer,
    'wall': battlements,
    'eagle': legion_eagle,
    'scythians': horse_and_bow,
    'huns': bow_and_noose,
    'arabs': bold('camel', 108),
    'assembly': speaker_on_bema,
    'wheat': bold('wheat', 112),
    'coins': bold('coins', 108),
    'ship': bold('trireme', 116),
    'lyre': bold('lyre', 108),
    'colony': bold('village', 110),
    'compass': bold('compass', 108),
    'plague': bold('death-skull', 104),
    'preacher': bold('scroll-unfurled', 108),
    'debt': bold('pay-money', 108),
    'famine': empty_bowl,
    'envoy': bold('caduceus', 112),
    'rings': bold('linked-rings', 108),
    'quarrel': bold('fist', 104),
    'quake': bold('earth-crack', 108),
    'crown': bold('laurel-crown', 112),
    'globe': bold('globe', 108),
}


def emblem(name):
    drawing = EMBLEMS[name]()
    halo = group(drawing, filter='url(#edge)')
    edge = ('<filter id="edge" x="-20%" y="-20%" width="140%" height="140%">'
            f'<feMorphology in="SourceAlpha" operator="dilate" radius="{EDGE / 2}" result="grown"/>'
            f'<feFlood flood-color="{IVORY}" flood-opacity=".85"/><feComposite operator="in" in2="grown"/></filter>')
    return place(SIZE / 2, SIZE / 2, [edge, halo, drawing])
