"""Horses, the horseman and the four-horse chariot, facing +x with hooves on y = 0."""

from palette import INK, IVORY, WINE
from svg import disc, group, place, polygon, shape, smooth, stroke

from .body import GROUND, POSES, incise, limb, pose_joints, toward
from .figures import figure, staff

BODY = [(64, -122), (58, -98), (30, -88), (-20, -88), (-48, -94), (-64, -104), (-74, -122), (-68, -140),
        (-40, -146), (10, -142), (26, -152), (42, -178), (58, -200), (64, -210), (72, -202), (92, -186),
        (114, -162), (114, -150), (100, -148), (86, -152), (76, -150), (70, -134)]
# Each leg: where it leaves the body, then the bend of its two joints and the hoof's reach.
GAITS = {
    'standing': ((8, -4, 6), (-6, 4, 2), (10, 28, 2), (-4, 24, 6)),
    'walking': ((30, 6, 8), (-10, 0, 4), (20, 34, 8), (-16, 18, 2)),
    'prancing': ((110, 30, 80), (74, 10, 60), (20, 30, 6), (-4, 20, 4)),
}
LEG_WIDTH = ((6, 7), (5.5, 6), (3.4, 3.4))


def hoof(point, tilt):
    return place(*point, shape('M-4-4H5L8 4H-5Z', INK, stroke=GROUND, stroke_width=1.2), turn=-tilt * .3)


def legs(gait, near):
    """Two legs, fore and hind, of one side."""
    fore, hind = (GAITS[gait][0], GAITS[gait][2]) if near else (GAITS[gait][1], GAITS[gait][3])
    parts = []
    for root, (upper, lower, hoof_tilt), knee_sign in (((44, -104), fore, 1), ((-56, -110), hind, -1)):
        knee = toward(root, upper, 50)
        fetlock = toward(knee, lower * knee_sign if knee_sign < 0 else lower, 46)
        pastern = toward(fetlock, hoof_tilt, 10)
        parts += [limb(root, knee, ((11, 12), (9, 9), (5, 5))), limb(knee, fetlock, LEG_WIDTH),
                  limb(fetlock, pastern, ((3.4, 3.4), (3.6, 3.6), (3.8, 3.8))), hoof(pastern, hoof_tilt)]
    return parts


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
    low = 0
    for near in (True, False):
        fore, hind = (GAITS[gait][0], GAITS[gait][2]) if near else (GAITS[gait][1], GAITS[gait][3])
        for root, (upper, lower, tilt), sign in (((44, -104), fore, 1), ((-56, -110), hind, -1)):
            point = toward(toward(toward(root, upper, 50), lower * sign if sign < 0 else lower, 46), tilt, 10)
            low = max(low, point[1] + 4)
    return low


def horseman(gait='walking', head='bearded', cloak=WINE, held=None):
    rider = POSES['seated'].but(near_thigh=40, near_shin=-6, far_thigh=34, far_shin=-12, near_arm=60, near_fore=80,
                                far_arm=40, far_fore=100, lean=4)
    hip = pose_joints(rider).hip
    return [horse(gait), place(6 - hip[0], -146 - hip[1], figure(rider, head, 'tunic', cloak, far=held))]


def chariot(driver, horses=4, gait='walking'):
    """A team abreast, seen side on, each horse a little ahead of and above the one beyond it; the driver stands in
    the car behind them, its rail hiding his legs."""
    team = [place(16 * i, -7 * (horses - 1 - i), horse(gait, WINE if i % 2 else INK)) for i in range(horses)]
    wheel = [disc(0, 0, 44, 'none', stroke=INK, stroke_width=7), disc(0, 0, 7, INK),
             stroke('M-44 0H44M0-44V44', INK, 4)]
    car = [shape('M-150-52Q-154-104-132-106L-86-102Q-92-76-94-52Z', INK, stroke=GROUND, stroke_width=1.6),
           incise('M-144-66h48M-140-94l42 4'), place(-122, -44, wheel), stroke('M-94-70L10-100', INK, 4)]
    return [team[:-1], place(-118, -50, driver), car, team[-1]]


def charioteer(head='helmet', robe=IVORY, goad=True):
    """Leaning to the reins."""
    posed = POSES['standing'].but(lean=10, near_arm=70, near_fore=84, far_arm=56, far_fore=100)
    return figure(posed, head, 'robe', robe, far=staff(130, 170) if goad else None)


def reins(start, end):
    return stroke(f'M{start[0]} {start[1]}Q{(start[0] + end[0]) / 2} {max(start[1], end[1]) + 14} {end[0]} {end[1]}',
                  INK, 1.4)
