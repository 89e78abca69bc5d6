"""Fails on an include that runs up the house, and on Qt reaching a rule file, however indirectly."""

import re
import sys
from functools import cache
from pathlib import Path

SRC = Path(__file__).resolve().parent.parent / 'src'
FLOORS = 'platform core state ports services ui economy world events scenarios shell'.split()
SCREEN_FOLDERS = {'platform', 'ui', 'views', 'scenes'}
# The one place where contexts meet the tree of views.
BRIDGE = Path('core/ContextView.cpp')


@cache
def includes(file):
    return re.findall(r'^#include ["<](.+?)[">]', (SRC / file).read_text(), re.M)


@cache
def reaches_qt(file):
    return any(name.startswith('Q') or (SRC / name).is_file() and reaches_qt(Path(name)) for name in includes(file))


def faults(file):
    floors_above = FLOORS[FLOORS.index(file.parts[0]) + 1:]
    for name in includes(file):
        if name.split('/')[0] in floors_above:
            yield f'src/{file} includes {name}, from a floor above it'
    if SCREEN_FOLDERS.isdisjoint(file.parts) and file != BRIDGE and reaches_qt(file):
        yield f'src/{file} holds rules, yet includes Qt'


def main():
    files = [path.relative_to(SRC) for floor in FLOORS for path in sorted((SRC / floor).rglob('*'))
             if path.suffix in ('.h', '.cpp')]
    found = [fault for file in files for fault in faults(file)]
    return '\n'.join(found) or 0


if __name__ == '__main__':
    sys.exit(main())
