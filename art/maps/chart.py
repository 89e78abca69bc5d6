"""What describes a map. Places are (longitude, latitude); points are design pixels of the screen."""

from dataclasses import dataclass
from math import ceil, floor
from typing import NamedTuple

import numpy as np

MILLER = .8
LEFT, RIGHT, BELOW = (-1, 0), (1, 0), (0, 1)


class Window(NamedTuple):
    left: int
    top: int
    width: int
    height: int

    @classmethod
    def around(cls, bounds, margin=0):
        left, top, right, bottom = bounds
        left, top = floor(left - margin), floor(top - margin)
        return cls(left, top, ceil(right + margin) - left, ceil(bottom + margin) - top)

    @property
    def bounds(self):
        return self.left, self.top, self.left + self.width, self.top + self.height

    def pixels(self, scale):
        return round(self.width * scale), round(self.height * scale)

    def grid(self, scale):
        """The x of every column as a row, and the y of every row as a column."""
        columns, rows = (np.arange(count, dtype='f') + .5 for count in self.pixels(scale))
        return self.left + columns[None, :] / scale, self.top + rows[:, None] / scale


BACKDROP = Window(-320, -180, 2560, 1440)
BACKDROP_SCALE = 1.5


def _northing(latitude):
    return np.degrees(np.arcsinh(np.tan(np.radians(latitude) * MILLER))) / MILLER


@dataclass(frozen=True)
class Projection:
    """Miller's cylinder, with the screen's top-left corner at (west, north). Scales are pixels a degree."""

    west: float
    north: float
    x_scale: float
    y_scale: float

    def __call__(self, longitude, latitude):
        return ((np.asarray(longitude) - self.west) * self.x_scale,
                (_northing(self.north) - _northing(np.asarray(latitude))) * self.y_scale)

    def inverse(self, x, y):
        northing = np.radians(_northing(self.north) - y / self.y_scale)
        return self.west + x / self.x_scale, np.degrees(np.arctan(np.sinh(northing * MILLER))) / MILLER


@dataclass(frozen=True)
class Region:
    """A region gets what the regions listed before it have left of its `claim`; without one, all that is left."""

    id: str
    name: str
    name_place: tuple
    claim: list = None
    is_sea: bool = False


@dataclass(frozen=True)
class City:
    id: str
    name: str
    region: str
    place: tuple
    name_side: tuple


@dataclass(frozen=True)
class Survey:
    """A grey picture of heights, whose top-left corner lies at (west, north)."""

    file: str
    west: float
    north: float


@dataclass(frozen=True, eq=False)
class Chart:
    id: str
    projection: Projection
    survey: Survey
    exaggeration: float  # of the slopes
    tessera: float  # the side of a stone of the sea's mosaic
    shoal_rows: int
    climate: list  # (longitude, latitude, moisture), from 0 in the desert to 1 in the forest
    regions: list
    cities: list
    sea_life: list  # (creature, point)
    wind_rose: tuple  # its point
    new_capital: City = None  # where the home city moves; a map with one shows only the player's own home
