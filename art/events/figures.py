"""Painted people: a posed body, dressed, with a head and whatever its hands hold.

Men are black glaze; women's skin is painted white over it, as the vase painters did.
"""

from math import cos, radians, sin

from shapely.geometry import MultiPoint

from palette import GOLD, INK, IVORY, WINE
from svg import disc, group, oval, place, polygon, rect, shape, smooth, stroke, tag

from .body import GROUND, POSES, arm, foot, incise, leg, pose_joints, thigh, toward

# Drawn about the hip, upright, facing +x; the figure's lean turns it.
TORSO = [(-19, 6), (-22, -8), (-14, -28), (-17, -44), (-21, -58), (-14, -68), (-5, -73), (6, -73), (16, -68),
         (23, -55), (21, -43), (12, -31), (14, -18), (17, -4), (12, 8)]
TORSO_LINES = 'M2-52q9 7 19 1M5-40q5 3 11 1M2-29h9M-8-62q3 8 0 16'
CUIRASS_LINES = 'M-14-12q14 5 27 0M2-50q7 6 14 1M3-36q5 3 10 0M-3-66q-4 12 0 24'
# The legionary's plated corselet: hoops round the belly, plates over the shoulder.
LORICA_LINES = 'M-18-14q17 5 33 0M-18-24q17 5 36 0M-17-34q17 5 38 0M-16-44q16 5 37 0M-12-66q10 8 24 4M-2-70v18'
# The mail shirt of the far west: rows of rings, hung from the shoulders to the belt.
MAIL_LINES = ''.join(f'M{x + (row % 2) * 2.5}-{y}q2.5 3 5 0' for row, y in enumerate(range(14, 63, 6)) for x in range(-13, 9, 5))
ARMOUR = {'armour': CUIRASS_LINES, 'lorica': LORICA_LINES, 'mail': MAIL_LINES}
# The starving: ribs and a hollow belly under the skin.
RIB_LINES = 'M-4-58q12 6 22 0M-6-50q12 6 24 0M-7-42q12 6 22 0M-6-34q10 5 18 0M-10-64q3 10 0 20M4-22q4 6 0 12'

LONG_DRESS = ('robe', 'gown')
# Worn over trousers: the easterners' coat, the mail shirt and the belted smock of the far west.
TROUSERED = ('trousers', 'mail', 'smock')

HEAD_SHAPES = {
    'skull': 'M-6 2L-6-10C-16-14-16-34-2-38C8-40 15-34 15-28L20-20L15-17L16-13L13-8L6-7L6 2Z',
    'beard': 'M6-14Q12-15 16-12Q18-4 17 2Q8 0 3-5Z',
    'hair': 'M-2-38C-14-38-18-26-14-14Q-16-2-9 6L-4 4Q-7-6-3-14Q-6-22-2-26Z',
    'helmet': 'M-16-20C-18-36-6-42 4-41C13-40 18-33 19-22L21-16L17-15L16-6Q11-3 6-5L6-16L-3-14Q-6-10-6-2Q-12-4-16-8Z',
    'crest': 'M8-40C10-62-22-66-34-44C-37-36-36-26-32-18Q-30-34-22-44Q-10-56 2-42Z',
    'cap': 'M-15-20C-18-40-6-44 6-40Q14-48 22-58Q16-44 16-30L14-22L6-20L8-4L-4-2L-6-12Q-14-14-15-20Z',
    'brim': 'M-20-34Q-2-42 26-34Q2-30-20-34Z',
    'bun': 'M-4-40C-20-44-26-26-16-18Q-12-14-6-18Q-12-26-4-32Z',
    # The eastern hood: over the skull and the nape, its flap drawn across the mouth and chin.
    'hood': 'M-17 6C-25-14-20-42-2-45C10-46 18-40 17-31L7-30Q2-25 4-18L14-16Q18-10 14-2L6 4Z',
    'tall hat': 'M-12-38L-11-66Q2-70 14-66L13-38Q0-43-12-38Z',
    # The steppe rider's cap, tall and pointed, with flaps over the ears.
    'peak': 'M-15-18C-18-36-10-42-2-44Q-2-62-10-80Q10-66 14-42Q18-34 16-28L11-27L7-20L9-4L-3 0L-6-12Q-14-12-15-18Z',
    'fur cap': 'M-14-30C-16-48 14-50 16-32Q8-36 0-36Q-8-36-14-30Z',
    'fur': 'M-17-28l3-6 3 4 3-5 3 4 3-5 3 4 3-5 3 4 3-4 3 5-1 6Q1-32-17-28Z',
    'legion': 'M-14-24C-16-42-4-45 4-44C14-43 18-36 18-28L8-29Q3-28 2-23L-6-22Q-8-18-20-16L-22-19Q-15-20-14-24Z',
    'cheek': 'M2-24L8-25Q8-14 6-6L1-6Q-1-14 2-24Z',
    'transverse': 'M-12-42Q-14-66 0-68Q13-66 10-42Q0-46-12-42Z',
    'plume': 'M-2-43Q-4-56 2-60Q8-56 6-43Z',
    'headcloth': 'M-17 8C-24-14-19-42-2-45C10-46 17-40 17-32L11-32Q5-28 4-20Q2-8 6 4Z',
    # The craftsman's felt cap, rounded to a low point.
    'pilos': 'M-15-24C-17-38-8-47 3-48Q13-47 15-30Q0-35-15-24Z',
    # The far west's long hair, swept back from the brow and falling to the nape.
    'mane': 'M6-39C-8-45-21-36-19-20Q-20-6-23 7L-11 8Q-9-4-7-13Q-8-24-1-30Q8-33 15-29Q14-37 6-39Z',
    'moustache': 'M9-14Q14-15 17-12Q18-6 14 0L12-1Q13-6 10-10Z',
    # The banded helmet of the Rhine: plates riveted to a brow band, rising to a point, with a mail curtain at the nape.
    'banded helmet': 'M-16-22C-17-34-10-46 1-50Q4-51 6-49C13-42 17-33 17-25L10-25Q6-24 5-21L-3-20L-5-14Q-11-14-16-17Z',
    'curtain': 'M-16-20Q-19-6-14 4L-5 3Q-8-8-4-18Z',
    # The bride's veil: over the crown and falling behind to the shoulders, its front edge just at the brow.
    'veil': 'M12-34C8-46-14-48-20-30Q-26-8-22 12L-6 12Q-12-6-8-18Q-4-30 12-30Z',
}


def _rotate(x, y, lean, origin):
    """A torso-space point, leaned about the hip and moved to it."""
    turn = radians(lean)
    return origin[0] + x * cos(turn) - y * sin(turn), origin[1] + x * sin(turn) + y * cos(turn)


def head(kind, skin=INK, nod=0):
    """About the top of the neck. Kinds: bearded, youth, helmet, woman, bride, king, victor, archer, herald, slave, craftsman
    (in his felt cap), and the
    foreigners' persian, satrap, scythian, hun, legionary, centurion, nomad, gaul, briton and frank."""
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
    elif kind in ('persian', 'satrap'):
        parts = [face, shape(HEAD_SHAPES['hood'], WINE if kind == 'persian' else INK, stroke=INK if kind == 'persian' else GROUND,
                             stroke_width=1.4), stroke('M-10-36q10-6 22-2M-14-10q6 6 14 8', INK if kind == 'persian' else GROUND, 1),
                 [disc(x, y, 1.2, IVORY) for x, y in ((-8, -24), (-4, -32), (-12, -16), (0, -40))]]
        if kind == 'satrap':
            parts += [shape(HEAD_SHAPES['tall hat'], GOLD, stroke=INK, stroke_width=1.4), stroke('M-10-52q11-4 24 0', INK, 1.2),
                      stroke(''.join(f'M{x}-42V-66' for x in (-6, 0, 6)), INK, 1)]
    elif kind == 'scythian':
        parts = [face, beard, shape(HEAD_SHAPES['peak'], WINE, stroke=INK, stroke_width=1.4),
                 stroke('M-12-24h22M-6-40l4 16M-2-56l4 12', INK, 1), [disc(x, y, 1.3, IVORY) for x, y in ((-8, -30), (-2, -36), (-4, -48))]]
    elif kind == 'hun':
        parts = [hair, face, shape('M6-12Q12-11 15-8Q12-2 8-4Z', INK, stroke=GROUND, stroke_width=1),
                 shape(HEAD_SHAPES['fur cap'], INK, stroke=GROUND, stroke_width=1.4), disc(0, -47, 2.6, INK),
                 shape(HEAD_SHAPES['fur'], WINE, stroke=INK, stroke_width=1.2)]
    elif kind in ('legionary', 'centurion'):
        parts = [face, shape(HEAD_SHAPES['legion'], INK, stroke=GROUND, stroke_width=1.4), incise('M-12-27q14-6 28-2'),
                 shape(HEAD_SHAPES['cheek'], INK, stroke=GROUND, stroke_width=1.2), disc(4, -17, 1, GROUND)]
        if kind == 'centurion':
            parts += [shape(HEAD_SHAPES['transverse'], WINE, stroke=INK, stroke_width=1.4),
                      stroke('M-6-46v-16M0-47v-18M6-46v-16', INK, 1)]
        else:
            parts += [shape(HEAD_SHAPES['plume'], WINE, stroke=INK, stroke_width=1.2)]
    elif kind == 'nomad':
        parts = [face, beard, shape(HEAD_SHAPES['headcloth'], IVORY, stroke=INK, stroke_width=1.4),
                 stroke('M-16-32Q0-40 16-34', INK, 3.4), stroke('M-12-18q8 4 14 2M-16-4q8 4 18 4', INK, 1)]
    elif kind in ('gaul', 'briton'):
        mane = [shape(HEAD_SHAPES['mane'], INK, stroke=GROUND, stroke_width=1.2), incise('M-10-30q-5 10-7 28M-4-33q-6 8-8 30M2-35q-4 4-6 12')]
        parts = [face, mane, shape(HEAD_SHAPES['moustache'], INK, stroke=GROUND, stroke_width=1)]
        if kind == 'gaul':  # and the torc, the twisted gold collar of rank
            parts += [stroke('M-6 3Q0 8 7 3', GOLD, 3, stroke_linecap='butt'), disc(7, 3, 2.4, GOLD, stroke=INK, stroke_width=.8)]
        else:
            parts += [beard, stroke('M-18-24Q-2-34 14-31', WINE, 2.6)]
    elif kind == 'frank':
        parts = [face, shape(HEAD_SHAPES['moustache'], INK, stroke=GROUND, stroke_width=1),
                 shape(HEAD_SHAPES['curtain'], INK, stroke=GROUND, stroke_width=1.2), incise('M-14-14l5 2M-14-8l6 2M-13-2l6 2'),
                 shape(HEAD_SHAPES['banded helmet'], INK, stroke=GROUND, stroke_width=1.4), stroke('M-15-24Q0-30 15-27', GOLD, 2.4),
                 incise('M-8-25Q-6-40 2-49M4-27Q6-40 4-49'), [disc(x, y, 1.1, GOLD) for x, y in ((-8, -26), (4, -28), (12, -27))],
                 disc(2, -50, 2.4, GOLD, stroke=INK, stroke_width=.8)]
    elif kind == 'bride':
        parts = [shape(HEAD_SHAPES['bun'], INK, stroke=GROUND, stroke_width=1.2), face,
                 shape(HEAD_SHAPES['veil'], WINE, stroke=INK, stroke_width=1.4), stroke('M-20-28Q-24-8-20 10', IVORY, 1.4,
                                                                                         stroke_dasharray='2 3'),
                 polygon([(-10, -40), (-6, -48), (-2, -42), (2, -50), (6, -42), (10, -46), (10, -36)], GOLD, stroke=INK, stroke_width=1)]
    elif kind == 'slave':
        parts = [face, shape('M-12-22C-16-34-6-40 4-39C-2-36-6-32-6-28Z', INK, stroke=GROUND, stroke_width=1)]
    else:
        parts = [hair, face, fillet]
        if kind in ('bearded', 'king', 'victor', 'elder', 'craftsman'):
            parts.append(beard)
        if kind == 'elder':
            parts.append(stroke('M8-11l5 8M5-9l2 6', IVORY, 1.1))
        if kind == 'king':
            parts.append(polygon([(-14, -34), (-12, -46), (-6, -38), (0, -50), (6, -39), (12, -46), (13, -32)], GOLD,
                                 stroke=INK, stroke_width=1.4))
        if kind == 'craftsman':
            parts += [shape(HEAD_SHAPES['pilos'], WINE, stroke=INK, stroke_width=1.4), stroke('M-14-27Q0-34 15-30', INK, 1.4)]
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


def skirt(joints, colour, reach=.6):
    """The short chiton that shows below a cuirass or a belted tunic; with a greater reach, a coat to the knee."""
    hip, lean = joints.hip, joints.lean
    top = [_rotate(x, y, lean, hip) for x, y in ((-14, -26), (12, -26))]
    near, far = joints.near['knee'], joints.far['knee']
    low = [(hip[0] + (far[0] - hip[0]) * reach - 12, hip[1] + (far[1] - hip[1]) * reach + 2),
           (hip[0] + (near[0] - hip[0]) * reach + 12, hip[1] + (near[1] - hip[1]) * reach + 2)]
    outline = [top[0], low[0], low[1], top[1]]
    hem = f'M{low[0][0] + 3:.1f} {low[0][1] - 5:.1f}L{low[1][0] - 3:.1f} {low[1][1] - 5:.1f}'
    return [polygon(outline, colour, stroke=INK, stroke_width=1.4), stroke(hem, INK, 1.4),
            stroke(''.join(f'M{top[0][0] + (top[1][0] - top[0][0]) * t:.1f} {top[0][1] + 3:.1f}v10'
                           for t in (.2, .4, .6, .8)), INK, 1)]


def torso(joints, colour, armour=None, lines=None):
    """The chest, leaned about the hip, its muscles (or the armour's plates, or a starving man's ribs) drawn on it."""
    hip, lean = joints.hip, joints.lean
    lines = lines or ARMOUR.get(armour, TORSO_LINES)
    return [polygon([_rotate(x, y, lean, hip) for x, y in TORSO], colour, stroke=GROUND, stroke_width=1.6),
            group(incise(lines, 1.1) if colour == INK else stroke(lines, INK, 1),
                  transform=f'translate({hip[0]:.2f},{hip[1]:.2f}) rotate({lean})')]


def clothes(joints, dress, cloth):
    """What is worn over the torso: a robe with its sash, a cuirass's skirt, a belted tunic, the easterners' sleeved coat
    over trousers, the far west's mail shirt over its tunic or its smock belted to the knee, or a loincloth (the rags of the
    starving are one too)."""
    hip, lean = joints.hip, joints.lean
    lean_about_hip = lambda points: [_rotate(x, y, lean, hip) for x, y in points]
    if dress in LONG_DRESS:
        sash = 'M{:.1f} {:.1f}L{:.1f} {:.1f}'.format(*_rotate(14, -62, lean, hip), *_rotate(-14, -24, lean, hip))
        return [robe(joints, cloth), stroke(sash, WINE if cloth == INK else INK, 7)]
    if dress == 'mail':
        belt = 'M{:.1f} {:.1f}L{:.1f} {:.1f}'.format(*_rotate(-17, -8, lean, hip), *_rotate(16, -8, lean, hip))
        return [skirt(joints, cloth, .5), stroke(belt, WINE, 5), stroke(belt, GOLD, 1.4, stroke_dasharray='3 5')]
    if dress in ARMOUR:
        strips = ''.join('M{:.1f} {:.1f}L{:.1f} {:.1f}'.format(*_rotate(x, -24, lean, hip), *_rotate(x * 1.1, -4, lean, hip))
                         for x in (-8, -2, 4, 10)) if dress == 'lorica' else ''
        return [skirt(joints, cloth), incise(strips, 1.2) if strips else '']
    if dress == 'trousers':
        coat = polygon(lean_about_hip(((-15, -58), (-16, -24), (13, -24), (18, -52))), cloth, stroke=INK, stroke_width=1.2)
        trim = stroke('M{:.1f} {:.1f}L{:.1f} {:.1f}'.format(*_rotate(-14, -30, lean, hip), *_rotate(13, -30, lean, hip)),
                      IVORY, 2, stroke_dasharray='2 3')
        return [skirt(joints, cloth, .9), coat, trim]
    if dress == 'smock':
        belt = 'M{:.1f} {:.1f}L{:.1f} {:.1f}'.format(*_rotate(-15, -24, lean, hip), *_rotate(13, -24, lean, hip))
        return [skirt(joints, cloth, .7), polygon(lean_about_hip(((-15, -58), (-16, -24), (13, -24), (18, -52))), cloth, stroke=INK,
                                                  stroke_width=1.2), stroke(belt, INK, 4)]
    if dress == 'tunic':
        return [skirt(joints, cloth), polygon(lean_about_hip(((-13, -44), (-15, -24), (12, -24), (16, -44))),
                                              cloth, stroke=INK, stroke_width=1.2)]
    if dress in ('loincloth', 'rags'):
        return [polygon(lean_about_hip(((-15, -10), (-14, 8), (13, 8), (13, -10))), cloth, stroke=INK,
                        stroke_width=1.2)]
    return []


def trouser_bands(hip, side, colour=IVORY):
    """Zigzag stripes across a trouser leg, as the painters dressed their easterners."""
    bands = []
    for start, end, count in ((hip, side['knee'], 3), (side['knee'], side['ankle'], 3)):
        dx, dy = end[0] - start[0], end[1] - start[1]
        length = max((dx * dx + dy * dy) ** .5, 1e-6)
        nx, ny = dy / length * 7, -dx / length * 7
        for i in range(count):
            t = (i + .6) / (count + .4)
            x, y = start[0] + dx * t, start[1] + dy * t
            bands.append(f'M{x - nx:.1f} {y - ny:.1f}l{nx * .66 + dx * .04:.1f} {ny * .66 + dy * .04:.1f}'
                         f'l{nx * .66 - dx * .04:.1f} {ny * .66 - dy * .04:.1f}l{nx * .66 + dx * .04:.1f} {ny * .66 + dy * .04:.1f}')
    return stroke(''.join(bands), INK, 1.6)


def checks(hip, side, colour=INK):
    """The woven check of the far west's trousers: threads along each leg and across it."""
    lines = []
    for start, end, count in ((hip, side['knee'], 4), (side['knee'], side['ankle'], 4)):
        dx, dy = end[0] - start[0], end[1] - start[1]
        length = max((dx * dx + dy * dy) ** .5, 1e-6)
        nx, ny = dy / length, -dx / length
        for offset in (-4, 3):
            lines.append(f'M{start[0] + nx * offset:.1f} {start[1] + ny * offset:.1f}l{dx * .92:.1f} {dy * .92:.1f}')
        for i in range(count):
            x, y = start[0] + dx * (i + .5) / count, start[1] + dy * (i + .5) / count
            lines.append(f'M{x - nx * 8:.1f} {y - ny * 8:.1f}l{nx * 15:.1f} {ny * 15:.1f}')
    return stroke(''.join(lines), IVORY if colour == INK else INK, 1.1)


def garters(hip, side, colour=INK):
    """Bands wound criss-cross up the shin, from the shoe to below the knee."""
    (kx, ky), (ax, ay) = side['knee'], side['ankle']
    dx, dy = ax - kx, ay - ky
    length = max((dx * dx + dy * dy) ** .5, 1e-6)
    nx, ny = dy / length * 6, -dx / length * 6
    points = [(kx + dx * t + (nx if i % 2 else -nx), ky + dy * t + (ny if i % 2 else -ny))
              for i, t in enumerate((.18, .32, .46, .6, .74, .88))]
    forth = 'M' + 'L'.join(f'{x:.1f} {y:.1f}' for x, y in points)
    back = 'M' + 'L'.join(f'{x - (nx if i % 2 else -nx) * 2:.1f} {y - (ny if i % 2 else -ny) * 2:.1f}' for i, (x, y) in enumerate(points))
    return stroke(forth + back, IVORY if colour == INK else INK, 1.8)


TROUSER_PATTERNS = {'bands': trouser_bands, 'checks': checks, 'garters': garters}


def lower_body(joints, pose, skin, long, greaves, trousers=None, pattern='bands'):
    """Far side first. Under a long garment only the feet show; trousers cover the legs down to the shoes."""
    parts = []
    for side, tilt in ((joints.far, pose.far_foot), (joints.near, pose.near_foot)):
        if long:
            parts.append(foot(side['ankle'], tilt, skin))
        elif trousers:
            parts += [thigh(joints.hip, side, trousers), leg(side, tilt, trousers), foot(side['ankle'], tilt, INK),
                      TROUSER_PATTERNS[pattern](joints.hip, side, trousers)]
        else:
            parts += [thigh(joints.hip, side, skin), leg(side, tilt, skin, greaves)]
    return parts


def arm_holding(side, skin, held):
    return [arm(side, skin), held(side)] if held else [arm(side, skin)]


def figure(pose='standing', head_kind='bearded', dress='tunic', cloth=WINE, skin=INK, near=None, far=None,
           greaves=False, back=None, trousers=IVORY, pattern='bands'):
    """`near` and `far` draw what each hand holds, given the joints of that arm; `back`, what hangs behind the body, given
    all its joints. Under a coat, a mail shirt or a smock, the legs are in `trousers`, patterned with the easterners'
    zigzag `bands`, the far west's `checks` or its `garters`.

    Painted back to front: what is on the back, far arm, legs, torso, clothes, head, near arm.
    """
    pose = POSES[pose] if isinstance(pose, str) else pose
    joints = pose_joints(pose)
    armour = dress if dress in ARMOUR else None
    neck = place(*joints.neck, [shape('M-7 6V-8H7V6Z', skin), place(0, 5, head(head_kind, skin, pose.nod))],
                 turn=joints.lean * .6)
    legs = lower_body(joints, pose, skin, dress in LONG_DRESS, greaves, trousers if dress in TROUSERED else None, pattern)
    return [back(joints) if back else '', *arm_holding(joints.far, skin, far), *legs,
            *torso(joints, INK if armour else skin, armour, RIB_LINES if dress == 'rags' else None), *clothes(joints, dress, cloth), neck,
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


def wicker_shield(field=WINE, height=150, width=60):
    """The easterners' tall shield of plaited reeds, held out before the bearer from his chest to his shins."""
    def held(side):
        x, y = side['wrist']
        lattice = ''.join(f'M{-width / 2 + d} 6l{height} {height}M{width / 2 - d} 6l{-height} {height}'
                          for d in range(-height, width, 14))
        outline = f'M{-width / 2} 4Q0-6 {width / 2} 4V{height}H{-width / 2}Z'
        plaited = f'wicker{width}x{height}'  # one clip for every shield of a size
        board = [tag('clipPath', shape(outline, INK), id=plaited), shape(outline, field, stroke=INK, stroke_width=2.6),
                 group(stroke(lattice, INK, 1.3), clip_path=f'url(#{plaited})'),
                 stroke(f'M{-width / 2 + 4} 8V{height - 3}M{width / 2 - 4} 8V{height - 3}', IVORY, 1.6),
                 rect(-width / 2 + 4, height * .45, width - 8, 7, INK)]
        return place(x - 22, y - 64, board)
    return held


def scutum(device=None, field=WINE, height=122, width=58):
    """The legion's long curved shield, seen from the front: rim, boss, and the wings that spread from it."""
    def held(side):
        elbow, wrist = side['elbow'], side['wrist']
        centre = ((elbow[0] + wrist[0]) / 2 - 12, (elbow[1] + wrist[1]) / 2 + 16)
        w, h = width / 2, height / 2
        wings = ''.join(f'M0 {sign * 10}Q{dx * 14} {sign * 20} {dx * (w - 10)} {sign * (h - 14)}'
                        for sign in (-1, 1) for dx in (-1, 1))
        board = [shape(f'M{-w} {-h + 6}Q0 {-h - 4} {w} {-h + 6}V{h - 6}Q0 {h + 4} {-w} {h - 6}Z', INK, stroke=GROUND,
                       stroke_width=2),
                 shape(f'M{-w + 5} {-h + 10}Q0 {-h + 1} {w - 5} {-h + 10}V{h - 10}Q0 {h - 1} {-w + 5} {h - 10}Z', field),
                 stroke(wings, IVORY, 2.2), stroke(f'M0 {-h + 8}V{h - 8}', INK, 4),
                 disc(0, 0, 11, INK, stroke=IVORY, stroke_width=1.6), disc(0, 0, 4, GOLD),
                 device(w) if device else '']
        return place(*centre, board)
    return held


def oval_shield(device=None, field=WINE, height=116, width=54, spine=True):
    """The far west's long shield of boards, seen from the front: an oval with a bound rim, the spine that runs down it to
    the boss, and the device painted between the spine's ends."""
    def held(side):
        elbow, wrist = side['elbow'], side['wrist']
        centre = ((elbow[0] + wrist[0]) / 2 - 8, (elbow[1] + wrist[1]) / 2 + 12)
        w, h = width / 2, height / 2
        reach = min(w, h) * .8
        board = [oval(0, 0, w, h, INK, stroke=GROUND, stroke_width=2), oval(0, 0, w - 5, h - 5, field),
                 oval(0, 0, w - 8, h - 8, 'none', stroke=IVORY, stroke_width=1.3, stroke_dasharray='2 4'),
                 stroke(f'M0 {-h + 6}V{-reach * .9:.1f}M0 {reach * .9:.1f}V{h - 6}', INK, 4.4) if spine else '',
                 device(reach) if device else disc(0, 0, reach * .5, INK, stroke=IVORY, stroke_width=1.6)]
        return place(*centre, board)
    return held


def cloak(colour=WINE, checked=False):
    """Pinned at the shoulder and falling down the back to the knees."""
    def worn(joints):
        outline = 'M-4 2Q-32 22-30 100L-8 94Q-18 40 8 6Z'
        weave = stroke('M-10 20Q-20 50-18 94M-18 18Q-28 50-26 96M-24 34l16-4M-27 54l16-3M-28 74l18-3', IVORY, 1.1) if checked else ''
        return place(*joints.neck, [shape(outline, colour, stroke=INK, stroke_width=1.4), weave], turn=joints.lean)
    return worn


def sword(length=64, curve=0, angle=150):
    """A straight blade or, with a curve, the horseman's sabre, held at `angle` from straight down."""
    def held(side):
        x, y = side['wrist']
        blade = (f'M0-3C{length * .3}-{3 + curve * .3} {length * .7}-{3 + curve * .8} {length} -{curve + 2}'
                 f'C{length * .75}{2 - curve * .7} {length * .3}{3 - curve * .2} 0 3Z')
        return place(x, y, [shape(blade, IVORY, stroke=INK, stroke_width=1.6), rect(-3, -9, 5, 18, INK),
                            rect(-14, -2.5, 12, 5, INK)], turn=90 - angle)
    return held


def quiver(colour=WINE, turn=28):
    """Slung on the back, the arrows' flights showing over the shoulder."""
    def worn(joints):
        x, y = _rotate(-18, -56, joints.lean, joints.hip)
        case = [stroke('M-4-8l-5-14M0-8l-1-16M4-8l4-13', INK, 1.8),
                shape('M-8-8H8L6 50Q0 54-6 50Z', colour, stroke=INK, stroke_width=1.6), stroke('M-7 4H7M-6 38H6', INK, 1.4),
                [disc(0, y2, 1.2, IVORY) for y2 in (14, 22, 30)]]
        return place(x, y, case, turn=turn + joints.lean)
    return worn


def carrying(thing, dx=0, dy=0, turn=0):
    """Anything drawn about the hand: a cup, a branch, a sack on the shoulder."""
    def held(side):
        x, y = side['wrist']
        return place(x + dx, y + dy, thing, turn=turn)
    return held
