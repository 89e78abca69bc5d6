"""Plants the land and paints it."""

import random
from itertools import product, starmap
from math import hypot

from PIL import Image
from shapely.geometry import LineString, Point, Polygon
from shapely.ops import unary_union
from shapely.prepared import prep

from svg import clamp, rasterise, save, smooth, walk

from ..kit.geometry import noise, project
from ..kit.nature import boulder, cypress, flowers, olive, reeds, shrub, tuft
from ..kit.sprite import FILTERS, Sprite, shadow_layer
from . import HEIGHT, LEFT, TOP, WIDTH, ground, relief, water

PIXELS_PER_UNIT = 1.5
FOOTHILLS, TREE_LINE = 30, 56
ORCHARD_ROWS = range(-64, 65, 32)
SACRED_OLIVE_SIZE = 2.1
PLANT_GRID = 27, 16


class Clearance:
    """Lets a plant grow only where no later sprite would stand on it, or where that sprite hides all of it."""

    def __init__(self, sprites):
        grounded = [sprite for sprite in sprites if not sprite.footprint.is_empty]
        self._claims = [(prep(sprite.footprint), prep(sprite.cover)) for sprite in grounded]
        self._anywhere = prep(unary_union([sprite.footprint for sprite in grounded]))

    def is_claimed(self, point):
        return self._anywhere.contains(point)

    def allows(self, plant):
        outline = plant.silhouette
        return not self._anywhere.intersects(outline) or all(
            cover.contains(outline) for footprint, cover in self._claims if footprint.intersects(outline))


def _grown(draw, x, y, size=1):
    sprite = Sprite(f'{x:.0f} {y:.0f}', x, y)
    draw(sprite.pen.scaled(size))
    return sprite


def _wild_plant(land, rng, x, y, z, on_plot):
    """What seeds itself at this spot, if anything."""
    luck = rng.random()
    if z > TREE_LINE:
        return shrub if luck < .04 and z < land.snowline * .7 else None
    if z > FOOTHILLS:
        return land.highland_tree if luck < .12 else shrub if luck < .17 else None
    for wood in land.woods:
        if luck < .85 * clamp(2.2 - 2 * hypot((x - wood.x) / wood.width, (y - wood.y) / wood.height)):
            return rng.choice(wood.trees)
    # Few of the plants on a plot find room there, so more are sown.
    if luck < .045 + 1.7 * clamp(noise(x / 130 + 5, y / 75 + 2) - (.36 if on_plot else .56)):
        return land.highland_tree if z > FOOTHILLS / 4 else rng.choice(land.trees)
    return shrub if luck > .96 else boulder if luck > .953 else None


def _plants(land, waters, rock, plateau, clearance):
    """Yields each plant with the y of the ground beneath it."""
    rng = random.Random('plants')
    lines = [LineString(smooth(line)).buffer(15) for line in land.roads + land.brooks]
    orchards = [(x + across, y + down) for x, y in land.orchards
                for across, down in starmap(project, product(ORCHARD_ROWS, repeat=2))]
    barren = prep(unary_union([waters.buffer(26 if land.seas else 10), rock.silhouette.buffer(6), *lines]))
    summit = prep(Polygon(plateau).buffer(-8))
    across, down = PLANT_GRID
    for x, y in product(range(LEFT, LEFT + WIDTH + across, across), range(TOP, TOP + HEIGHT + 3 * down, down)):
        x, y = x + rng.uniform(-.45, .45) * across, y + rng.uniform(-.45, .45) * down
        spot, z = Point(x, y), relief.elevation(land, x, y)
        if summit.contains(spot):
            if rng.random() < (.55 if clearance.is_claimed(spot) else .17):
                yield rock.y + y / HEIGHT, _grown(rng.choice((*land.trees, shrub, shrub)), x, y, rng.uniform(.7, 1))
        elif not barren.contains(spot) and all(hypot(x - u, y - v) > 26 for u, v in orchards):
            if draw := _wild_plant(land, rng, x, y, z, clearance.is_claimed(spot)):
                yield y + down / 2 * (z > 3), _grown(draw, x, y - z, rng.uniform(.75, 1.15))
    yield from ((y, _grown(olive, x, y, .95)) for x, y in orchards if not barren.contains(Point(x, y)))
    y = rock.y - land.citadel.height + SACRED_OLIVE_SIZE * 10
    yield rock.y + y / HEIGHT, _grown(olive, rock.x, y, SACRED_OLIVE_SIZE)
    for avenue in land.avenues:
        yield from ((y, _grown(cypress, x, y)) for x, y, _ in walk(avenue, 24))
    if land.rivers:
        yield from ((y, _grown(reeds, x, y)) for x, y, _ in walk(list(waters.buffer(3).exterior.coords), 7)
                    if noise(x / 40, y / 40) > .58 and y < TOP + HEIGHT)
    for x, y, radius in land.boulders:
        yield y, _grown(lambda pen: boulder(pen, radius, land.rock), x, y)


def _undergrowth():
    rng = random.Random('undergrowth')
    for _ in range(7000):
        x, y = LEFT + rng.random() * WIDTH, TOP + rng.random() * HEIGHT
        patch = noise(x / 90 + 9, y / 50)
        if not .5 < patch < .76:
            yield _grown(flowers if patch > .5 else tuft, x, y).body


def paint(land, sprites, path):
    """`sprites` is everything that may ever stand on the land."""
    meadow, waters, clearance = ground.meadow(land), water.waters(land), Clearance(sprites)
    rock, plateau = relief.citadel(land)
    sown = _plants(land, waters, rock, plateau, clearance)
    plants = [(depth, plant) for depth, plant in sown if clearance.allows(plant)]
    lowland = [plant for depth, plant in plants if depth == plant.y]
    standing = [*relief.mountains(land, meadow), (rock.y, rock.body),
                *((depth, plant.body if depth == plant.y else plant.quick_svg()) for depth, plant in plants)]
    body = [FILTERS, _undergrowth(), ground.roads(land), water.brooks(land), water.shores(land, waters),
            shadow_layer([sprite.shadows for sprite in (rock, *lowland)]),
            [marks for _, marks in sorted(standing, key=lambda item: item[0])]]
    drawing = rasterise(body, WIDTH, HEIGHT, LEFT, TOP, PIXELS_PER_UNIT)
    save(Image.alpha_composite(meadow.resize(drawing.size, Image.BICUBIC).convert('RGBA'), drawing), path)
