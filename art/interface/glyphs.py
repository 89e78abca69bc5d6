"""Icons: the white ones that records and layouts name, and the coloured ones that stand inside texts."""

import re
from pathlib import Path

import icons
from jobs import picture
from palette import SEA, WHITE, WINE

PROJECT = Path(__file__).resolve().parents[2]
ICON_REFERENCE = re.compile(rb'"icons/([a-z0-9-]+)"')
ICON_SIZE = 128
TAG_SIZE = 48

TAGS = {
    'stat_popl': ('roman-toga', '#4A6323'),
    'stat_prod': ('anvil', '#8F4516'),
    'stat_cult': ('lyre', '#63357A'),
    'stat_army': ('spartan-helmet', WINE),
    'stat_fleet': ('trireme', SEA),
    'stat_gold': ('two-coins', '#8C6408'),
    'stat_settlers': ('camping-tent', '#65472A'),
    'stat_scouts': ('wingfoot', '#1F6350'),
    'stat_general': ('crossed-swords', '#5E1A1E'),
    'stat_trader': ('amphora', '#A3501C'),
    'stat_envoy': ('tied-scroll', '#34477F'),
    'stat_defense': ('shield', '#46505A'),
    'stat_relation': ('shaking-hands', '#8A3058'),
    'stat_power': ('fist', '#38271E'),
}


def named_icons():
    """Unknown names are left for the game's loader, which reports them with file and line."""
    files = (path for folder in ('data', 'src') for path in (PROJECT / folder).rglob('*') if path.is_file())
    names = {name.decode() for path in files for name in ICON_REFERENCE.findall(path.read_bytes())}
    return sorted(filter(icons.exists, names))


def glyph(name, size, colour):
    return icons.icon(name, size / 2, size / 2, size, colour)


def jobs():
    for name in named_icons():
        yield picture(f'icons/{name}', ICON_SIZE, ICON_SIZE, glyph, name, ICON_SIZE, WHITE)
    for word, (name, colour) in TAGS.items():
        yield picture(f'tags/{word}', TAG_SIZE, TAG_SIZE, glyph, name, TAG_SIZE, colour)
