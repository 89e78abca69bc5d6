"""Refuses a sound whose fault the player would hear: a loop whose seam shows, a piece too short to bear repeating,
an effect that keeps the player waiting for it.

A seam shows when the end runs into the start less smoothly than the loop runs on elsewhere: by a sharper turn of the
waveform than any near it, which clicks, or by a greater change of level or colour than anywhere else, which is heard
as a gap or a cut.
"""

import numpy as np

from .samples import RATE, count

SHORTEST_PIECE = 90
# Either side of a moment, the stretches whose level and colour are compared with those on the other side: a gap
# shows in the shortest, a change of instruments in the longest.
STRETCHES = (.05, .25, 1)
# How many moments an ambience's seam is compared with: in a loop of 48 s, one every eighth of a second.
MOMENTS = 384
# Around the seam, the stretch whose sharpest bend in the waveform the seam's own bend is measured against.
NEIGHBOURHOOD = .01
OCTAVES = 62.5 * 2 ** np.arange(10)
# Of the energy either side of a moment, what an octave needs to be heard.
FAINTEST = 1e-6
# An effect answers what the player did; later than this, the answer seems late.
LONGEST_WAIT = .01
# Of its peak, what an effect needs to be heard.
AUDIBLE = .01


def around(loop, moment, before, after):
    """The `before` samples ahead of the moment and the `after` samples from it on, as the loop plays over and over."""
    return np.take(loop, np.arange(moment - before, moment + after), mode='wrap')


def decibels(energy):
    return 10 * np.log10(np.maximum(energy, 1e-12))


def octave_energies(stretch):
    spectrum = np.abs(np.fft.rfft(stretch * np.hanning(len(stretch)))) ** 2
    frequencies = np.fft.rfftfreq(len(stretch), 1 / RATE)
    return np.array([spectrum[(frequencies >= low) & (frequencies < high)].sum()
                     for low, high in zip(OCTAVES, OCTAVES[1:])])


def change(loop, moment, stretch):
    """How far the level and the colour of the sound move across the moment, in decibels."""
    reach = count(stretch)
    earlier, later = around(loop, moment, reach, 0), around(loop, moment, 0, reach)
    level = abs(decibels(np.mean(earlier ** 2)) - decibels(np.mean(later ** 2)))
    # An octave too faint to hear on either side says nothing of the colour.
    before, after = octave_energies(earlier), octave_energies(later)
    floor = FAINTEST * (before.sum() + after.sum())
    colour = np.mean(np.abs(decibels(np.maximum(before, floor)) - decibels(np.maximum(after, floor))))
    return level, colour


def bend(loop, moment):
    """How sharply the waveform turns at the moment, against the sharpest turn near it. A step or a kink stands out."""
    reach = count(NEIGHBOURHOOD)
    turns = np.abs(np.diff(around(loop, moment, reach, reach), 2))
    at_seam = turns[reach - 2:reach]
    return at_seam.max() / max(np.delete(turns, [reach - 2, reach - 1]).max(), 1e-9)


def seam_faults(loop, divisions=MOMENTS):
    """The end must run into the start as the loop runs on at any of the moments that divide it equally: for a piece,
    its bar lines."""
    mono = loop if loop.ndim == 1 else loop.mean(axis=1)
    if (sharpness := bend(mono, 0)) > 1:
        yield f'the seam clicks, bending {sharpness:.1f} times as sharply as the waveform near it'
    moments = np.linspace(0, len(mono), divisions + 1)[1:-1].round().astype(int)
    for stretch in STRETCHES:
        at_seam = change(mono, 0, stretch)
        widest = np.max([change(mono, moment, stretch) for moment in moments], axis=0)
        for name, seam, most in zip(('level', 'colour'), at_seam, widest):
            if seam > most:
                yield (f'over {stretch} s the {name} changes by {seam:.1f} dB at the seam, '
                       f'and by at most {most:.1f} dB elsewhere')


def piece_faults(loop, bars):
    yield from seam_faults(loop, bars)
    if len(loop) < count(SHORTEST_PIECE):
        yield f'it lasts {len(loop) / RATE:.0f} s, less than {SHORTEST_PIECE} s'


def effect_faults(sound):
    wait = np.flatnonzero(np.abs(sound) > AUDIBLE * np.abs(sound).max())[0] / RATE
    if wait > LONGEST_WAIT:
        yield f'it is silent for {wait * 1000:.0f} ms before it is heard'


def approve(faults):
    if found := list(faults):
        raise ValueError('; '.join(found))
