"""Plays the ABC tunes in tunes/ into loops.

A tune is made of eight-bar strains, played in the order of its first P: line. All keep to the white notes, on which
every Greek mode lies. In the drum's voice F,, is the great drum, E and D are the hand drum open and stopped, and ^F,
is the rattle.
"""

import re
import subprocess
from fractions import Fraction
from functools import partial
from pathlib import Path
from tempfile import TemporaryDirectory

import numpy as np

from jobs import Job

from . import audition
from .samples import RATE, levelled, looped, write_wav

TUNES = Path(__file__).parent / 'tunes'
SOUND_FONT = '/usr/share/sounds/sf3/MuseScore_General_Lite.sf3'
SYNTH_SETTINGS = {'chorus.active': 0, 'reverb.room-size': .72, 'reverb.damp': .4, 'reverb.width': .9,
                  'reverb.level': .7, 'dynamic-sample-loading': 1}
BARS_PER_STRAIN = 8
DECIBELS = -19
LOUDNESS_WINDOW = 3


def field(abc, letter):
    return re.search(rf'^{letter}:(\S+)', abc, re.MULTILINE)[1]


def bars(abc):
    return len(field(abc, 'P')) * BARS_PER_STRAIN


def duration(abc):
    beat, beats_per_minute = map(Fraction, field(abc, 'Q').split('='))
    return float(bars(abc) * Fraction(field(abc, 'M')) / beat * 60 / beats_per_minute)


def perform(tune):
    """Stereo samples, with the last notes ringing on past the end."""
    with TemporaryDirectory() as folder:
        midi, raw = Path(folder, 'tune.mid'), Path(folder, 'tune.raw')
        report = subprocess.run(['abc2midi', tune, '-o', midi], capture_output=True, text=True, check=True).stdout
        # abc2midi succeeds even on a bar of the wrong length, which would put the loop out of step.
        if re.search('Error|Warning', report):
            raise ValueError(f'{tune.name}: {report}')
        settings = [f'-osynth.{name}={value}' for name, value in SYNTH_SETTINGS.items()]
        subprocess.run(['fluidsynth', '-niq', *settings, f'-r{RATE}', '-Traw', '-Ofloat', '-F', raw, SOUND_FONT, midi],
                       stdout=subprocess.DEVNULL, check=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2)


def make(tune, path):
    abc = tune.read_text()
    loop = looped(perform(tune), duration(abc))
    audition.approve(audition.piece_faults(loop, bars(abc)))
    write_wav(path, levelled(loop, DECIBELS, LOUDNESS_WINDOW))


def jobs():
    for tune in sorted(TUNES.glob('*.abc')):
        yield Job([f'Music/{tune.stem}.wav'], partial(make, tune))
