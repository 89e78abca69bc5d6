"""The jointed body that every painted figure is built on.

A figure faces +x with its feet on y = 0. Angles are degrees from straight down, positive towards the face: a
thigh at 90 points forwards, an arm at 180 points up. The near limbs are the figure's left, nearer the viewer.
"""

from dataclasses import dataclass, replace
from math import cos, radians, sin

from palette import CLAY, INK
from svg import disc, polygon, shape, smooth, stroke

GROUND = CLAY  # what incisions and the gaps between overlapping parts show

THIGH, SHIN, FOOT = 56, 58, 19
UPPER_ARM, FOREARM = 42, 38
LYING_DEPTH = 16
SHOULDER_HEIGHT = 68

# Half-widths (front, back) at the top, a third of the way down and at the end of each limb.
THIGH_WIDTH = ((12, 13), (11, 12), (6.5, 6.5))
SHIN_WIDTH = ((6, 6.5), (5.5, 10), (3.6, 3.6))
UPPER_ARM_WIDTH = ((7, 7.5), (7, 7), (5, 5))
FOREARM_WIDTH = ((5, 5), (5.5, 5.5), (3.4, 3.4))


@dataclass(frozen=True)
class Pose:
    lean: float = 0
    near_thigh: float = 4
    near_shin: float = 0
    far_thigh: float = -4
    far_shin: float = -3
    near_arm: float = 12
    near_fore: float = 30
    far_arm: float = -8
    far_fore: float = 14
    near_foot: float = 0
    far_foot: float = 0
    nod: float = 0

    def but(self, **changes):
        return replace(self, **changes)


POSES = {
    'standing': Pose(),
    'striding': Pose(lean=3, near_thigh=26, near_shin=4, far_thigh=-18, far_shin=-34, far_foot=22),
    'fighting': Pose(lean=12, near_thigh=46, near_shin=2, far_thigh=-34, far_shin=-44, far_foot=18),
    'running': Pose(lean=14, near_thigh=78, near_shin=-4, far_thigh=8, far_shin=-88, far_foot=50,
                    near_arm=70, near_fore=140, far_arm=-60, far_fore=-20),
    'kneeling': Pose(lean=2, near_thigh=84, near_shin=2, far_thigh=6, far_shin=-86, far_foot=60),
    'seated': Pose(near_thigh=88, near_shin=4, far_thigh=84, far_shin=-4),
    # Flat on the back, face up, the head to the rear: the body's back lies LYING_DEPTH below the line of its joints.
    'lying': Pose(lean=-90, near_thigh=92, near_shin=90, far_thigh=88, far_shin=94, near_foot=-90, far_foot=-90,
                  near_arm=84, near_fore=96, far_arm=-150, far_fore=-110, nod=-36),
    'fallen': Pose(lean=-18, near_thigh=52, near_shin=-12, far_thigh=28, far_shin=16, near_arm=-40, near_fore=-70,
                   far_arm=130, far_fore=160, nod=-20),
}


def toward(point, angle, length):
    turn = radians(angle)
    return point[0] + length * sin(turn), point[1] + length * cos(turn)


def limb(start, end, widths, colour=INK):
    """A tapering, swelling limb, parted from what it overlaps by a hair of ground."""
    dx, dy = end[0] - start[0], end[1] - start[1]
    length = max((dx * dx + dy * dy) ** .5, 1e-6)
    ux, uy = dx / length, dy / length
    nx, ny = uy, -ux  # towards the front when the limb points down
    front, back = [], []
    for share, (ahead, behind) in zip((0, .33, 1), widths):
        x, y = start[0] + dx * share, start[1] + dy * share
        front.append((x + nx * ahead, y + ny * ahead))
        back.append((x - nx * behind, y - ny * behind))
    tip = (end[0] + ux * widths[2][0] * .8, end[1] + uy * widths[2][0] * .8)
    root = (start[0] - ux * widths[0][0] * .6, start[1] - uy * widths[0][0] * .6)
    outline = smooth([root, *front, tip, *back[::-1], root], 2)
    return polygon(outline, colour, stroke=GROUND, stroke_width=1.6)


def incise(path_data, width=1.3):
    """A line scratched through the black glaze."""
    return stroke(path_data, GROUND, width)


@dataclass
class Joints:
    """Where a posed body's joints fall, with its feet on the ground."""

    hip: tuple
    neck: tuple
    near: dict
    far: dict
    lean: float


def pose_joints(pose):
    hip = (0.0, 0.0)
    sides = {}
    for side in ('near', 'far'):
        knee = toward(hip, getattr(pose, side + '_thigh'), THIGH)
        ankle = toward(knee, getattr(pose, side + '_shin'), SHIN)
        sides[side] = dict(knee=knee, ankle=ankle)
    neck = toward(hip, 180 - pose.lean, SHOULDER_HEIGHT)
    for side, offset in (('near', 1.5), ('far', -2.5)):
        shoulder = toward(neck, 180 - pose.lean, -8)
        shoulder = (shoulder[0] + offset, shoulder[1])
        elbow = toward(shoulder, getattr(pose, side + '_arm'), UPPER_ARM)
        wrist = toward(elbow, getattr(pose, side + '_fore'), FOREARM)
        sides[side].update(shoulder=shoulder, elbow=elbow, wrist=wrist)
    lowest = max(max(p[1] for p in side.values() if len(p) == 2) for side in sides.values()) + 6
    shift = lambda point: (point[0], point[1] - lowest)
    for side in sides.values():
        for key in side:
            side[key] = shift(side[key])
    return Joints(shift(hip), shift(neck), sides['near'], sides['far'], pose.lean)


def foot(ankle, tilt, colour=INK):
    """Flat on the ground, or raised onto its toes by `tilt` degrees."""
    heel = toward(ankle, -90 - tilt * .2, 4)
    sole = 'M-4-3C-6 0-5 5-2 6H17Q20 5.5 19 3.5L6-3Z'
    return shape(sole, colour, stroke=GROUND, stroke_width=1.4,
                 transform=f'translate({heel[0] + 3:.2f},{heel[1]:.2f}) rotate({-tilt:.1f})')


def leg(side, tilt, colour=INK, greaves=False):
    knee, ankle = side['knee'], side['ankle']
    parts = [foot(ankle, tilt, colour), limb(knee, ankle, SHIN_WIDTH, colour)]
    if greaves:
        parts.append(incise(f'M{knee[0] + 4:.1f} {knee[1] + 4:.1f}Q{ankle[0] - 6:.1f} {knee[1] + 20:.1f} '
                            f'{ankle[0] - 2:.1f} {ankle[1] - 6:.1f}'))
    return parts


def thigh(hip, side, colour=INK):
    knee = side['knee']
    return [limb(hip, knee, THIGH_WIDTH, colour), incise(f'M{knee[0] - 2:.1f} {knee[1] - 3:.1f}a4 4 0 0 0 6 4')]


def arm(side, colour=INK):
    return [limb(side['shoulder'], side['elbow'], UPPER_ARM_WIDTH, colour),
            limb(side['elbow'], side['wrist'], FOREARM_WIDTH, colour),
            disc(*toward(side['wrist'], 0, 0), 4.6, colour)]
