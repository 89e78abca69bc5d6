"""Refuses a plan whose buildings would be hidden or stand on each other."""

from itertools import combinations

from shapely.geometry import box

SCREEN = box(0, 0, 1920, 1080)
HUD = {
    'the top bar': box(0, 0, 1920, 120),
    'the menu buttons': box(0, 930, 790, 1080),
    'the turn button': box(1510, 940, 1920, 1080),
    'the event icons': box(0, 0, 125, 700),
}
PLAQUE_WIDTH, PLAQUE_HEIGHT, CENTRE_PLAQUE_HEIGHT = 320, 150, 100
MOST_HIDDEN = .04
MOST_SHARED = .06


def plaques(plan):
    for district, (x, y) in plan.plaques.items():
        height = CENTRE_PLAQUE_HEIGHT if district == 'center' else PLAQUE_HEIGHT
        yield f'the {district} plaque', box(x - PLAQUE_WIDTH / 2, y - height / 2, x + PLAQUE_WIDTH / 2, y + height / 2)


def faults(plan, scene):
    boards = dict(plaques(plan))
    controls = boards | HUD
    for (name, board), (other, control) in combinations(controls.items(), 2):
        if name in boards and board.intersection(control).area:
            yield f'{name} overlaps {other}'
    yield from (f'{name} leaves the screen' for name, board in boards.items() if not SCREEN.contains(board))

    standing = [entry for entry in scene if entry.table != 'Effect']
    for entry in standing:
        seen = entry.sprite.silhouette | entry.sprite.cover
        if seen.difference(SCREEN).area / seen.area > MOST_HIDDEN:
            yield f'{entry.name} leaves the screen'
        for name, control in controls.items():
            if (share := seen.intersection(control).area / seen.area) > MOST_HIDDEN:
                yield f'{name} hides {share:.0%} of {entry.name}'

    sprites = {entry.name: entry.sprite for entry in scene}
    if not sprites['houses_1'].cover.contains(sprites['huts'].silhouette):
        yield 'the huts show from under the houses'

    for a, b in combinations((entry for entry in standing if entry.table != 'Worker'), 2):
        one, other = a.sprite, b.sprite
        if (one.x, one.y) != (other.x, other.y) and one.footprint.intersects(other.footprint):
            share = one.footprint.intersection(other.footprint).area / min(one.footprint.area, other.footprint.area)
            if share > MOST_SHARED:
                yield f'{a.name} and {b.name} share {share:.0%} of their ground'


def approve(plan, scene):
    if found := list(faults(plan, scene)):
        raise ValueError('; '.join(found))
