"""Painted people: a posed body, dressed, with a head and whatever its hands hold.

Men are black glaze; women's skin is painted white over it, as the vase painters did.
"""

from math import cos, radians, sin

from shapely.geometry import MultiPoint

from palette import GOLD, INK, IVORY, WINE
from svg import disc, group, place, polygon, shape, smooth, stroke

from .body import GROUND, POSES, arm, foot, incise, leg, pose_joints, thigh, toward

# Drawn about the hip, upright, facing +x; the figure's lean turns it.
TORSO = [(-19, 6), (-22, -8), (-14, -28), (-17, -44), (-21, -58), (-14, -68), (-5, -73), (6, -73), (16, -68),
         (23, -55), (21, -43), (12, -31), (14, -18), (17, -4), (12, 8)]
TORSO_LINES = 'M2-52q9 7 19 1M5-40q5 3 11 1M2-29h9M-8-62q3 8 0 16'
CUIRASS_LINES = 'M-14-12q14 5 27 0M2-50q7 6 14 1M3-36q5 3 10 0M-3-66q-4 12 0 24'

LONG_DRESS = ('robe', 'gown')

HEAD_SHAPES = {
    'skull': 'M-6 2L-6-10C-16-14-16-34-2-38C8-40 15-34 15-28L20-20L15-17L16-13L13-8L6-7L6 2Z',
    'beard': 'M6-14Q12-15 16-12Q18-4 17 2Q8 0 3-5Z',
    'hair': 'M-2-38C-14-38-18-26-14-14Q-16-2-9 6L-4 4Q-7-6-3-14Q-6-22-2-26Z',
    'helmet': 'M-16-20C-18-36-6-42 4-41C13-40 18-33 19-22L21-16L17-15L16-6Q11-3 6-5L6-16L-3-14Q-6-10-6-2Q-12-4-16-8Z',
    'crest': 'M8-40C10-62-22-66-34-44C-37-36-36-26-32-18Q-30-34-22-44Q-10-56 2-42Z',
    'cap': 'M-15-20C-18-40-6-44 6-40Q14-48 22-58Q16-44 16-30L14-22L6-20L8-4L-4-2L-6-12Q-14-14-15-20Z',
    'brim': 'M-20-34Q-2-42 26-34Q2-30-20-34Z',
    'bun': 'M-4-40C-20-44-26-26-16-18Q-12-14-6-18Q-12-26-4-32Z',
}


def _rotate(x, y, lean, origin):
    """A torso-space point, leaned about the hip and moved to it."""
    turn = radians(lean)
    return origin[0] + x * cos(turn) - y * sin(turn), origin[1] + x * sin(turn) + y * cos(turn)


def head(kind, skin=INK, nod=0):
    """About the top of the neck. Kinds: bearded, youth, helmet, woman, king, victor, archer, herald, slave."""
    outline = dict(stroke=INK if skin != INK else GROUND, stroke_width=1.4)
    line = (lambda d, w=1.2: stroke(d, INK, w)) if skin != INK else incise
    face = [shape(HEAD_SHAPES['skull'], skin, **outline), line('M6-26q3-2 6 0q-3 1.5-6 0'), disc(9, -25.5, 1, INK if skin != INK else GROUND)]
    hair = [shape(HEAD_SHAPES['hair'], INK, stroke=GROUND, stroke_width=1.2), incise('M-11-26q2 8-3 16M-8-30q3 8-1 18')]
    fillet = stroke('M-14-28Q0-35 12-33', WINE, 2.6)
    beard = [shape(HEAD_SHAPES['beard'], INK, stroke=GROUND, stroke_width=1.2), incise('M9-11l4 9M6-10l1 7')]
    if kind == 'helmet':
        parts = [face, shape(HEAD_SHAPES['helmet'], INK, stroke=GROUND, stroke_width=1.4),
                 shape('M7-27q5-3 10 0l-1 3q-4-2-8 0z', GROUND), incise('M-12-22q12-8 28-5M-3-14v-12'),
                 shape(HEAD_SHAPES['crest'], WINE, stroke=INK, stroke_width=1.6),
                 stroke('M0-46q-12-10-26 2M-4-40q-10-6-20 4', INK, 1), disc(0, -40, 3, INK)]
    elif kind == 'woman':
        parts = [shape(HEAD_SHAPES['bun'], INK, stroke=GROUND, stroke_width=1.2), face,
                 shape('M-8-36Q2-44 14-32Q4-36-4-32Z', INK), stroke('M-12-30Q0-38 12-34', WINE, 2.6)]
    elif kind == 'archer':
        parts = [face, beard, shape(HEAD_SHAPES['cap'], WINE, stroke=INK, stroke_width=1.4),
                 stroke('M-10-22l22 0M-4-36l6 14M8-40l2 14', INK, 1), [disc(x, -30, 1.3, IVORY) for x in (-8, -2, 4)]]
    elif kind == 'herald':
        parts = [hair, face, beard, shape(HEAD_SHAPES['brim'], INK, stroke=GROUND, stroke_width=1.2),
                 shape('M-6-36Q2-46 10-36Z', INK)]
    elif kind == 'slave':
        parts = [face, shape('M-12-22C-16-34-6-40 4-39C-2-36-6-32-6-28Z', INK, stroke=GROUND, stroke_width=1)]
    else:
        parts = [hair, face, fillet]
        if kind in ('bearded', 'king', 'victor', 'elder'):
            parts.append(beard)
        if kind == 'elder':
            parts.append(stroke('M8-11l5 8M5-9l2 6', IVORY, 1.1))
        if kind == 'king':
            parts.append(polygon([(-14, -34), (-12, -46), (-6, -38), (0, -50), (6, -39), (12, -46), (13, -32)], GOLD,
                                 stroke=INK, stroke_width=1.4))
        if kind == 'victor':
            parts.append([place(x, y, shape('M0 0q-3-5 0-11q3 5 0 11', IVORY), turn=t)
                          for x, y, t in ((-13, -30, -70), (-8, -35, -40), (-2, -38, -15), (5, -38, 15), (11, -35, 45))])
    return place(0, 0, parts, turn=nod)


def robe_outline(joints):
    """A long garment, shoulder to ankle, taking in both legs whatever their pose."""
    hip, lean = joints.hip, joints.lean
    points = [_rotate(x, y, lean, hip) for x, y in ((-17, -60), (-15, -30), (-19, 0), (16, -54), (14, -10))]
    for side in (joints.near, joints.far):
        for key, (ahead, behind, drop) in (('knee', (12, 12, 0)), ('ankle', (9, 12, 2))):
            x, y = side[key]
            points += [(x + ahead, y + drop), (x - behind, y + drop)]
    hull = MultiPoint(points).convex_hull
    return smooth(list(hull.exterior.coords)[:-1] + [list(hull.exterior.coords)[0]], 2)


def robe(joints, colour, border=True):
    outline = robe_outline(joints)
    hem_y = max(y for _, y in outline)
    xs = [x for x, y in outline if y > hem_y - 8]
    folds = ''.join(f'M{joints.hip[0] + dx:.1f} {joints.hip[1] - 20:.1f}Q{joints.hip[0] + dx * 1.3:.1f} '
                    f'{hem_y - 40:.1f} {joints.hip[0] + dx * 1.6:.1f} {hem_y - 6:.1f}' for dx in (-9, -3, 3, 9))
    parts = [polygon(outline, colour, stroke=GROUND, stroke_width=1.6), incise(folds, 1.1)]
    if border:
        parts.append(stroke(f'M{min(xs) + 3:.1f} {hem_y - 7:.1f}H{max(xs) - 3:.1f}', IVORY if colour == INK else INK, 2,
                            stroke_dasharray='2 4'))
    return parts


def skirt(joints, colour):
    """The short chiton that shows below a cuirass or a belted tunic."""
    hip, lean = joints.hip, joints.lean
    top = [_rotate(x, y, lean, hip) for x, y in ((-14, -26), (12, -26))]
    near, far = joints.near['knee'], joints.far['knee']
    low = [(hip[0] + (far[0] - hip[0]) * .6 - 12, hip[1] + (far[1] - hip[1]) * .6 + 2),
           (hip[0] + (near[0] - hip[0]) * .6 + 12, hip[1] + (near[1] - hip[1]) * .6 + 2)]
    outline = [top[0], low[0], low[1], top[1]]
    hem = f'M{low[0][0] + 3:.1f} {low[0][1] - 5:.1f}L{low[1][0] - 3:.1f} {low[1][1] - 5:.1f}'
    return [polygon(outline, colour, stroke=INK, stroke_width=1.4), stroke(hem, INK, 1.4),
            stroke(''.join(f'M{top[0][0] + (top[1][0] - top[0][0]) * t:.1f} {top[0][1] + 3:.1f}v10'
                           for t in (.2, .4, .6, .8)), INK, 1)]


def torso(joints, colour, armoured=False):
    """The chest, leaned about the hip, its muscles (or the cuirass's) drawn on it."""
    hip, lean = joints.hip, joints.lean
    lines = CUIRASS_LINES if armoured else TORSO_LINES
    return [polygon([_rotate(x, y, lean, hip) for x, y in TORSO], colour, stroke=GROUND, stroke_width=1.6),
            group(incise(lines, 1.1) if colour == INK else stroke(lines, INK, 1),
                  transform=f'translate({hip[0]:.2f},{hip[1]:.2f}) rotate({lean})')]


def clothes(joints, dress, cloth):
    """What is worn over the torso: a robe with its sash, a cuirass's skirt, a belted tunic or a loincloth."""
    hip, lean = joints.hip, joints.lean
    lean_about_hip = lambda points: [_rotate(x, y, lean, hip) for x, y in points]
    if dress in LONG_DRESS:
        sash = 'M{:.1f} {:.1f}L{:.1f} {:.1f}'.format(*_rotate(14, -62, lean, hip), *_rotate(-14, -24, lean, hip))
        return [robe(joints, cloth), stroke(sash, WINE if cloth == INK else INK, 7)]
    if dress == 'armour':
        return [skirt(joints, cloth)]
    if dress == 'tunic':
        return [skirt(joints, cloth), polygon(lean_about_hip(((-13, -44), (-15, -24), (12, -24), (16, -44))),
                                              cloth, stroke=INK, stroke_width=1.2)]
    if dress == 'loincloth':
        return [polygon(lean_about_hip(((-15, -10), (-14, 8), (13, 8), (13, -10))), cloth, stroke=INK,
                        stroke_width=1.2)]
    return []


def lower_body(joints, pose, skin, long, greaves):
    """Far side first. Under a long garment only the feet show."""
    parts = []
    for side, tilt in ((joints.far, pose.far_foot), (joints.near, pose.near_foot)):
        parts += [foot(side['ankle'], tilt, skin)] if long else [thigh(joints.hip, side, skin),
                                                                 leg(side, tilt, skin, greaves)]
    return parts


def arm_holding(side, skin, held):
    return [arm(side, skin), held(side)] if held else [arm(side, skin)]


def figure(pose='standing', head_kind='bearded', dress='tunic', cloth=WINE, skin=INK, near=None, far=None,
           greaves=False):
    """`near` and `far` draw what each hand holds, given the joints of that arm.

    Painted back to front: far arm, legs, torso, clothes, head, near arm.
    """
    pose = POSES[pose] if isinstance(pose, str) else pose
    joints = pose_joints(pose)
    armoured = dress == 'armour'
    neck = place(*joints.neck, [shape('M-7 6V-8H7V6Z', skin), place(0, 5, head(head_kind, skin, pose.nod))],
                 turn=joints.lean * .6)
    return [*arm_holding(joints.far, skin, far), *lower_body(joints, pose, skin, dress in LONG_DRESS, greaves),
            *torso(joints, INK if armoured else skin, armoured), *clothes(joints, dress, cloth), neck,
            *arm_holding(joints.near, skin, near)]


# Things held. Each takes the joints of the arm that holds it.

def spear(angle, length=300, grip=.42, colour=INK):
    def held(side):
        wrist = side['wrist']
        butt, tip = toward(wrist, angle + 180, length * grip), toward(wrist, angle, length * (1 - grip))
        head = place(*tip, shape('M0 0L-4 10L0 22L4 10Z', colour), turn=180 - angle)
        return [stroke(f'M{butt[0]:.1f} {butt[1]:.1f}L{tip[0]:.1f} {tip[1]:.1f}', colour, 3.2), head]
    return held


def shield(device, field=WINE, radius=50):
    """The round hoplite shield, borne on the near forearm and facing the viewer."""
    def held(side):
        elbow, wrist = side['elbow'], side['wrist']
        centre = ((elbow[0] + wrist[0]) / 2 + 6, (elbow[1] + wrist[1]) / 2 + 4)
        studs = [disc(*toward((0, 0), i * 360 / 26, radius * .91), 1.5, IVORY) for i in range(26)]
        return place(*centre, [disc(0, 0, radius, INK, stroke=GROUND, stroke_width=2),
                               disc(0, 0, radius * .8, field, stroke=GROUND, stroke_width=1.3), studs,
                               device(radius * .72)])
    return held


def staff(angle=178, length=190, top=None, colour=INK):
    def held(side):
        wrist = side['wrist']
        low, high = toward(wrist, angle + 180, length * .55), toward(wrist, angle, length * .45)
        return [stroke(f'M{low[0]:.1f} {low[1]:.1f}L{high[0]:.1f} {high[1]:.1f}', colour, 2.8),
                place(*high, top) if top else '']
    return held


def facing_left(x, body, y=0, scale=1):
    return place(x, y, body, scale, flip=True)


def carrying(thing, dx=0, dy=0, turn=0):
    """Anything drawn about the hand: a cup, a branch, a sack on the shoulder."""
    def held(side):
        x, y = side['wrist']
        return place(x + dx, y + dy, thing, turn=turn)
    return held
