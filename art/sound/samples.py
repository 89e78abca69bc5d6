"""Sound as arrays of samples: time, envelopes, filters, mixing and WAV files. Times are seconds, pitches hertz."""

import wave

import numpy as np

RATE = 44100
PEAK_LIMIT = .84


def count(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of every sample."""
    return np.arange(count(seconds)) / RATE


def contour(seconds, *values):
    """Passes through the values at even steps."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def faded(sound, rise, fall):
    """Starts and ends in silence."""
    time = np.arange(len(sound)) / RATE
    return sound * np.sin(np.pi / 2 * np.minimum(1, np.minimum(time / rise, time[::-1] / fall))) ** 2


def phase(pitches):
    """The phase of an oscillator that follows a pitch given for every sample."""
    return 2 * np.pi * np.cumsum(pitches) / RATE


def quick_length(length):
    """The next length that the Fourier transform is quick at."""
    return 1 << length.bit_length()


def filtered(sound, response):
    """Applies a gain that is a function of frequency. The filter wraps round, so a loop stays a loop."""
    frequencies = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(sound) * response(frequencies), len(sound))


def band(sound, low, high):
    return filtered(sound, lambda frequency: ((1 + (low / frequency) ** 4) * (1 + (frequency / high) ** 4)) ** -.5)


def noise(rng, seconds, low, high):
    """A band of noise of unit deviation, which loops."""
    sound = band(rng.normal(size=count(seconds)), low, high)
    return sound / sound.std()


def layered(*entries):
    """Mixes entries of (start, gain, sound)."""
    total = np.zeros(max(count(start) + len(sound) for start, _, sound in entries))
    for start, gain, sound in entries:
        total[count(start):count(start) + len(sound)] += gain * sound
    return total


def series(gap, sounds):
    return layered(*((i * gap, 1, sound) for i, sound in enumerate(sounds)))


def reverberant(sound, seconds, wetness=.3):
    """As heard in a stone court whose echo dies in `seconds`."""
    echo = noise(np.random.default_rng(0), seconds, 200, 3800) * np.exp(-6.9 * clock(seconds) / seconds)
    echo = faded(echo, .02, .02)
    length = len(sound) + len(echo)
    padded = quick_length(length)
    wet = np.fft.irfft(np.fft.rfft(sound, padded) * np.fft.rfft(echo, padded))[:length]
    return layered((0, 1, sound), (0, wetness * np.linalg.norm(sound) / np.linalg.norm(wet), wet))


def looped(sound, seconds):
    """Cuts to length and lets what rings past the end sound over the beginning, so that the seam is not heard."""
    loop = np.zeros((count(seconds), *sound.shape[1:]))
    for start in range(0, len(sound), len(loop)):
        lap = sound[start:start + len(loop)]
        loop[:len(lap)] += lap
    return loop


def loudness(sound, seconds):
    """The RMS of the loudest stretch of that length, without the bass that the ear makes little of."""
    mono = sound if sound.ndim == 1 else sound.mean(axis=1)
    window = count(seconds)
    padded = np.pad(mono, (window, quick_length(len(mono) + window) - len(mono) - window))
    energy = np.cumsum(band(padded, 100, RATE) ** 2)
    return np.sqrt((energy[window:] - energy[:-window]).max() / window)


def levelled(sound, decibels, seconds):
    """Brings `loudness` to that level, or as near as the peaks allow."""
    return sound * min(10 ** (decibels / 20) / loudness(sound, seconds), PEAK_LIMIT / np.abs(sound).max())


def write_wav(path, sound):
    # Past full scale the samples would wrap round to the other extreme, which is heard as a crack.
    if (peak := np.abs(sound).max()) > 1:
        raise ValueError(f'it would clip, peaking at {peak:.2f}')
    with wave.open(str(path), 'wb') as file:
        file.setnchannels(1 if sound.ndim == 1 else sound.shape[1])
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(np.round(sound * np.iinfo(np.int16).max).astype('<i2').tobytes())
