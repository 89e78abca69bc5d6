"""The sound effects. Tuned ones keep to the white notes, as the music does, so that they never jar with it."""

from functools import partial
from zlib import crc32

import numpy as np

from jobs import Job

from . import audition
from .instruments import (bronze, burst, clash, crowd, drum, horn, lyre, pipe, pitch, scattered, stone, unit, whoosh,
                          wood)
from .samples import contour, faded, layered, levelled, noise, reverberant, series, write_wav

DECIBELS = -16
LOUDNESS_WINDOW = .1
SILENCE = .002


def strum(gap, notes, life=.35):
    return unit(series(gap, [lyre(note, life) for note in notes.split()]))


def charge(rng):
    """A trumpet, a war cry, and swords."""
    return reverberant(layered((0, .45, horn('A3', .22)), (.22, .5, horn('D4', .7)), (.3, .7, crowd(rng, 2, 'a')),
                               (.6, .5, scattered(rng, 9, 1.3, lambda: clash(rng))), (0, .7, drum(rng, 75))), .9)


def shield_wall(rng):
    """Drums, a flight of arrows, and shields that meet."""
    blows = scattered(rng, 14, 1.2, lambda: wood(rng.uniform(150, 320), .035))
    return reverberant(layered((0, .7, series(.2, [drum(rng, 85) for _ in range(3)])),
                               (.15, .3, whoosh(rng, .5, 4200, 2800, 1500)), (.4, .7, crowd(rng, 1.8, 'oa')),
                               (.6, .45, blows), (.6, .45, scattered(rng, 5, 1.1, lambda: clash(rng)))), .9)


def masons_at_work(rng):
    saw = series(.2, [whoosh(rng, .18, *stroke) for stroke in [(1400, 2300), (2000, 1200)] * 2])
    chisel = series(.23, [stone(rng, frequency) for frequency in (900, 960, 870, 930)])
    return reverberant(layered((0, .4, saw), (.1, .8, chisel), (1.05, 1, wood(170, .05))), .5)


def cheering(rng):
    """The first hands clap at once; the crowd's voices swell after them."""
    applause = scattered(rng, 220, 2.8, lambda: burst(rng, .007, rng.uniform(600, 1300), 3500))
    first = series(.09, [burst(rng, .007, 900, 3500) for _ in range(3)])
    return reverberant(layered((0, 1, crowd(rng, 2.2, 'ae')), (.9, .8, crowd(rng, 2.4, 'aeo')), (0, .3, first),
                               (.1, .3, faded(applause, .4, 1.4))), 1.1, .5)


# The little sounds of the controls are heard hundreds of times in a game: each is over in a few hundredths of a
# second, and unlike the others in pitch and grain.
def bead(_):
    """A slider's step: a bead on the counting board that knocks against the next."""
    return layered((0, 1, wood(pitch('A6'), .0025)), (.007, .5, wood(pitch('E7'), .002)))


def press(rng):
    """A button pushed home: low and dull, as if into felt."""
    return layered((0, 1, wood(pitch('A4'), .005)), (0, .3, burst(rng, .003, 200, 1500)))


def release(_):
    """The button springing back: lighter and higher than its press."""
    return wood(pitch('C6'), .0035)


def hover(rng):
    """A breath of air with no knock in it."""
    return faded(noise(rng, .03, 2500, 7000), .004, .022)


def earthquake(rng):
    """A jolt, then the rumble and the falling stones."""
    seconds = 3.6
    tremor = np.abs(1 + .45 * noise(rng, seconds, 3, 11)) * contour(seconds, .4, 1, .8, 1, .6, .3, .1)
    rumble = unit(faded(noise(rng, seconds, 35, 190) * tremor, .2, .8))
    rubble = scattered(rng, 46, 2.3, lambda: stone(rng, rng.uniform(160, 800)))
    return reverberant(layered((0, .5, drum(rng, 48, .3)), (0, 1, rumble), (.6, .2, rubble),
                               (.5, .4, burst(rng, .16, 90, 1100))), .8)


def end_turn(rng):
    """Heard hundreds of times in a game, so low and brief."""
    return reverberant(layered((0, .9, drum(rng, 110, .08)), (.09, .6, strum(.03, 'D3 A3 D4', .16))), .5, .2)


def completion(_):
    chimes = series(.11, [bronze(pitch(note), .28) for note in ('G5', 'D6', 'G6')])
    return reverberant(layered((0, .5, chimes), (.22, .6, strum(.015, 'G3 D4 G4'))), 1)


def bad_news(rng):
    return reverberant(layered((0, .8, drum(rng, 65, .2)), (0, .7, strum(.24, 'A3 F3 E3', .4)),
                               (.48, .3, horn('E2', 1.1))), 1.1)


def news(rng):
    return reverberant(layered((0, 1, strum(.13, 'D4 A4')), (.13, .25, pipe(rng, 'A4', .6))), .9)


def unrolling(rng):
    """A seal that snaps, and the parchment that unrolls after it."""
    crackle = scattered(rng, 16, .22, lambda: burst(rng, .003, 1800, 6000))
    return layered((0, .4, burst(rng, .004, 1200, 5000)), (0, 1, whoosh(rng, .3, 900, 2000, 3000)),
                   (.03, .3, crackle), (.24, .5, wood(330)))


def good_news(rng):
    return reverberant(layered((0, 1, strum(.075, 'C4 E4 G4 C5 E5')), (.3, .3, pipe(rng, 'G5', .7))), 1)


def trial(rng):
    call = layered((0, 1, horn('D3', .55)), (.55, 1, horn('A3', 1.4)), (.55, .6, horn('D3', 1.4)))
    drums = series(.275, [drum(rng, frequency, .2) for frequency in (70, 82, 58)])
    return reverberant(layered((0, .5, call), (0, .8, drums), (.55, .3, bronze(pitch('D3'), .5))), 1.4, .4)


def setting_out(rng):
    """A sail that fills with a clap, and the wind that carries it off."""
    clap = burst(rng, .025, 120, 900)
    return reverberant(layered((0, .45, clap), (0, 1, whoosh(rng, .65, 300, 700, 1700, 2400, 900))), .4)


def ratchet(_):
    """The slider running home: three ticks that fall."""
    return series(.018, [wood(pitch(note), .003) for note in ('G6', 'F6', 'E6')])


def overture(rng):
    """A wave, the lyre, and the halcyon's call. The splash screen lasts as long as this."""
    call = series(.14, [pipe(rng, 'A5', .15), pipe(rng, 'D6', .9)])
    return reverberant(layered((0, 1, strum(.06, 'D3 A3 D4 E4 A4 D5', .45)), (.45, .22, call),
                               (0, .16, whoosh(rng, 2.2, 400, 900, 1800, 2600))), 1.3, .4)


def mallet(rng):
    blows = series(.14, [wood(frequency, .03) for frequency in (290, 310, 270)])
    return reverberant(layered((0, 1, blows), (.28, .5, stone(rng, 600))), .4)


def coins(rng):
    return reverberant(series(.055, [bronze(rng.uniform(2100, 3100), .05) * gain for gain in (1, .6, .8, .4)]), .3, .2)


def accord(rng):
    """Two pipes that meet."""
    upper = series(.16, [pipe(rng, 'E5', .2), pipe(rng, 'D5', .5)])
    lower = series(.16, [pipe(rng, 'G4', .2), pipe(rng, 'A4', .5)])
    return reverberant(layered((0, 1, upper), (0, .8, lower)), .7)


def founding(rng):
    """A stake driven home, and a call over new land."""
    call = series(.17, [horn('G3', .18), horn('C4', .6)])
    return reverberant(layered((0, 1, series(.16, [wood(190, .035), drum(rng, 120, .07)])), (.3, .45, call)), .8)


def insight(_):
    return reverberant(layered((0, 1, strum(.05, 'A4 D5 E5 A5', .18)), (.2, .35, bronze(pitch('E6'), .2))), .8)


EFFECTS = dict(
    Battle=charge, Battle2=shield_wall, Building=masons_at_work, Cheering=cheering, ButtonClick=bead,
    ButtonClickOff=release, ButtonClickOn=press, EarthQuake=earthquake, EndTurn=end_turn,
    EventComplete=completion, EventNegative=bad_news, EventNeutral=news, EventPopup=unrolling,
    EventPositive=good_news, EventTrial=trial, MouseOn=hover, OrderExploreWhoosh=setting_out, Scroll=ratchet,
    Splash=overture, UIBuild=mallet, UIChange=coins, UIDiplomacy=accord, UISettle=founding, UITech=insight)


def make(name, path):
    sound = unit(EFFECTS[name](np.random.default_rng(crc32(name.encode()))))
    audible = sound[:np.flatnonzero(np.abs(sound) > SILENCE)[-1]]
    audition.approve(audition.effect_faults(audible))
    write_wav(path, levelled(faded(audible, .0005, .01), DECIBELS, LOUDNESS_WINDOW))


def jobs():
    for name in EFFECTS:
        yield Job([f'Sounds/{name}.wav'], partial(make, name))
