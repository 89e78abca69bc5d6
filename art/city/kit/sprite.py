"""A sprite and the pen that draws it. Marks are painted in call order, so draw from back to front."""

import random
from dataclasses import dataclass, replace
from functools import cached_property
from math import hypot

from shapely.geometry import MultiPoint, Polygon
from shapely.ops import unary_union

from svg import blur, clamp, group, lerp, mix, place, polygon, rgb, stroke, to_hex, trace

from .colours import DARK, SHADE, Style
from .geometry import edges, project

SUN = (-.27, .68, .68)
SKYLIGHT = .26
SHADOW_RUN = (.74, -.40)  # over the ground per unit of height, cheated slightly towards the viewer
SHADED_TINT, SUNNY_TINT = (.66, .61, .66), (1.05, 1.03, .98)
SHADOW_OPACITY = .38
FILTERS = blur('soft', 1.1) + blur('haze', 4)


def sunshine(points):
    """How squarely a face meets the sun, from 0 to 1."""
    normal = [sum((a[j] - b[j]) * (a[k] + b[k]) for a, b in edges(points)) for j, k in ((1, 2), (2, 0), (0, 1))]
    towards_viewer = 1 if sum(normal) > 0 else -1
    return clamp(SKYLIGHT + towards_viewer * sum(n * s for n, s in zip(normal, SUN)) / (hypot(*normal) or 1))


def sunlit(colour, points):
    """The colour of a face: warm in the sun, violet out of it."""
    tint = lerp(SHADED_TINT, SUNNY_TINT, sunshine(points))
    return to_hex(channel * share for channel, share in zip(rgb(colour), tint))


def shadow_layer(shadows):
    """One translucent group, so that overlapping shadows never darken each other."""
    return group(shadows, opacity=SHADOW_OPACITY, filter='url(#soft)')


def _hull(points):
    return MultiPoint(points).convex_hull.buffer(.5, resolution=1)


class Sprite:
    """One picture standing at (x, y) of the screen: a floor, the shadows on it, and a body above both."""

    def __init__(self, seed, x, y, style=Style()):
        self.x, self.y, self.style, self.rng = x, y, style, random.Random(seed)
        self.floor, self.shadows, self.body = [], [], []
        self.touched, self.solids, self.bases, self.plates = [], [], [], []

    @property
    def pen(self):
        return Pen(self, self.body)

    def svg(self):
        return [FILTERS, self.floor, shadow_layer(self.shadows), self.body]

    def quick_svg(self):
        """With a hard shadow, for the thousands of plants that share one picture."""
        return [group(self.shadows, fill_opacity=SHADOW_OPACITY * .7), self.body]

    @cached_property
    def silhouette(self):
        """What stands up from the ground, as the viewer sees it."""
        return unary_union([_hull(points) for points in self.solids])

    @cached_property
    def cover(self):
        """The ground that the sprite hides completely."""
        return unary_union([Polygon(points) for points in self.plates])

    @cached_property
    def footprint(self):
        return unary_union([self.cover, *(_hull(points) for points in self.bases)])


@dataclass(frozen=True)
class Pen:
    """Draws round its own origin; `at`, `turned` and `scaled` give new pens on the same sprite."""

    sprite: Sprite
    layer: list
    origin: tuple = (0, 0, 0)
    scale: float = 1
    mirrored: bool = False

    @property
    def rng(self):
        return self.sprite.rng

    @property
    def style(self):
        return self.sprite.style

    @property
    def floor(self):
        """The same pen, drawing beneath the shadows."""
        return replace(self, layer=self.sprite.floor)

    def at(self, x, y, z=0):
        return replace(self, origin=self._world((x, y, z)))

    def up(self, z):
        return self.at(0, 0, z)

    def scaled(self, factor):
        return replace(self, scale=self.scale * factor)

    def turned(self, really=True):
        """Swaps x and y. That mirrors the shape, but keeps both the sun and the order of painting."""
        return replace(self, mirrored=self.mirrored != really)

    def screen(self, points):
        """Where the points appear on the screen."""
        return self._onto_screen(map(self._world, points))

    def face(self, points, colour, edge=.3, **attributes):
        fill = sunlit(colour, [self._world(point) for point in points])
        self.layer.append(polygon(self.screen(points), fill, stroke=mix(fill, DARK, edge), stroke_width=.6,
                                  **attributes))

    def glow(self, points, colour):
        """A face that the sun shines through."""
        self.layer.append(polygon(self.screen(points), colour))

    def line(self, points, colour, width=1, **attributes):
        self.layer.append(stroke(trace(self.screen(points)), colour, width * self.scale, **attributes))

    def flat(self, *shapes, flip=False):
        """Stands a plain drawing on the origin, facing the viewer."""
        self.layer.append(place(*self.screen([(0, 0, 0)])[0], shapes, self.scale, flip=flip))

    def plate(self, points, colour, edge=0):
        """Opaque ground: whatever grew there before is gone."""
        self.floor.face(points, colour, edge)
        self.sprite.plates.append(self.screen(points))

    def solid(self, points):
        """Declares the convex body just drawn, which then casts a shadow and takes up room."""
        world = [self._world(point) for point in points]
        self.sprite.solids.append(self._onto_screen(world))
        self.sprite.bases.append(self._onto_screen((x, y) for x, y, _ in world))
        if self.layer is self.sprite.floor:
            return
        shadow = self._onto_screen((x + z * SHADOW_RUN[0], y + z * SHADOW_RUN[1]) for x, y, z in world)
        self.sprite.shadows.append(polygon(_hull(shadow).exterior.coords, SHADE))

    def _world(self, point):
        x, y, z = point
        offset = (y, x, z) if self.mirrored else point
        return tuple(start + step * self.scale for start, step in zip(self.origin, offset))

    def _onto_screen(self, world):
        points = [(self.sprite.x + across, self.sprite.y + down) for across, down in (project(*p) for p in world)]
        self.sprite.touched += points
        return points
