"""The unit of work. A family is a package in this folder whose `jobs()` yields them.

`jobs()` runs on every build, so it only lists: all drawing belongs in `make`.
"""

from dataclasses import dataclass
from typing import Callable, Sequence

import svg


@dataclass(frozen=True)
class Job:
    """`make` is called with one path for each of `outputs`, which are relative to the game's read-only folder."""

    outputs: Sequence[str]
    make: Callable[..., None]


def picture(name, width, height, draw, *arguments):
    """The job for the picture `name`, whose SVG body `draw(*arguments)` returns."""
    return Job([f'Pictures/{name}.png'], lambda path: svg.save(svg.rasterise(draw(*arguments), width, height), path))
