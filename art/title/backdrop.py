"""The view behind the main menu: a headland with its temple and town above a bay, islands in the haze beyond.

Drawn for a 21:9 window at a height of 1080; a narrower window shows the middle, down to 4:3, where all that
matters stands. The sky over the middle is left open for the title, and the bay below it calm for the menu.
"""

import random
import re
from math import pi, sin

import numpy as np
from PIL import Image

from city.kit.architecture import room, temple, tholos
from city.kit.colours import AZURE, EARTH, LAWN, ROCK, SAND, SHADE, STONE, Style
from city.kit.nature import bluff, boulder, cypress, flowers, olive, pine, tuft
from city.kit.ships import merchantman, trireme
from city.kit.sprite import SHADOW_OPACITY, Sprite
from palette import CLAY, GOLD, INK, IVORY, LIGHT_CLAY, OLIVE, PARCHMENT, SEA, SHOAL, UMBER, WINE
from svg import blur, gradient, group, join, lerp, mix, polygon, rasterise, rect, save, smooth, spread, stroke, trace

from .paint import Noise, ease, ramp, to_image, wash

WIDTH, HEIGHT = 2520, 1080
SCALE = 4 / 3  # 3360 x 1440 pixels: sharp at 1440 lines
HORIZON = 600
SUN = (330, 120)

SKY = {0: mix(AZURE, IVORY, .2), .5: mix(AZURE, IVORY, .55), .85: mix(IVORY, SHOAL, .2), 1: mix(IVORY, LIGHT_CLAY, .12)}
SEA_DEPTHS = {0: mix(SHOAL, IVORY, .5), .12: mix(SHOAL, SEA, .2), .45: mix(SEA, SHOAL, .3), 1: mix(SEA, INK, .12)}
HAZE = mix(IVORY, SHOAL, .3)
FAR_LAND, MID_LAND = mix(SHOAL, IVORY, .42), mix(SHOAL, SEA, .15)
DRY_GRASS, GREEN = mix(EARTH, LAWN, .45), mix(LAWN, OLIVE, .5)
CLIFF_LIGHT, CLIFF_SHADE = mix(ROCK, IVORY, .5), mix(ROCK, SHADE, .38)
FOAM = mix(IVORY, SHOAL, .15)

# The headland's outlines, left to right: its ridge, the foot of its hill, and its shore.
RIDGE = [(-30, 405), (120, 392), (300, 410), (470, 432), (600, 426), (640, 402), (960, 400), (1000, 432),
         (1110, 486), (1230, 560), (1330, 625), (1372, 650)]
HILL_FOOT = [(-30, 470), (300, 490), (560, 500), (1000, 505), (1150, 560), (1280, 630), (1372, 650)]
SHORE = [(-30, 772), (260, 768), (560, 760), (820, 752), (1000, 735), (1140, 706), (1270, 672), (1372, 650)]
ACROPOLIS = [(600, 470), (612, 430), (640, 402), (960, 400), (985, 428), (1000, 470)]
SUMMIT = 800, 403
HARBOUR = 880, 760


def smoothed(points, passes=4):
    return smooth(points, passes)


def resampled(points, count):
    """The polyline as `count` points evenly spaced along x."""
    xs, ys = zip(*points)
    return list(zip(np.linspace(xs[0], xs[-1], count), np.interp(np.linspace(xs[0], xs[-1], count), xs, ys)))


def depth_scale(y):
    """How large the kit's things stand at this height on the screen: the nearer, the lower and the larger."""
    return .42 + 1.25 * max(0, (y - 400) / (HEIGHT - 400)) ** 1.3


# ----------------------------------------------------------------- sky and sea, painted in pixels

def grid(step=1):
    """Design units of each pixel's centre, on a grid `step` pixels apart."""
    width, height = round(WIDTH * SCALE / step), round(HEIGHT * SCALE / step)
    return np.meshgrid((np.arange(width, dtype='f') + .5) * step / SCALE, (np.arange(height, dtype='f') + .5) * step / SCALE)


def enlarged(painting):
    """A painting, or a field from 0 to 255, made coarse on `grid(4)`, at full size."""
    size = round(WIDTH * SCALE), round(HEIGHT * SCALE)
    if painting.ndim == 2:
        painting = np.repeat(painting[..., None], 3, -1)
    return np.asarray(to_image(painting).resize(size, Image.BICUBIC), 'f')


def sky():
    """Painted coarse, for it is smooth: blue overhead, paling to a warm haze at the horizon and round the sun."""
    x, y = grid(4)
    painting = ramp(y / HORIZON + Noise(3)(x / 420, y / 90, 2) * .012, SKY)
    glow = np.exp(-((x - SUN[0]) ** 2 + ((y - SUN[1]) * 1.3) ** 2) / 2 / 480 ** 2)
    painting = wash(painting, mix(IVORY, GOLD, .1), glow * .7)
    return enlarged(wash(painting, IVORY, ease(y, HORIZON - 140, HORIZON) * .3))


def sea(x, y):
    """The sea's plane in perspective: rows nearer the horizon lie farther away, and their ripples are finer."""
    noise = Noise(7)
    below = np.maximum(y - HORIZON, .5)
    # Where the pixel lies on the water, seen from a hundred units up with a focal length of a thousand.
    across, along = (x - WIDTH * .45) * 100 / below, 1e5 / below
    painting = ramp((below / (HEIGHT - HORIZON)) ** .75, SEA_DEPTHS)
    swell = noise(across / 90, along / 60, 2)
    ripples = noise(across / 30 + swell * .7, along / 11, 2)
    nearness = ease(below, 0, 220)
    painting = wash(painting, mix(SEA, INK, .35), np.clip(-ripples - .7, 0, 1) * .55 * nearness)
    # Glints are sharpest in the middle distance; close by, the eye sees into the water.
    glints = nearness * (1 - .6 * ease(below, 260, HEIGHT - HORIZON))
    painting = wash(painting, mix(SHOAL, IVORY, .5), np.clip(ripples - 1, 0, 1) * .6 * glints)
    painting = wash(painting, mix(SHOAL, IVORY, .2), np.clip(swell, 0, 1) * .12 * nearness)
    # The sun's sheen lies on the far water on its side of the view.
    sheen = np.exp(-((x - SUN[0] - 700) / 1000) ** 2) * np.exp(-below / 110)
    painting = wash(painting, IVORY, np.clip(sheen * (.35 + np.clip(ripples + .3, 0, 1) * .5), 0, .7))
    return wash(painting, HAZE, ease(-below, -50, 0) * .55)


def sky_and_sea():
    painting = sky()
    x, y = grid()
    water = slice(int(HORIZON * SCALE), None)
    painting[water] = sea(x[water], y[water])
    return painting


# ----------------------------------------------------------------- rock and hills in facets

def shade_of(light, shade, turn):
    """A facet's colour, by how far it turns to the sun, from -1 to 1."""
    return mix(shade, light, (turn + 1) / 2)


def faceted(rng, top, bottom, light, shade, sunward=0., rows=2, step=(14, 34), haze=0.):
    """The face between two lines, left to right, broken into lit and shaded triangles.

    A facet turns to the sun, on the left, where the top line climbs towards the right. The haze of distance
    thickens towards the bottom line by `haze`.
    """
    xs = [top[0][0]]
    while xs[-1] < top[-1][0]:
        xs.append(xs[-1] + rng.uniform(*step))
    xs[-1] = top[-1][0]
    top_y = np.interp(xs, *zip(*top))
    bottom_y = np.interp(xs, *zip(*bottom))
    lines = [[(x + (rng.uniform(-.4, .4) * step[0] if 0 < row < rows and 0 < i < len(xs) - 1 else 0),
               a + (b - a) * row / rows + (rng.uniform(-.15, .15) * (b - a) / rows if 0 < row < rows else 0))
              for i, (x, a, b) in enumerate(zip(xs, top_y, bottom_y))] for row in range(rows + 1)]
    body = []
    for row, (upper, lower) in enumerate(zip(lines, lines[1:])):
        for i in range(len(xs) - 1):
            climb = (top_y[i] - top_y[i + 1]) / (xs[i + 1] - xs[i])
            base = sunward + np.clip(climb * 1.6, -.8, .8) - row * .12
            a, b, c, d = upper[i], upper[i + 1], lower[i + 1], lower[i]
            pairs = ([a, b, c], [a, c, d]) if rng.random() < .5 else ([a, b, d], [b, c, d])
            for triangle in pairs:
                colour = shade_of(light, shade, np.clip(base + rng.uniform(-.35, .35), -1, 1))
                colour = mix(colour, HAZE, haze * (row + .6) / rows)
                body.append(polygon(triangle, colour, stroke=colour, stroke_width=.6))
    return body


def ridge_line(rng, x0, x1, top, base, roughness, step=14):
    """A hill's outline from (x0, base) over its top to (x1, base)."""
    points = []
    for x in spread(x0, x1, step):
        share = (x - x0) / (x1 - x0)
        lift = sin(pi * share) ** .7 * (base - top)
        points.append((x, base - lift * (1 + rng.uniform(-roughness, roughness))))
    return smoothed(points, 1)


def hill(rng, x0, x1, top, base, light, shade, roughness=.1, haze=0.):
    outline = ridge_line(rng, x0, x1, top, base, roughness, max(10, (x1 - x0) / 14))
    return faceted(rng, outline, [(x0, base), (x1, base)], light, shade, rows=2, step=(14, 30), haze=haze)


def islands():
    rng = random.Random('islands')
    far_light, far_shade = mix(FAR_LAND, IVORY, .45), mix(FAR_LAND, SHOAL, .35)
    near_light, near_shade = mix(MID_LAND, IVORY, .5), mix(MID_LAND, SEA, .25)
    far = [(1400, 1560, 585), (1610, 1880, 568), (2050, 2240, 584), (2280, 2600, 576), (-60, 160, 584)]
    near = [(1700, 1990, 546), (2190, 2330, 578)]
    return [[hill(rng, x0, x1, top, HORIZON, far_light, far_shade, haze=.5) for x0, x1, top in far],
            [hill(rng, x0, x1, top, HORIZON + 4, near_light, near_shade, .16, .3) for x0, x1, top in near],
            [stroke(f'M{x0 + 14} {HORIZON + 3}H{x1 - 14}', FOAM, 1.6, opacity=.7) for x0, x1, _ in near]]


def far_mountains():
    """The high land behind the headland, blue with distance."""
    rng = random.Random('mountains')
    back = [(x, y + 22 * sin(x / 120) + 14 * sin(x / 41 + 1)) for x, y in ridge_line(rng, -60, 1150, 240, 530, .06, 30)]
    return faceted(rng, back, [(-60, 530), (1150, 530)], mix(PARCHMENT, SHOAL, .3), mix(mix(SHOAL, SEA, .3), SHADE, .25),
                   rows=3, step=(30, 70), haze=.5)


def eastern_coast():
    """Low hills across the bay, seen only in the widest windows."""
    rng = random.Random('east')
    outline = ridge_line(rng, 1860, 2620, 508, 650, .1, 24)
    return [faceted(rng, outline, [(1860, 650), (2620, 650)], mix(GREEN, PARCHMENT, .3), mix(MID_LAND, SEA, .3),
                    rows=2, step=(20, 50), haze=.45),
            stroke(trace([(1880, 650), (2620, 648)]), FOAM, 2.2, opacity=.7)]


# ----------------------------------------------------------------- the headland

def land_outline():
    return [*smoothed(RIDGE), *smoothed(SHORE)[::-1]]


def headland():
    rng = random.Random('headland')
    ground = gradient('linear', 'ground', [(0, mix(DRY_GRASS, IVORY, .3)), (.3, DRY_GRASS), (1, GREEN)],
                      x1=0, y1=400, x2=0, y2=780, gradientUnits='userSpaceOnUse')
    shade = gradient('linear', 'hillshade', [(0, SHADE, 0), (.62, SHADE, 0), (1, SHADE, .3)], x1=0, y1=0, x2=1, y2=0)
    return [ground, shade, polygon(land_outline(), 'url(#ground)'), polygon(land_outline(), 'url(#hillshade)'),
            fields(rng), path_up_the_hill(), acropolis(rng), terraces(), shore_cliffs(rng)]


def path_up_the_hill():
    """The sacred way, from the harbour through the town to the temple's gate."""
    turns = smoothed([(HARBOUR[0] + 10, HARBOUR[1] - 12), (930, 700), (780, 650), (900, 590), (760, 540),
                      (700, 500), (655, 472)], 3)
    return [stroke(trace(turns), mix(SAND, UMBER, .2), 7, opacity=.5), stroke(trace(turns), SAND, 4.5)]


def acropolis(rng):
    """The rock the temple stands on: a plateau walled by cliffs."""
    rim = smoothed(ACROPOLIS[1:-1], 2)
    foot = [(x + (x - 800) * .08, y + 62 + 10 * sin(x / 23)) for x, y in resampled(rim, 30)]
    plateau = polygon([*rim, (960, 396), (640, 398)], mix(STONE, IVORY, .3))
    return [faceted(rng, rim, foot, CLIFF_LIGHT, CLIFF_SHADE, -.1, rows=3, step=(10, 22)), plateau]


def shore_cliffs(rng):
    """The low cliffs the headland ends in, broken by the beach at the harbour."""
    shore = resampled(smoothed(SHORE), 140)
    body = []
    for start, end in ((0, 58), (78, 140)):
        foot = shore[start:end]
        height = [(12 + 26 * float(ease(np.float32(x), 950, 1300)) + 5 * sin(x / 17)) * float(ease(np.float32(1372 - x), 0, 70))
                  for x, _ in foot]
        top = [(x, y - rise) for (x, y), rise in zip(foot, height)]
        body.append(faceted(rng, top, foot, CLIFF_LIGHT, CLIFF_SHADE, .15, rows=2, step=(8, 20)))
    beach = shore[54:82]
    body += [stroke(trace([(x, y - 3) for x, y in beach]), SAND, 9),
             stroke(trace([(x, y + 4) for x, y in shore]), FOAM, 3, opacity=.85),
             stroke(trace([(x, y + 11) for x, y in shore]), FOAM, 1.6, opacity=.35, stroke_dasharray='34 16')]
    return body


def terrace_lines():
    """Contours of the slope between the foot of the hill and the shore, closer together up the hill."""
    upper, lower = resampled(smoothed(HILL_FOOT), 240), resampled(smoothed(SHORE), 240)
    for share in [(i / 12) ** 1.2 for i in range(1, 12)]:
        yield [lerp(a, b, share) for a, b in zip(upper, lower)]


def fields(rng):
    """Strips of wheat and of greens on some terraces, where neither town nor grove stands."""
    crops = [mix(GOLD, EARTH, .35), mix(GOLD, EARTH, .6), mix(LAWN, EARTH, .3), mix(LAWN, OLIVE, .3)]
    lines = list(terrace_lines())
    body = []
    for upper, lower in zip(lines, lines[1:]):
        x = rng.uniform(-30, 100)
        while x < 1300:
            width = rng.uniform(90, 220)
            if rng.random() < .45 and not in_town(x + width / 2, upper[0][1]):
                strip = [(px, py) for px, py in upper if x <= px <= x + width]
                under = [(px, py) for px, py in lower if x <= px <= x + width]
                if len(strip) > 2:
                    body.append(polygon([*strip, *under[::-1]], rng.choice(crops), opacity=.85))
            x += width + rng.uniform(20, 120)
    return body


def terraces():
    """A low wall of dry stone along each contour, its shadow below it."""
    body = []
    for line in terrace_lines():
        visible = [(x, y) for x, y in line if x < 1330]
        depth = depth_scale(visible[0][1])
        body.append(stroke(trace([(x, y + 2 * depth) for x, y in visible]), SHADE, 3 * depth, opacity=.2))
        body.append(stroke(trace(visible), mix(STONE, IVORY, .2), 1.4 * depth, opacity=.9))
    return body


# ----------------------------------------------------------------- what stands on the land

def grown(draw, x, y, size, seed=None):
    sprite = Sprite(seed or f'{x:.0f} {y:.0f}', x, y, Style())
    draw(sprite.pen.scaled(size))
    return y, sprite


def in_town(x, y):
    return 590 < x < 1130 and not (800 < x < 990 and y > 715)


def plantings():
    """Olives on the terraces in groves, houses where the town is, cypresses among them."""
    rng, groves = random.Random('plantings'), Noise(11)
    for line in terrace_lines():
        x = line[0][0] + rng.uniform(0, 20)
        while x < 1310:
            y = float(np.interp(x, *zip(*line)))
            size = depth_scale(y)
            luck = rng.random()
            if in_town(x, y):
                if luck < .55 + .35 * float(ease(np.float32(y), 520, 700)):
                    yield house(x, y, size, rng)
                elif luck < .75:
                    yield grown(cypress if luck < .62 else olive, x, y - 2, size * rng.uniform(.8, 1.1))
                x += 27 * size * rng.uniform(.8, 1.2)
                continue
            if groves(np.float32(x / 90), np.float32(y / 40)) > (-.15 if x < 1100 else -.5):
                draw = cypress if luck < .06 else olive
                yield grown(draw, x, y - 2, size * rng.uniform(.85, 1.2))
            x += 30 * size * rng.uniform(.7, 1.3)
    # Woods of pine and olive on the hill above the terraces.
    for row, y in enumerate((424, 440, 458, 474)):
        for x in spread(0 + row * 9, 600, 26):
            if rng.random() < .55 + row * .1 and y > np.interp(x, *zip(*smoothed(RIDGE))) + 8:
                yield grown(pine if rng.random() < .45 else olive, x + rng.uniform(-8, 8), y + rng.uniform(-5, 5),
                            depth_scale(y) * rng.uniform(.9, 1.2))


def house(x, y, size, rng):
    width, depth = rng.choice(((30, 20), (20, 30), (26, 26), (34, 22)))
    height = rng.choice((13, 15, 15, 24))
    hipped = rng.random() < .35
    return grown(lambda pen: room(pen, width, depth, height, hipped=hipped), x, y, size * .85)


def sanctuary():
    """The temple on the summit, a round shrine beside it, and cypresses about the precinct."""
    x, y = SUMMIT
    items = [grown(lambda pen: temple(pen, 58, 110, 32, base=3), x + 20, y + 24, .8, 'temple'),
             grown(lambda pen: tholos(pen, 16, 20), x - 112, y + 18, .72, 'tholos')]
    for dx in (-150, -66, 122, 146):
        items.append(grown(cypress, x + dx, y + 12 + abs(dx) / 30, .62))
    return items


def harbour():
    x, y = HARBOUR
    mole = smoothed([(x - 24, y - 2), (x + 40, y + 12), (x + 118, y + 34), (x + 140, y + 30), (x + 60, y + 6),
                     (x + 8, y - 8)], 2)
    body = [polygon([(px, py + 5) for px, py in mole], mix(STONE, SHADE, .35)), polygon(mole, STONE),
            stroke(trace([(px, py + 7) for px, py in mole[:len(mole) // 2]]), FOAM, 2.5, opacity=.8)]
    ships = [grown(lambda pen: trireme(pen.turned()), x + 70, y + 48, .64, 'moored'),
             grown(merchantman, x - 40, y + 34, .62, 'trader'),
             grown(lambda pen: trireme(pen, sail=WINE), 1470, 790, .72, 'outward'),
             grown(lambda pen: merchantman(pen.turned(), sail=CLAY), 1900, 664, .4, 'far trader')]
    return body, ships


# ----------------------------------------------------------------- the near shores

def near_hill():
    """The slope the view is seen from, in the lower left, with its own olives and rocks."""
    rng = random.Random('near')
    edge = smoothed([(-30, 862), (180, 874), (400, 906), (570, 952), (690, 1012), (770, 1100)])
    ground = gradient('linear', 'near', [(0, mix(DRY_GRASS, IVORY, .2)), (1, mix(GREEN, UMBER, .2))],
                      x1=0, y1=860, x2=0, y2=1080, gradientUnits='userSpaceOnUse')
    land = [*edge, (-30, 1100)]
    body = [ground, stroke(trace([(x + 12, y + 14) for x, y in edge]), FOAM, 3, opacity=.8),
            stroke(trace([(x + 5, y + 6) for x, y in edge]), SAND, 9), polygon(land, 'url(#near)')]
    items = [grown(lambda pen: boulder(pen, rng.uniform(7, 11)), x - 10, y - 2, 1.7) for x, y in edge[6::14]]
    for x in spread(-10, 600, 95):
        y = 945 + rng.uniform(-25, 70) + x * .08
        items.append(grown(olive, x, y, 2.3 * rng.uniform(.85, 1.1)))
    items += [grown(cypress, 420, 935, 2.2), grown(cypress, 455, 948, 1.9)]
    for _ in range(160):
        x, y = rng.uniform(-20, 640), rng.uniform(890, 1090)
        if y > np.interp(x, *zip(*edge)) + 10:
            items.append(grown(tuft if rng.random() < .7 else flowers, x, y, 2.4))
    return body, items


def eastern_rocks():
    """A rocky point in the lower right, for windows wider than 16:9."""
    rng = random.Random('rocks')
    edge = smoothed([(2170, 1100), (2215, 1000), (2320, 950), (2450, 932), (2600, 926)])
    body = [stroke(trace([(x - 10, y + 6) for x, y in edge]), FOAM, 3, opacity=.8),
            polygon([*edge, (2600, 1100)], mix(DRY_GRASS, GREEN, .4)),
            faceted(rng, edge, [(x + 30, y + 70) for x, y in edge], CLIFF_LIGHT, CLIFF_SHADE, .2, rows=2)]
    items = [grown(lambda pen: bluff(pen, 30, 26), 2240, 1010, 1.9, 'point'),
             grown(lambda pen: boulder(pen, 12), 2185, 1060, 2.2, 'stone'),
             grown(pine, 2400, 950, 2.3), grown(pine, 2520, 940, 1.9), grown(olive, 2330, 985, 2)]
    return body, items


# ----------------------------------------------------------------- putting it together

def standing(items, soft=False):
    """Things on the land, back to front, each over its own shadow; the few near ones with soft shadows."""
    ordered = sorted(items, key=lambda item: item[0])
    shadow = dict(fill_opacity=SHADOW_OPACITY * .55, filter='url(#soft)') if soft else dict(
        fill_opacity=SHADOW_OPACITY * .7)
    return [[group(sprite.shadows, **shadow), sprite.body] for _, sprite in ordered]


def drawing():
    harbour_body, ships = harbour()
    near_body, near_items = near_hill()
    rocks_body, rock_items = eastern_rocks()
    return [blur('soft', 1.1), blur('haze', 4), far_mountains(), islands(), eastern_coast(),
            headland(), standing([*plantings(), *sanctuary()]),
            harbour_body, standing(ships),
            near_body, rocks_body, standing([*near_items, *rock_items], soft=True)]


def flattened(body):
    """The drawing, with each shape's opacity moved to its paint: the same look, and many times quicker to draw."""
    return re.sub(r'(<path[^>]*?) opacity="([\d.]+)"', r'\1 fill-opacity="\2" stroke-opacity="\2"', join(body))


def lands():
    """Where the picture is land, for the mottling of grass and rock."""
    outlines = [land_outline(), [(-30, 862), (760, 1000), (770, 1100), (-30, 1100)],
                [(2170, 1100), (2320, 950), (2600, 926), (2600, 1100)]]
    mask = rasterise([blur('edge', 3), group([polygon(outline, IVORY) for outline in outlines],
                                             filter='url(#edge)')], WIDTH, HEIGHT, scale=SCALE / 4)
    return np.asarray(mask, 'f')[..., 3] / 255


def mottled(painting, land):
    """Sun and shade in blotches, stronger on the land than in the sky. Both vary slowly, so are painted coarse."""
    x, y = grid(4)
    strength = .006 + land * .1
    return painting * enlarged(127.5 * (1 + Noise(5)(x / 70, y / 34, 3) * strength))[..., :1] / 127.5


def make(path):
    painting = mottled(sky_and_sea(), lands())
    land = rasterise(flattened(drawing()), WIDTH, HEIGHT, scale=SCALE)
    save(Image.alpha_composite(to_image(painting).convert('RGBA'), land), path)
