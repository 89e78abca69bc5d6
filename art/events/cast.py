"""The painters' stock characters, each a figure in its costume and with its gear, facing +x."""

from icons import icon
from palette import INK, IVORY, WINE
from svg import disc, oval, place, shape, stroke

from .body import POSES, incise, pose_joints
from .figures import carrying, figure, shield, spear, staff

SHIELD_ARM = dict(near_arm=28, near_fore=96)
SPEAR_HOLDS = {  # far arm, far forearm, spear angle
    'raised': (160, 138, 98),
    'level': (44, 88, 92),
    'upright': (26, 120, 172),
    'lowered': (20, 60, 60),
}


def device(name):
    return lambda size: icon(name, 0, 0, size * 1.55, IVORY)


def hoplite(pose='striding', emblem='boar', field=WINE, hold='raised', skirt=WINE, **changes):
    arm, fore, angle = SPEAR_HOLDS[hold]
    posed = POSES[pose].but(**SHIELD_ARM, far_arm=arm, far_fore=fore, **changes)
    return figure(posed, 'helmet', 'armour', skirt, near=shield(device(emblem), field), far=spear(angle),
                  greaves=True)


def bow(side):
    x, y = side['wrist']
    return [stroke(f'M{x - 4} {y - 44}Q{x + 26} {y} {x - 4} {y + 44}', INK, 3.4),
            stroke(f'M{x - 4} {y - 44}L{x - 36} {y}L{x - 4} {y + 44}', INK, 1)]


def archer(pose='kneeling'):
    posed = POSES[pose].but(near_arm=92, near_fore=92, far_arm=84, far_fore=-88, lean=6)
    arrow = carrying(stroke('M-8 0H78', INK, 2) + shape('M78-4L88 0L78 4Z', INK), dx=-4)
    return figure(posed, 'archer', 'tunic', INK, near=bow, far=arrow)


def citizen(pose='standing', head='bearded', robe=INK, gesture=None, **changes):
    """A man in his cloak, leaning on a stick unless his hand is wanted."""
    posed = POSES[pose].but(far_arm=30, far_fore=80, **changes)
    return figure(posed, head, 'robe', robe, far=gesture or staff(176, 200))


def king(robe=WINE):
    """Seated, sceptre in hand; the throne is drawn under him."""
    posed = POSES['seated'].but(far_arm=40, far_fore=150, near_arm=30, near_fore=70)
    sceptre = staff(178, 230, disc(0, 0, 5, INK) + shape('M-8-2Q0-16 8-2Z', INK))
    return figure(posed, 'king', 'robe', robe, far=sceptre)


def woman(pose='standing', gown=WINE, near=None, far=None, **changes):
    posed = POSES[pose].but(**changes)
    return figure(posed, 'woman', 'robe', gown, skin=IVORY, near=near, far=far)


def mourner(gown=INK, lean=-4):
    """One hand raised in the lament, the other tearing her hair."""
    posed = POSES['standing'].but(near_arm=150, near_fore=166, far_arm=156, far_fore=246, lean=lean, nod=14)
    return figure(posed, 'woman', 'robe', gown, skin=IVORY)


def farmer():
    hoe = carrying(stroke('M-30-40L24 34', INK, 3.4) + shape('M18 28l26-6 4 6-28 10z', INK))
    posed = POSES['striding'].but(lean=28, near_arm=60, near_fore=70, far_arm=50, far_fore=80, nod=10)
    return figure(posed, 'bearded', 'loincloth', WINE, near=hoe)


def worker(load='sack', lean=16):
    """Stooped under a sack or a block of stone, steadied with the near hand on his shoulder."""
    burden = {'sack': [shape('M-32 4C-34-14-8-20 18-16L30-24L34-10Q38 10 20 16Q-20 22-32 4Z', IVORY, stroke=INK,
                             stroke_width=2), stroke('M18-16q4 8 0 14M-20 0q16 8 36 0', INK, 1.2)],
              'stone': [shape('M-28-17H28V17H-28Z', IVORY, stroke=INK, stroke_width=2), stroke('M-28 0H28M0-17V0', INK, 1.2)],
              'amphora': place(0, 0, amphora_small(), 1.3, turn=-75)}[load]
    posed = POSES['striding'].but(lean=lean, near_arm=150, near_fore=230, far_arm=40, far_fore=20, nod=12)
    neck = pose_joints(posed).neck
    return [figure(posed, 'slave', 'loincloth', WINE),
            place(neck[0] - 16, neck[1] - 20, burden, turn=lean)]


def amphora_small():
    return [shape('M-6-30h12l-2 6q16 8 12 28q-4 20-12 30h-10q-8-10-12-30q-4-20 12-28z', INK),
            stroke('M-7-22q-10 2-9 12M7-22q10 2 9 12', INK, 2.4), incise('M-13 4h26')]


def priest(pour=True):
    """Holds out the libation bowl, a thread of wine running from it."""
    libation = carrying(oval(12, 0, 14, 3.5, INK) + (stroke('M22 2q4 20 2 46', WINE, 2.4) if pour else ''))
    posed = POSES['standing'].but(near_arm=78, near_fore=92, far_arm=20, far_fore=60)
    return figure(posed, 'elder', 'robe', WINE, near=libation)


def messenger():
    wand = staff(150, 90, [disc(0, -8, 6, 'none', stroke=INK, stroke_width=2.4), disc(0, 4, 6, 'none', stroke=INK,
                                                                                         stroke_width=2.4)])
    return figure('running', 'herald', 'tunic', INK, near=wand)


def trumpeter():
    """The herald sounds the charge: the trumpet runs from his lips, his hand at its middle."""
    posed = POSES['standing'].but(near_arm=62, near_fore=150, far_arm=10, far_fore=30, lean=-4, nod=-8)
    mouth = pose_joints(posed).neck
    horn = [stroke('M0 0L74-20', INK, 3.4), place(74, -20, shape('M0-3L18-14V10Z', INK), turn=-15)]
    return [figure(posed, 'herald', 'tunic', WINE), place(mouth[0] + 17, mouth[1] - 9, horn)]


def victor():
    """A hoplite with his helmet off and a wreath in his hair, raising his spear."""
    posed = POSES['standing'].but(**SHIELD_ARM, far_arm=150, far_fore=170, lean=-2)
    return figure(posed, 'victor', 'armour', WINE, near=shield(device('owl'), INK), far=spear(172, 280, .5),
                  greaves=True)


def fallen(emblem='wolf-head', field=INK):
    """A beaten warrior sinking back on one knee, his shield slipping."""
    posed = POSES['kneeling'].but(lean=-28, near_arm=60, near_fore=40, far_arm=-50, far_fore=-20, nod=-24,
                                  near_thigh=70, near_shin=40)
    return figure(posed, 'helmet', 'armour', INK, near=shield(device(emblem), field, 44), greaves=True)
