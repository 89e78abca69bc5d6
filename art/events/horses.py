"""Horses, the horseman and the four-horse chariot, facing +x with hooves on y = 0."""

from math import cos, radians

from palette import INK, IVORY, WINE
from svg import disc, place, polygon, shape, smooth, stroke

from .body import GROUND, POSES, incise, pose_joints, toward
from .figures import figure, staff

BODY = [(64, -122), (58, -98), (30, -88), (-20, -88), (-48, -94), (-64, -104), (-74, -122), (-68, -140),
        (-40, -146), (10, -142), (26, -152), (42, -178), (58, -200), (64, -210), (72, -202), (92, -186),
        (114, -162), (114, -150), (100, -148), (86, -152), (76, -150), (70, -134)]
# Each leg is three bones below the body, their angles in degrees from straight down, positive forwards: forearm,
# cannon and pastern for a foreleg; gaskin, cannon and pastern for a hind leg. Legs in order: near fore, far fore,
# near hind, far hind.
GAITS = {
    'standing': ((6, 0, 24), (-4, -2, 22), (-26, 4, 26), (-18, 8, 28)),
    'walking': ((44, -18, -34), (-8, -4, 20), (-36, -4, 18), (-12, 24, 40)),
    'trotting': ((60, 0, -24), (-16, -10, 14), (-4, 40, 56), (-42, -14, 4)),
    'galloping': ((84, 60, 36), (64, 26, -10), (-70, -60, -84), (-52, -34, -56)),
}
FORE = dict(root=(46, -100), bones=(44, 40, 12),
            widths=((11, 13), (7, 8), (6, 6.5), (3.8, 4.2), (4.4, 5.8), (3.4, 3.6), (4.4, 5)))
HIND = dict(root=(-44, -106), bones=(60, 38, 11),
            widths=((16, 19), (8, 10), (5, 9.5), (3.8, 4.4), (4.4, 5.8), (3.4, 3.6), (4.4, 5)))
HOOF = 'M-5.4-1.5L4.6-1.5Q8 3 10.6 8.5H-5.6Z'  # about the coronet, toe forwards, sole flat on a planted foot
HOOF_DEPTH, HOOF_SLOPE = 8.5, 25


def leg_points(build, angles):
    """The leg's joints, from the body down to the coronet."""
    points = [build['root']]
    for bone, angle in zip(build['bones'], angles):
        points.append(toward(points[-1], angle, bone))
    return points


def leg_nodes(points):
    """Where the outline swells and narrows: top, belly, knee or hock, cannon, fetlock, pastern, and a little way into
    the hoof, so that the rounding of the outline leaves no gap above it."""
    root, joint, fetlock, coronet = points
    share = lambda a, b, t: (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
    return [root, share(root, joint, .5), joint, share(joint, fetlock, .5), fetlock, share(fetlock, coronet, .6),
            share(fetlock, coronet, 1.35)]


def leg_outline(points, widths):
    """One smooth silhouette down the front of the leg and back up its rear, so the joints bend rather than hinge."""
    nodes = leg_nodes(points)
    front, back = [], []
    for i, (node, (ahead, behind)) in enumerate(zip(nodes, widths)):
        before, after = nodes[max(i - 1, 0)], nodes[min(i + 1, len(nodes) - 1)]
        dx, dy = after[0] - before[0], after[1] - before[1]
        length = max((dx * dx + dy * dy) ** .5, 1e-6)
        nx, ny = dy / length, -dx / length  # towards the front when the leg points down
        front.append((node[0] + nx * ahead, node[1] + ny * ahead))
        back.append((node[0] - nx * behind, node[1] - ny * behind))
    top = (nodes[0][0], nodes[0][1] - widths[0][0])
    return smooth([top, *front, *back[::-1], top], 3)


def one_leg(build, angles, colour=INK):
    points = leg_points(build, angles)
    hoof = place(*points[-1], shape(HOOF, colour, stroke=GROUND, stroke_width=1.2), turn=HOOF_SLOPE - angles[-1])
    return [polygon(leg_outline(points, build['widths']), colour, stroke=GROUND, stroke_width=1.6), hoof]


def legs(gait, near):
    """Two legs, hind and fore, of one side."""
    near_fore, far_fore, near_hind, far_hind = GAITS[gait]
    return [one_leg(HIND, near_hind if near else far_hind), one_leg(FORE, near_fore if near else far_fore)]


def horse(gait='standing', mane=WINE, bridle=True):
    """Grounded on its lowest hoof."""
    body = polygon(smooth(BODY + [BODY[0]], 2), INK, stroke=GROUND, stroke_width=1.6)
    tail = shape('M-70-130C-92-122-96-80-90-50Q-84-70-80-90Q-76-110-66-124Z', INK, stroke=GROUND, stroke_width=1.2)
    crest = shape('M24-150Q40-178 60-202L68-196Q50-172 38-144Z', mane, stroke=INK, stroke_width=1.2)
    lines = incise('M44-140Q66-150 90-156M-40-130q20 30 60 20M20-120q14 10 36 0M-60-118q6 12 16 16')
    tack = stroke('M104-156L80-172L66-196M102-152L20-128', IVORY, 1.4) if bridle else ''
    drawing = [legs(gait, False), tail, body, crest, lines, disc(88, -184, 2.6, GROUND), tack, legs(gait, True)]
    return place(0, -_lowest(gait), drawing)


def _lowest(gait):
    """How far below the body the lowest sole reaches."""
    return max(leg_points(build, angles)[-1][1] + HOOF_DEPTH * cos(radians(angles[-1] - HOOF_SLOPE))
               for build, angles in zip((FORE, FORE, HIND, HIND), GAITS[gait]))


def horseman(gait='walking', head='bearded', cloak=WINE, held=None):
    rider = POSES['seated'].but(near_thigh=40, near_shin=-6, far_thigh=34, far_shin=-12, near_arm=60, near_fore=80,
                                far_arm=40, far_fore=100, lean=4)
    hip = pose_joints(rider).hip
    return [horse(gait), place(6 - hip[0], -146 - hip[1], figure(rider, head, 'tunic', cloak, far=held))]


def chariot(driver, horses=4, gait='walking'):
    """A team abreast, seen side on, each horse a little ahead of the one beyond it; the driver stands in the car behind
    them, its rail hiding his legs."""
    team = [place(18 * i, 0, horse(gait, WINE if i % 2 else INK)) for i in range(horses)]
    wheel = [disc(0, 0, 44, 'none', stroke=INK, stroke_width=7), disc(0, 0, 7, INK),
             stroke('M-44 0H44M0-44V44', INK, 4)]
    car = [shape('M-150-52Q-156-116-132-120L-86-114Q-92-80-94-52Z', INK, stroke=GROUND, stroke_width=1.6),
           incise('M-144-66h48M-142-104l46 4'), place(-122, -44, wheel), stroke('M-94-70L10-100', INK, 4)]
    return [team[:-1], place(-118, -50, driver), car, team[-1]]


def charioteer(head='helmet', robe=IVORY, goad=True):
    """Leaning to the reins."""
    posed = POSES['standing'].but(lean=10, near_arm=70, near_fore=84, far_arm=56, far_fore=100)
    return figure(posed, head, 'robe', robe, far=staff(130, 170) if goad else None)


def reins(start, end):
    return stroke(f'M{start[0]} {start[1]}Q{(start[0] + end[0]) / 2} {max(start[1], end[1]) + 14} {end[0]} {end[1]}',
                  INK, 1.4)
