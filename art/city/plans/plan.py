"""What a plan says. Places are design pixels of the screen."""

from dataclasses import dataclass, field
from typing import Callable

from ..kit.colours import ROCK, Style
from ..kit.nature import olive


class Site:
    """Where something stands. A turned site is mirrored; the options go to whatever draws it."""

    def __init__(self, x, y, turned=False, **options):
        self.x, self.y, self.turned, self.options = x, y, turned, options


@dataclass(frozen=True)
class Peak:
    x: float
    y: float
    radius: float
    height: float


@dataclass(frozen=True)
class Citadel:
    """A table of rock. Its top is `height` above (x, y), and stairs climb to it from `stairs`."""

    x: float
    y: float
    radius: float
    height: float
    stairs: tuple
    buttresses: tuple = ()


@dataclass(frozen=True)
class Wood:
    """An ellipse of trees, thinning towards its edge."""

    x: float
    y: float
    width: float
    height: float
    trees: tuple


@dataclass(frozen=True)
class Land:
    dry: str
    lush: str
    trees: tuple
    citadel: Citadel
    rock: str = ROCK
    highland_tree: Callable = olive
    snowline: float = float('inf')
    seas: tuple = ()  # outlines
    rivers: tuple = ()  # courses of (x, y, half the width)
    brooks: tuple = ()
    roads: tuple = ()
    avenues: tuple = ()  # lines of cypresses
    orchards: tuple = ()  # middles of groves of olives in rows
    peaks: tuple = ()
    woods: tuple = ()
    boulders: tuple = ()  # (x, y, radius)


@dataclass(frozen=True)
class Plan:
    style: Style
    land: Land
    plaques: dict
    sites: dict  # by building id, and for the districts that have ground of their own
    ambience: tuple  # (drawing, site)
    outworks: dict = field(default_factory=dict)  # further walls, by name: (grand, site)
