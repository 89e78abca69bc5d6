"""The silhouettes of game-icons.net, read from the package that scripts/setup fetches."""

import json
from functools import cache
from pathlib import Path

from svg import place

DRAWN_SIZE = 512

package = Path(__file__).resolve().parents[1] / 'build/deps/icons.json'


@cache
def _drawings():
    return json.loads(package.read_text(encoding='utf-8'))['icons']


def exists(name):
    return name in _drawings()


def icon(name, x, y, size, colour, turn=0, flip=False, **attributes):
    """The icon centred on (x, y)."""
    centred = place(-DRAWN_SIZE / 2, -DRAWN_SIZE / 2, _drawings()[name]['body'])
    return place(x, y, centred, size / DRAWN_SIZE, turn, flip, color=colour, **attributes)
