"""What is heard around each city. Beds of noise loop by construction; single sounds wrap round the end."""

from functools import partial
from zlib import crc32

import numpy as np

from jobs import Job

from . import audition
from .instruments import bronze, burst, crowd, drum, scattered, unit, wood
from .samples import (band, clock, contour, faded, layered, levelled, looped, noise, phase, reverberant, series,
                      write_wav)

SECONDS = 48
DECIBELS = -22
LOUDNESS_WINDOW = 3


def swell(cycles, lag=0):
    """Rises from 0 to 1 and falls again, a whole number of times in the loop."""
    return .5 - .5 * np.cos(2 * np.pi * cycles * (clock(SECONDS) - lag) / SECONDS)


def wind(rng):
    gusts = .35 + .4 * swell(3, 5) + .25 * swell(7)
    return noise(rng, SECONDS, 120, 520) * gusts + .16 * noise(rng, SECONDS, 900, 3000) * gusts ** 3


def surf(rng):
    """Each wave breaks low, and its foam hisses after it."""
    size = .6 + .4 * swell(2, 9)
    breakers = noise(rng, SECONDS, 90, 700) * (.25 + swell(7) ** 2 * size)
    return breakers + .4 * noise(rng, SECONDS, 900, 3800) * (.08 + swell(7, 1.2) ** 3 * size)


def cicadas(rng):
    return noise(rng, SECONDS, 4200, 5400) * swell(38 * SECONDS) * (.4 + .6 * swell(4 * SECONDS)) * swell(2, 14) ** 2


def cry(seconds, pitches, harmonics):
    angle = phase(contour(seconds, *pitches))
    return faded(sum(gain * np.sin(n * angle) for n, gain in enumerate(harmonics, 1)), seconds / 5, seconds / 2)


def songbird(rng):
    top, seconds = rng.uniform(2800, 4200), rng.uniform(.05, .11)
    turns = rng.uniform(.7, 1.1, 3)
    return series(seconds * 1.6, [cry(seconds, top * turns * (1 - .025 * i), (1, .1))
                                  for i in range(rng.integers(3, 8))])


def gull(rng):
    top = rng.uniform(1050, 1350)
    return series(.36, [cry(.3, np.array((.75, 1.1, 1, .9, .7)) * top * .97 ** i, (.5, 1, .5, .2)) * .8 ** i
                        for i in range(rng.integers(2, 5))])


def hawk(rng):
    return cry(.9, np.array((.8, 1, .97, .9, .8, .68)) * rng.uniform(2300, 2700), (1, .3, .1))


def goat_bell(rng):
    return scattered(rng, 4, 1.1, partial(bronze, rng.choice((660, 784, 880)), .1))


def smith(rng):
    return series(.55, [bronze(1480, .07) * rng.uniform(.6, 1) for _ in range(rng.integers(3, 6))])


def drill(rng):
    """A company that marches past to a drum."""
    def step():
        return layered((0, 1, scattered(rng, 8, .07, lambda: burst(rng, .02, 150, 1200))), (0, 1.2, drum(rng, 90)))

    return unit(faded(series(.6, [step() for _ in range(16)]), 4, 4))


def hulls(rng):
    return scattered(rng, 3, .9, lambda: wood(rng.uniform(130, 220), .05))


def market(rng):
    return band(crowd(rng, 1, 'aeo', voices=3), 200, 1100)


def distant(rng, *sources):
    """A source is (how often in the loop, gain, sound); each keeps about even gaps, so that none bunches."""
    entries = [((i + rng.random()) * SECONDS / times, gain * rng.uniform(.5, 1), make(rng))
               for times, gain, make in sources for i in range(times)]
    return looped(reverberant(layered(*entries), 1.2, .6), SECONDS)


def athens(rng):
    return .3 * wind(rng) + .2 * cicadas(rng) + distant(rng, (13, 1.1, songbird), (40, .9, market), (2, .9, smith))


def sparta(rng):
    return .5 * wind(rng) + distant(rng, (1, 3, drill), (2, .8, hawk), (6, 1, goat_bell), (3, .6, songbird))


def corinth(rng):
    return .7 * surf(rng) + distant(rng, (6, .7, gull), (7, 1.6, hulls), (24, .9, market))


def make(name, compose, path):
    loop = compose(np.random.default_rng(crc32(name.encode())))
    audition.approve(audition.seam_faults(loop))
    write_wav(path, levelled(loop, DECIBELS, LOUDNESS_WINDOW))


def jobs():
    for name, compose in dict(AthensAmbient=athens, SpartaAmbient=sparta, CorinthAmbient=corinth).items():
        yield Job([f'Music/{name}.wav'], partial(make, name, compose))
