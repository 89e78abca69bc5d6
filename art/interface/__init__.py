"""Pictures of the interface: icons, shields, medals, ornament and surfaces."""

from . import banners, emblem, glyphs, medals, ornaments, surfaces, tokens


def jobs():
    for module in (glyphs, banners, emblem, medals, ornaments, surfaces, tokens):
        yield from module.jobs()
