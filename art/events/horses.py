"""Horses, camels and cattle, the horseman and the four-horse chariot, facing +x with hooves on y = 0."""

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


def one_leg(build, angles, colour=INK, hoof=HOOF, slope=HOOF_SLOPE):
    points = leg_points(build, angles)
    hoof = place(*points[-1], shape(hoof, colour, stroke=GROUND, stroke_width=1.2), turn=slope - angles[-1])
    return [polygon(leg_outline(points, build['widths']), colour, stroke=GROUND, stroke_width=1.6), hoof]


def legs(gait, near, coat=INK):
    """Two legs, hind and fore, of one side."""
    near_fore, far_fore, near_hind, far_hind = GAITS[gait]
    return [one_leg(HIND, near_hind if near else far_hind, coat), one_leg(FORE, near_fore if near else far_fore, coat)]


def horse(gait='standing', mane=WINE, bridle=True, coat=INK):
    """Grounded on its lowest hoof; a bay is painted in `coat` of wine."""
    body = polygon(smooth(BODY + [BODY[0]], 2), coat, stroke=GROUND, stroke_width=1.6)
    tail = shape('M-70-130C-92-122-96-80-90-50Q-84-70-80-90Q-76-110-66-124Z', INK, stroke=GROUND, stroke_width=1.2)
    crest = shape('M24-150Q40-178 60-202L68-196Q50-172 38-144Z', mane, stroke=INK, stroke_width=1.2)
    lines = incise('M44-140Q66-150 90-156M-40-130q20 30 60 20M20-120q14 10 36 0M-60-118q6 12 16 16')
    tack = stroke('M104-156L80-172L66-196M102-152L20-128', IVORY, 1.4) if bridle else ''
    if coat != INK:
        crest, lines = shape('M24-150Q40-178 60-202L68-196Q50-172 38-144Z', INK, stroke=INK, stroke_width=1.2), \
            stroke('M44-140Q66-150 90-156M-40-130q20 30 60 20M20-120q14 10 36 0M-60-118q6 12 16 16', INK, 1.2)
    drawing = [legs(gait, False, coat), tail, body, crest, lines, disc(88, -184, 2.6, GROUND if coat == INK else INK), tack,
               legs(gait, True, coat)]
    return place(0, -_lowest(gait), drawing)


def _lowest(gait, gaits=GAITS, fore=FORE, hind=HIND, depth=HOOF_DEPTH, slope=HOOF_SLOPE):
    """How far below the body the lowest sole reaches."""
    return max(leg_points(build, angles)[-1][1] + depth * cos(radians(angles[-1] - slope))
               for build, angles in zip((fore, fore, hind, hind), gaits[gait]))


# A horseman's seat, thighs forward along the horse's flank. Every rider is drawn on these legs, so that his hip sits
# on the beast's back; his arms are his own.
SADDLE = POSES['seated'].but(near_thigh=40, near_shin=-6, far_thigh=34, far_shin=-12, near_arm=60, near_fore=80,
                             far_arm=40, far_fore=100, lean=4)


def horseman(gait='walking', head='bearded', cloak=WINE, held=None):
    return mounted(figure(SADDLE, head, 'tunic', cloak, far=held), gait)


def mounted(rider, gait='walking', beast=None, seat=None):
    """A rider drawn on the SADDLE's legs, put astride a horse (or the `beast` given, with its `seat`)."""
    hip = pose_joints(SADDLE).hip
    seat = seat or saddle(gait)
    return [beast if beast is not None else horse(gait), place(seat[0] - hip[0], seat[1] - hip[1], rider)]


def saddle(gait='walking'):
    """Where a rider's hip sits on a horse's back. The horse is drawn grounded on its lowest hoof, so its back sits lower
    when its legs are gathered."""
    return -12, -146 - _lowest(gait)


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


# The camel: a long neck, one hump, and legs like stilts ending in broad pads.
CAMEL = [(66, -142), (40, -128), (0, -122), (-46, -128), (-74, -144), (-82, -168), (-66, -186), (-40, -206), (-10, -222),
         (18, -210), (40, -192), (66, -180), (96, -178), (116, -196), (122, -218), (134, -226), (150, -224), (168, -214),
         (172, -204), (164, -198), (146, -198), (132, -190), (120, -168), (94, -150)]
CAMEL_FORE = dict(root=(44, -130), bones=(62, 52, 12),
                  widths=((12, 13), (7, 8), (6, 6.5), (3.6, 4), (4.4, 5), (3.6, 4), (5, 6)))
CAMEL_HIND = dict(root=(-52, -138), bones=(70, 54, 12),
                  widths=((17, 19), (8, 10), (5, 8.5), (3.6, 4.2), (4.4, 5), (3.6, 4), (5, 6)))
CAMEL_GAITS = {
    'walking': ((30, -10, -20), (-14, -2, 16), (-30, 6, 20), (4, 22, 40)),
    'running': ((60, 10, -10), (-24, -10, 10), (-50, -20, -30), (-6, 30, 50)),
}
PAD = 'M-8-1.5H8Q13 3 14 8H-9Z'


def camel(gait='walking', blanket=WINE):
    """Grounded on its lowest pad; a saddle blanket over the hump."""
    legs_of = lambda near: [one_leg(CAMEL_HIND, CAMEL_GAITS[gait][2 if near else 3], hoof=PAD),
                            one_leg(CAMEL_FORE, CAMEL_GAITS[gait][0 if near else 1], hoof=PAD)]
    body = polygon(smooth(CAMEL + [CAMEL[0]], 2), INK, stroke=GROUND, stroke_width=1.6)
    tail = shape('M-80-160Q-92-140-88-110L-82-112Q-84-140-76-156Z', INK, stroke=GROUND, stroke_width=1.2)
    cloth = [shape('M-40-204Q-10-230 22-208L34-160Q-6-150-46-158Z', blanket, stroke=INK, stroke_width=1.4),
             stroke('M-44-166Q-6-158 32-168', IVORY, 2, stroke_dasharray='3 4'), stroke('M-28-160l-4 16M20-164l4 16', INK, 2)]
    lines = incise('M120-200q-20 10-36 30M-40-150q20 16 60 10M150-214l10 2')
    drawing = [legs_of(False), tail, body, cloth, lines, disc(150, -215, 2.4, GROUND),
               stroke('M168-206L120-186', IVORY, 1.2), legs_of(True)]
    lowest = _lowest(gait, CAMEL_GAITS, CAMEL_FORE, CAMEL_HIND, 8, HOOF_SLOPE)
    return place(0, -lowest, drawing)


def camel_seat(gait='walking'):
    """Where a rider's hip sits on the hump."""
    return (-8, -212 - _lowest(gait, CAMEL_GAITS, CAMEL_FORE, CAMEL_HIND, 8, HOOF_SLOPE))


# Cattle: deep in the body, short in the leg, the horns swept forward.
COW = [(-70, -118), (-20, -122), (40, -130), (66, -124), (86, -118), (98, -110), (112, -90), (118, -76), (106, -70),
       (92, -78), (78, -82), (72, -68), (60, -60), (20, -58), (-30, -60), (-56, -64), (-74, -78), (-82, -100)]
COW_FORE = dict(root=(46, -72), bones=(34, 28, 8), widths=((12, 13), (7, 8), (6, 6.5), (3.6, 4), (4.2, 5), (3.6, 4), (4.4, 5)))
COW_HIND = dict(root=(-52, -76), bones=(42, 28, 8), widths=((16, 18), (8, 9), (5, 8), (3.6, 4), (4.2, 5), (3.6, 4), (4.4, 5)))
COW_GAITS = {'walking': ((30, -10, -20), (-12, -2, 20), (-30, 8, 20), (6, 20, 34))}


def cow(colour=INK, patch=None):
    """Grounded on its lowest hoof; `patch` paints a white blaze on its flank."""
    legs_of = lambda near: [one_leg(COW_HIND, COW_GAITS['walking'][2 if near else 3], colour),
                            one_leg(COW_FORE, COW_GAITS['walking'][0 if near else 1], colour)]
    body = polygon(smooth(COW + [COW[0]], 2), colour, stroke=GROUND, stroke_width=1.6)
    horns = [shape('M84-116Q78-132 92-142Q86-130 92-118Z', IVORY, stroke=INK, stroke_width=1.4),
             shape('M92-116Q96-130 112-134Q100-126 98-114Z', IVORY, stroke=INK, stroke_width=1.4)]
    ear = shape('M84-114Q72-128 60-126Q68-114 82-108Z', colour, stroke=GROUND, stroke_width=1.2)
    tail = [stroke('M-80-108Q-90-84-86-48', colour, 2.6), shape('M-86-52q-6 8-2 16q4-6 6-16z', INK)]
    markings = shape('M-40-118Q-10-110-18-80Q-26-66-48-72Q-58-100-40-118Z', patch) if patch else ''
    drawing = [legs_of(False), tail, body, markings, horns, ear,
               incise('M40-124Q52-98 44-66M-60-76q10 10 30 8M86-78q10 6 22 2'), disc(102, -100, 2, GROUND if colour == INK else INK),
               legs_of(True)]
    return place(0, -_lowest('walking', COW_GAITS, COW_FORE, COW_HIND, HOOF_DEPTH, HOOF_SLOPE), drawing)
