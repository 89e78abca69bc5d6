"""The events' emblems for the city screen's round badges: bold ink, parted from the badge by a pale edge.

Each is drawn about the origin in a 128 square; add one to EMBLEMS to make another.
"""

from icons import icon
from palette import INK, IVORY
from svg import disc, group, place, rect, shape, stroke

from . import props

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
    'persians': bold('bowman'),
    'march': bold('boot-prints'),
    'coalition': bold('crossed-swords'),
    'raid': bold('cow'),
    'tribute': bold('coins-pile'),
    'wall': bold('stone-wall'),
    'eagle': bold('eagle-emblem'),
    'scythians': bold('cavalry'),
    'huns': bold('bow-arrow'),
    'arabs': bold('camel'),
}


def emblem(name):
    drawing = EMBLEMS[name]()
    halo = group(drawing, filter='url(#edge)')
    edge = ('<filter id="edge" x="-20%" y="-20%" width="140%" height="140%">'
            f'<feMorphology in="SourceAlpha" operator="dilate" radius="{EDGE / 2}" result="grown"/>'
            f'<feFlood flood-color="{IVORY}" flood-opacity=".85"/><feComposite operator="in" in2="grown"/></filter>')
    return place(SIZE / 2, SIZE / 2, [edge, halo, drawing])
