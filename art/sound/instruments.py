"""Synthesised things that sound: strings, winds, skins, metal, wood and voices. Each peaks at about 1."""

import numpy as np

from .samples import RATE, band, clock, contour, faded, filtered, layered, noise, phase

SEMITONES_FROM_A = dict(C=-9, D=-7, E=-5, F=-4, G=-2, A=0, B=2)
VOWEL_FORMANTS = dict(a=(780, 1200, 2600), e=(520, 1800, 2550), o=(480, 850, 2500))


def pitch(note):
    """Of a note written like 'D4'."""
    return 440 * 2 ** (SEMITONES_FROM_A[note[0]] / 12 + int(note[1]) - 4)


def unit(sound):
    return sound / np.abs(sound).max()


def struck(modes, attack=.001):
    """Anything that rings when hit; a mode is (pitch, strength, seconds to fall by 1/e)."""
    seconds = 6 * max(life for _, _, life in modes)
    time = clock(seconds)
    sound = sum(strength * np.sin(2 * np.pi * frequency * time) * np.exp(-time / life)
                for frequency, strength, life in modes if frequency < RATE / 2)
    return unit(faded(sound, attack, seconds / 4))


def lyre(note, life=.35):
    """A gut string plucked a fifth of the way along."""
    return struck([(pitch(note) * n * (1 + 1e-4 * n * n), np.sin(n * np.pi / 5.2) / n ** 1.4, life / n ** .7)
                   for n in range(1, 15)], attack=.003)


def wood(frequency, life=.02):
    return struck([(frequency, 1, life), (frequency * 2.57, .45, life * .5), (frequency * 4.3, .18, life * .3)])


def bronze(frequency, life):
    """A bowl, a blade or a coin, by its size. Modes in close pairs beat like real metal."""
    ratios = (1, 1.006, 1.59, 2.14, 2.31, 2.66, 3.51, 4.07)
    return struck([(frequency * ratio, ratio ** -1.1, life / ratio ** .6) for ratio in ratios])


def burst(rng, life, low, high):
    """The noise of an impact."""
    return unit(faded(noise(rng, 6 * life, low, high) * np.exp(-clock(6 * life) / life), .001, life))


def drum(rng, frequency, life=.12):
    """A skin, whose pitch sags as it slackens."""
    time = clock(6 * life)
    angle = phase(frequency * (1 + .5 * np.exp(-time / .02)))
    skin = sum(np.sin(angle * ratio) * np.exp(-time * ratio / life) / ratio for ratio in (1, 1.59, 2.14, 2.65, 3.6))
    return unit(layered((0, 1, faded(skin, .002, life)), (0, .5, burst(rng, .015, 200, 1800))))


def stone(rng, frequency):
    return unit(layered((0, 1, burst(rng, .018, frequency, frequency * 5)), (0, .7, wood(frequency, .014))))


def clash(rng):
    """Blade on blade."""
    return unit(layered((0, 1, bronze(rng.uniform(1300, 2400), .11)), (0, .8, burst(rng, .02, 1800, 7000))))


def blown(note, seconds, scoop):
    """The phase of a wind note that rises into tune and then wavers."""
    time = clock(seconds)
    waver = .005 * np.sin(2 * np.pi * 5.2 * time) * np.minimum(1, time / .5)
    return phase(pitch(note) * (1 - scoop * np.exp(-time / .04) + waver))


def pipe(rng, note, seconds):
    angle = blown(note, seconds, .015)
    breath = .05 * noise(rng, seconds, pitch(note), pitch(note) * 4)
    return unit(faded(np.sin(angle) + .16 * np.sin(2 * angle) + .2 * np.sin(3 * angle) + breath, .04, seconds / 2))


def horn(note, seconds):
    """The war trumpet: it brightens as it grows loud."""
    angle = blown(note, seconds, .05)
    force = faded(contour(seconds, .95, .85, 1, .9), .06, seconds / 3)
    return unit(sum(np.sin(n * angle) * force ** (1 + n / 3) / n ** .7 * np.exp(-n / 6) for n in range(1, 18)))


def shout(rng, seconds, vowel):
    melody = rng.uniform(130, 330) * contour(seconds, .8, 1.08, 1.12, 1.05, 1, .78)
    angle = phase(melody * (1 + .015 * noise(rng, seconds, 3, 25)))
    throat = angle / np.pi % 2 - 1 + .2 * rng.normal(size=len(angle))
    formants = np.array(VOWEL_FORMANTS[vowel]) * rng.uniform(.88, 1.15)
    mouth = filtered(throat, lambda frequency: sum(1 / (1 + ((frequency - peak) / 110) ** 2) for peak in formants))
    return unit(faded(mouth, seconds / 6, seconds / 2))


def crowd(rng, seconds, vowels, voices=48):
    """Many shouts, which begin raggedly and end within `seconds`."""
    shouts = [(rng.uniform(0, .35) * seconds, rng.uniform(.4, 1),
               shout(rng, rng.choice((.3, .5, .65)) * seconds, rng.choice(list(vowels)))) for _ in range(voices)]
    return unit(band(layered(*shouts), 150, 3500))


def whoosh(rng, seconds, *centres):
    """Rushing air whose colour passes through the given frequencies."""
    position = contour(seconds, *range(len(centres)))
    air = sum(noise(rng, seconds, centre * .7, centre * 1.4) * np.maximum(0, 1 - abs(position - i))
              for i, centre in enumerate(centres))
    return unit(faded(air, seconds * .4, seconds * .6))


def scattered(rng, times, seconds, make):
    """`make()` that many times, at random moments and strengths."""
    return layered(*((rng.uniform(0, seconds), rng.uniform(.3, 1), make()) for _ in range(times)))
