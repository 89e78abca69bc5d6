"""The painters' stock characters, each a figure in its costume and with its gear, facing +x."""

from math import atan2, degrees

from icons import icon
from palette import GOLD, INK, IVORY, WINE
from svg import disc, group, oval, place, polygon, shape, stroke

from .body import GROUND, POSES, incise, pose_joints, toward
from .horses import SADDLE
from .figures import carrying, cloak, figure, oval_shield, quiver, scutum, shield, spear, staff, wicker_shield
from .props import chest, coins, diadem, eagle_standard, open_scroll, parasol, sickle, torch

SHIELD_ARM = dict(near_arm=28, near_fore=96)
CLAY_RAG = '#8A6A48'  # undyed, dirty wool
# A horseman drawing his bow to the ear.
ARCHER_SEAT = SADDLE.but(near_arm=92, near_fore=92, far_arm=84, far_fore=-88, lean=6)
SPEAR_HOLDS = {  # far arm, far forearm, spear angle
    'raised': (160, 138, 98),
    'level': (44, 88, 92),
    'upright': (26, 120, 172),
    'lowered': (20, 60, 60),
}


# The device that each home city's hoplites bear.
HOME_EMBLEMS = {'athens': 'owl', 'sparta': 'lambda', 'corinth': 'pegasus'}
# Devices drawn by hand where the icon package has none.
LAMBDA = [(-13, -68), (13, -68), (59, 50), (29, 50), (0, -29), (-29, 50), (-59, 50)]


def as_home(emblem, home):
    """A device in a painting drawn with Athens' men, as another home city's painting shows it: Athens' owl becomes the home
    city's device, and that device, where another of the cities bears it, becomes the owl."""
    own = HOME_EMBLEMS[home]
    return {'owl': own, own: 'owl'}.get(emblem, emblem)


def device(name):
    if name == 'lambda':
        return lambda size: place(0, 4, polygon(LAMBDA, IVORY), size / 80)
    return lambda size: icon(name, 0, 0, size * 1.55, IVORY)


def hoplite(pose='striding', emblem='boar', field=WINE, hold='raised', skirt=WINE, **changes):
    arm, fore, angle = SPEAR_HOLDS[hold]
    posed = POSES[pose].but(**SHIELD_ARM, far_arm=arm, far_fore=fore, **changes)
    return figure(posed, 'helmet', 'armour', skirt, near=shield(device(emblem), field), far=spear(angle),
                  greaves=True)


def bow(side, pull=32):
    """Held out in the fist, its string drawn back `pull` towards the archer."""
    x, y = side['wrist']
    return [stroke(f'M{x - 4} {y - 44}Q{x + 26} {y} {x - 4} {y + 44}', INK, 3.4),
            stroke(f'M{x - 4} {y - 44}L{x - pull - 4} {y}L{x - 4} {y + 44}', INK, 1)]


def full_draw(side):
    """A bow drawn to the ear, its string back at the hand that holds the arrow's nock."""
    return bow(side, 76)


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


def worker(load='sack', lean=16, head='slave', dress='loincloth'):
    """Stooped under a sack or a block of stone, steadied with the near hand on his shoulder."""
    burden = {'sack': [shape('M-32 4C-34-14-8-20 18-16L30-24L34-10Q38 10 20 16Q-20 22-32 4Z', IVORY, stroke=INK,
                             stroke_width=2), stroke('M18-16q4 8 0 14M-20 0q16 8 36 0', INK, 1.2)],
              'stone': [shape('M-28-17H28V17H-28Z', IVORY, stroke=INK, stroke_width=2), stroke('M-28 0H28M0-17V0', INK, 1.2)],
              'amphora': place(0, 0, amphora_small(), 1.3, turn=-75),
              'chest': place(0, 18, chest(50, 30), turn=-6),
              'timber': [stroke('M-60 0H50M-60 9H50', INK, 9), disc(50, 0, 5, WINE), disc(50, 9, 5, WINE)],
              'ingot': shape('M-30-12H30L24 12H-24Z', GOLD, stroke=INK, stroke_width=2)}[load]
    posed = POSES['striding'].but(lean=lean, near_arm=150, near_fore=230, far_arm=40, far_fore=20, nod=12)
    neck = pose_joints(posed).neck
    return [figure(posed, head, dress, WINE),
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
    """The herald sounds the charge: the trumpet runs from his lips through his fist, which closes over it."""
    posed = POSES['standing'].but(near_arm=58, near_fore=142, far_arm=10, far_fore=30, lean=-4, nod=-8)
    joints = pose_joints(posed)
    mouth = (joints.neck[0] + 16, joints.neck[1] - 8)
    fist = joints.near['wrist']
    heading = degrees(atan2(fist[1] - mouth[1], fist[0] - mouth[0]))
    horn = [stroke('M0 0H78', INK, 3.4), place(78, 0, shape('M0-3L18-13V11L0 3Z', INK))]
    return [figure(posed, 'herald', 'tunic', WINE), place(*mouth, horn, turn=heading),
            disc(*fist, 5, INK, stroke=GROUND, stroke_width=1.2)]


def victor(home='athens'):
    """A hoplite of the home city with his helmet off and a wreath in his hair, raising his spear."""
    posed = POSES['standing'].but(**SHIELD_ARM, far_arm=150, far_fore=170, lean=-2)
    return figure(posed, 'victor', 'armour', WINE, near=shield(device(HOME_EMBLEMS[home]), INK), far=spear(172, 280, .5),
                  greaves=True)


def fallen(emblem='wolf-head', field=INK):
    """A beaten warrior sinking back on one knee, his shield slipping."""
    posed = POSES['kneeling'].but(lean=-28, near_arm=60, near_fore=40, far_arm=-50, far_fore=-20, nod=-24,
                                  near_thigh=70, near_shin=40)
    return figure(posed, 'helmet', 'armour', INK, near=shield(device(emblem), field, 44), greaves=True)


# The people of the city at work, at feast and in trouble.

def speaker(robe=WINE, head='elder', **changes):
    """An orator throwing out his near arm to the crowd, the far hand on his stick."""
    posed = POSES['standing'].but(near_arm=112, near_fore=128, far_arm=30, far_fore=80, **changes)
    return figure(posed, head, 'robe', robe, far=staff(176, 250))


def listener(head='bearded', robe=INK, gesture='raised', skin=None, **changes):
    """One of a crowd: his hand raised to cheer or to vote, held to his chin as he weighs what he hears, or hanging.
    Women are painted white unless a skin is given."""
    skin = skin or (IVORY if head == 'woman' else INK)
    arms = {'raised': dict(near_arm=124, near_fore=164), 'chin': dict(near_arm=40, near_fore=150, nod=6),
            'down': dict(near_arm=8, near_fore=20)}[gesture]
    return figure(POSES['standing'].but(**arms, **changes), head, 'robe', robe, skin=skin)


def reaper(lean=34, cloth=WINE):
    """Bent to the stalks, sickle in the near hand, the far hand gathering."""
    posed = POSES['striding'].but(lean=lean, nod=14, near_arm=46, near_fore=64, far_arm=70, far_fore=96, far_thigh=-26)
    return figure(posed, 'bearded', 'loincloth', cloth, near=carrying(sickle(), turn=60))


def dancer(gown=WINE, near_arm=150, far_arm=-40, **changes):
    """A woman stepping out in the dance, one arm thrown up, the other swinging behind her."""
    posed = POSES['striding'].but(near_arm=near_arm, near_fore=near_arm + 30, far_arm=far_arm, far_fore=far_arm - 40, lean=-4, **changes)
    return figure(posed, 'woman', 'robe', gown, skin=IVORY)


def piper(robe=WINE, head='youth'):
    """Playing the double pipes: one from his lips to each hand."""
    posed = POSES['striding'].but(near_arm=40, near_fore=112, far_arm=30, far_fore=104, nod=-6, near_thigh=14, far_thigh=-12)
    joints = pose_joints(posed)
    mouth = (joints.neck[0] + 17, joints.neck[1] - 8)
    pipes = []
    for side in (joints.far, joints.near):
        (x, y), (mx, my) = side['wrist'], mouth
        pipes.append(stroke(f'M{mx:.1f} {my:.1f}L{x + (x - mx) * .4:.1f} {y + (y - my) * .4:.1f}', INK, 3))
    return [figure(posed, head, 'robe', robe), pipes, [disc(*side['wrist'], 5, INK, stroke=GROUND, stroke_width=1.2)
                                                      for side in (joints.far, joints.near)]]


def lyre_player(robe=INK, head='youth', lyre=None):
    posed = POSES['striding'].but(near_arm=40, near_fore=110, far_arm=60, far_fore=90, near_thigh=14, far_thigh=-12)
    return figure(posed, head, 'robe', robe, near=carrying(lyre, dx=10, dy=-10, turn=14))


def sufferer(head='bearded', dress='loincloth', cloth=WINE, skin=INK, **changes):
    """Laid on his back, his head to the rear; draw it `LYING_DEPTH` above the ground."""
    return figure(POSES['lying'].but(**changes), head, dress, cloth, skin=skin)


def physician(robe=WINE):
    """Stooping over the sick, his near hand on the brow, the far one on his stick."""
    posed = POSES['standing'].but(lean=34, nod=22, near_arm=60, near_fore=40, far_arm=30, far_fore=60, far_thigh=-10)
    return figure(posed, 'elder', 'robe', robe, far=staff(170, 180))


def starving(lean=10, bowl=None, head='slave'):
    """Bone-thin and stooped, holding out an empty bowl: the whole body drawn narrower than a fed one."""
    posed = POSES['standing'].but(lean=lean, nod=16, near_arm=70, near_fore=86, far_arm=-6, far_fore=4)
    return group(figure(posed, head, 'rags', CLAY_RAG, near=bowl), transform='scale(.8,1)')


def preacher(robe=IVORY):
    """A teacher from abroad in a pale robe, his scroll held open before the crowd, his far hand raised."""
    posed = POSES['standing'].but(near_arm=80, near_fore=110, far_arm=130, far_fore=160)
    return figure(posed, 'elder', 'robe', robe, near=carrying(open_scroll(), dx=8, dy=8))


def turning_away(head='bearded', robe=INK):
    """Walking off with a backward wave of the hand."""
    posed = POSES['striding'].but(far_arm=30, far_fore=80, near_arm=-50, near_fore=-90, nod=-6)
    return figure(posed, head, 'robe', robe, far=staff(176, 200))


def lender(robe=WINE):
    """Seated, counting coins out of one hand with the other; put the stool under him."""
    posed = POSES['seated'].but(near_arm=64, near_fore=92, far_arm=50, far_fore=100, lean=6)
    return figure(posed, 'elder', 'robe', robe, near=carrying(coins(3, 18), dx=8, dy=4))


def bearer(thing, robe=INK, head='bearded', lean=14):
    """Bowing a little to hold something out in both hands."""
    posed = POSES['striding'].but(lean=lean, nod=12, near_arm=72, near_fore=82, far_arm=64, far_fore=76, near_thigh=14, far_thigh=-10)
    return figure(posed, head, 'robe', robe, near=carrying(thing, dx=4, dy=26))


def envoy(robe=WINE, head='bearded', **changes):
    """Arguing his city's case: a finger jabbed forward, a herald's staff in the far hand."""
    wand = staff(176, 200, [disc(0, -8, 6, 'none', stroke=INK, stroke_width=2.4), disc(0, 4, 6, 'none', stroke=INK, stroke_width=2.4)])
    posed = POSES['striding'].but(near_arm=96, near_fore=104, far_arm=30, far_fore=80, lean=6, **changes)
    return figure(posed, head, 'robe', robe, far=wand)


def brawler(cloth=WINE, head='bearded', dress='tunic', **changes):
    """Shaking his fist over his head, the other hand clenched at his side."""
    posed = POSES['striding'].but(near_arm=150, near_fore=170, far_arm=40, far_fore=120, lean=6, nod=-4, **changes)
    joints = pose_joints(posed)
    return [figure(posed, head, dress, cloth), disc(*joints.near['wrist'], 7, INK, stroke=GROUND, stroke_width=1.2)]


def fleeing(cloth=INK, head='youth', skin=INK, dress='tunic'):
    """Running for his life, his arms flung up."""
    posed = POSES['fighting'].but(lean=16, near_arm=150, near_fore=196, far_arm=124, far_fore=170, nod=-14, far_foot=40)
    return figure(posed, head, dress, cloth, skin=skin)


def torchbearer(gown=WINE, head='woman'):
    """Walking with a torch held up before the face."""
    posed = POSES['striding'].but(near_arm=100, near_fore=160, near_thigh=18, far_thigh=-12)
    return figure(posed, head, 'robe', gown, skin=IVORY if head == 'woman' else INK, near=carrying(torch(66), dy=4))


def crowner(robe=WINE, head='elder'):
    """Reaching up to set the gold crown on another's head."""
    posed = POSES['standing'].but(near_arm=122, near_fore=116, far_arm=12, far_fore=40, lean=-2)
    return figure(posed, head, 'robe', robe, near=carrying(diadem(), dx=14, dy=-4))


def scout(cloth=WINE, pointing=False):
    """A traveller in a broad hat and short tunic, his spear over his shoulder, or pointing the way ahead."""
    if pointing:
        posed = POSES['striding'].but(near_arm=108, near_fore=112, far_arm=30, far_fore=80, lean=-2)
        return figure(posed, 'herald', 'tunic', cloth, far=staff(176, 200))
    posed = POSES['striding'].but(near_arm=60, near_fore=140, far_arm=10, far_fore=40)
    return figure(posed, 'herald', 'tunic', cloth, near=spear(150, 240, .3))


# The peoples who come against the Greeks.

def persian(pose='striding', hold='level', coat=WINE, **changes):
    """The king's spearman: hooded, in a sleeved coat over trousers, behind his wicker shield, his quiver slung."""
    arm, fore, angle = SPEAR_HOLDS[hold]
    posed = POSES[pose].but(near_arm=40, near_fore=70, far_arm=arm, far_fore=fore, **changes)
    return figure(posed, 'persian', 'trousers', coat, near=wicker_shield(), far=spear(angle, 260), back=quiver(INK))


def persian_archer(pose='fighting', coat=INK, **changes):
    """Drawing to the ear, bow held out at arm's length."""
    posed = POSES[pose].but(near_arm=92, near_fore=92, far_arm=84, far_fore=-88, lean=4, **changes)
    arrow = carrying(stroke('M-8 0H78', INK, 2) + shape('M78-4L88 0L78 4Z', INK), dx=-4)
    return figure(posed, 'persian', 'trousers', coat, near=full_draw, far=arrow, back=quiver(WINE), trousers=WINE)


def commander(robe=WINE):
    """The king's general in his long robe and tall hat, pointing his men on with his staff."""
    posed = POSES['striding'].but(near_arm=84, near_fore=96, far_arm=30, far_fore=70, near_thigh=16, far_thigh=-10)
    return figure(posed, 'satrap', 'robe', robe, far=staff(176, 210, disc(0, 0, 5, GOLD, stroke=INK, stroke_width=1.4)))


def parasol_bearer(reach=64, height=250):
    """The servant who walks behind a great man, holding the sunshade out over his head: its canopy stands `reach`
    ahead of his fist, `height` above the ground."""
    posed = POSES['striding'].but(near_arm=70, near_fore=150, far_arm=60, far_fore=150, lean=-2, near_thigh=18,
                                  far_thigh=-12)

    def stick(side):
        x, y = side['wrist']
        top = (x + reach, -height)
        return [stroke(f'M{x - (top[0] - x) * .35:.1f} {y - (top[1] - y) * .35:.1f}L{top[0]:.1f} {top[1]:.1f}', INK, 3.2),
                place(*top, parasol(40))]
    return figure(posed, 'persian', 'robe', INK, near=stick)


# The peoples of the far west as the late empire met them, each in its own dress and all behind the long oval shield:
# the Gauls of the Seine in mail over checked trousers, the torc at the throat; the Britons in a belted smock and a
# checked cloak; the Franks of the Rhine in banded helmets, their trousers bound with garters.
# (head, dress, cloth, trousers, pattern, cloak and whether checked, shield's field, height, width and spine)
WESTERNERS = {
    'gaul': ('gaul', 'mail', WINE, INK, 'checks', None, (WINE, 120, 52, True)),
    'briton': ('briton', 'smock', INK, WINE, 'checks', (WINE, True), (INK, 116, 56, True)),
    'frank': ('frank', 'smock', INK, WINE, 'garters', (WINE, False), (WINE, 96, 66, False)),
}


def westerner(people, pose='standing', device=None, far=None):
    """One of the far west's warriors, `device` on his shield, holding in his far hand what is given."""
    head, dress, cloth, trousers, pattern, mantle, (field, height, width, spine) = WESTERNERS[people]
    return figure(pose, head, dress, cloth, near=oval_shield(device, field, height, width, spine), far=far,
                  back=cloak(*mantle) if mantle else None, trousers=trousers, pattern=pattern)


def legionary(pose='standing', hold='upright', device=None, **changes):
    """Helmeted, in plated armour, behind the long shield, his javelin in hand."""
    arm, fore, angle = SPEAR_HOLDS[hold]
    posed = POSES[pose].but(near_arm=30, near_fore=90, far_arm=arm, far_fore=fore, **changes)
    return figure(posed, 'legionary', 'lorica', WINE, near=scutum(device), far=pilum(angle))


def pilum(angle):
    """The javelin: a wooden shaft and a long, thin iron shank ending in a small point."""
    def held(side):
        wrist = side['wrist']
        butt, joint, tip = (toward(wrist, angle + 180, 100), toward(wrist, angle, 70), toward(wrist, angle, 150))
        return [stroke(f'M{butt[0]:.1f} {butt[1]:.1f}L{joint[0]:.1f} {joint[1]:.1f}', INK, 3.6),
                stroke(f'M{joint[0]:.1f} {joint[1]:.1f}L{tip[0]:.1f} {tip[1]:.1f}', INK, 1.8),
                disc(*joint, 3.6, INK), place(*tip, shape('M0 0L-3 6L0 12L3 6Z', INK), turn=180 - angle)]
    return held


def officer(gesture=True):
    """A crested officer with his cloak and vine staff, one hand held out to command."""
    posed = POSES['standing'].but(near_arm=86, near_fore=96 if gesture else 30, far_arm=20, far_fore=60, lean=-2)
    cloak = lambda joints: place(*joints.neck, shape('M-6 2Q-34 20-30 108L-10 100Q-18 40 8 8Z', WINE, stroke=INK, stroke_width=1.4),
                                 turn=joints.lean)
    return figure(posed, 'centurion', 'lorica', WINE, far=staff(170, 130), back=cloak, greaves=True)


def eagle_bearer(height=236):
    """Carries the legion's eagle, the foot of its pole on the ground beside him."""
    posed = POSES['standing'].but(near_arm=30, near_fore=90, far_arm=40, far_fore=120)
    pole = lambda side: place(side['wrist'][0], 0, eagle_standard(height))
    return figure(posed, 'legionary', 'lorica', WINE, near=scutum(), far=pole)


def mounted_archer(head='scythian', coat=WINE, trousers=IVORY):
    """A horseman drawing his bow as he rides, his quiver at his back."""
    posed = ARCHER_SEAT
    arrow = carrying(stroke('M-8 0H78', INK, 2) + shape('M78-4L88 0L78 4Z', INK), dx=-4)
    return figure(posed, head, 'trousers', coat, near=full_draw, far=arrow, back=quiver(INK), trousers=trousers)


def rider(head='bearded', dress='tunic', cloth=WINE, near=None, far=None, trousers=IVORY, **changes):
    """Any seated horseman: what he holds and how he holds it."""
    return figure(SADDLE.but(**changes), head, dress, cloth, near=near, far=far, trousers=trousers)


def lasso(side):
    """A noose swung over the head, its coil trailing from the fist."""
    x, y = side['wrist']
    return [oval(x - 10, y - 30, 34, 11, 'none', stroke=INK, stroke_width=2.2, transform=f'rotate(-12 {x - 10} {y - 30})'),
            stroke(f'M{x} {y}Q{x - 4} {y - 12} {x - 12} {y - 20}M{x} {y}q-14 20-40 26q-12 4-20 18', INK, 2.2)]
