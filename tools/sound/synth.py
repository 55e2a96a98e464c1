"""The building blocks of the sound recipes.

A sound is a NumPy array of samples at RATE. Times are in seconds and frequencies in hertz. Wherever a value may
change over the length of a sound, give a list: its entries are spread evenly and joined by straight lines.
"""

import numpy as np
from scipy import signal

RATE = 44100

_random = np.random.default_rng(0)


def reseed(seed):
    """Each clip gets its own seed, so that editing one recipe changes no other clip."""
    global _random
    _random = np.random.default_rng(seed)


def between(low, high):
    return _random.uniform(low, high)


def one_of(choices):
    return choices[_random.integers(len(choices))]


def samples(seconds):
    return round(seconds * RATE)


def clock(count):
    return np.arange(count) / RATE


def spread(values, count):
    values = np.atleast_1d(values)
    return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(values)), values)


def unit(sound):
    return sound / max(np.abs(sound).max(), 1e-9)


# Sources

def noise(seconds):
    return _random.standard_normal(samples(seconds)) / 3


def wander(seconds, per_second, low, high):
    """A value that drifts at random between low and high."""
    return spread(_random.uniform(low, high, max(2, round(seconds * per_second))), samples(seconds))


def tone(seconds, pitch, harmonics=(1,)):
    pitch = spread(pitch, samples(seconds))
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return unit(sum(level * np.sin(n * phase) * (n * pitch < RATE / 2) for n, level in enumerate(harmonics, 1)))


def buzz(seconds, pitch, harmonics=24):
    return tone(seconds, pitch, [1 / n for n in range(1, harmonics + 1)])


def ring(pitch, ratios, fall):
    """A struck body: one sine for each of its modes, the higher ones weaker and dying sooner."""
    time = clock(samples(fall * 7))
    modes = [np.sin(2 * np.pi * pitch * ratio * time) * np.exp(-time * ratio**0.5 / fall) / ratio**0.6
             for ratio in ratios if pitch * ratio < RATE / 2]
    return unit(sum(modes))


# Filters. Each returns its result at full scale, so that the gains in a recipe mean what they say.

def _filtered(sound, edges, kind):
    return unit(signal.sosfilt(signal.butter(2, edges, kind, fs=RATE, output="sos"), sound, axis=0))


def lowpass(sound, edge):
    return _filtered(sound, edge, "lowpass")


def highpass(sound, edge):
    return _filtered(sound, edge, "highpass")


def band(sound, low, high):
    return _filtered(sound, (low, high), "bandpass")


def resonate(sound, *peaks):
    """Moving resonances, each given as (centre, width, gain)."""
    frequencies, _, spectrum = signal.stft(sound, RATE, nperseg=512, noverlap=384)
    response = sum(gain / (1 + ((frequencies[:, None] - spread(centre, spectrum.shape[1])) / width) ** 4)
                   for centre, width, gain in peaks)
    return unit(signal.istft(spectrum * response, RATE, nperseg=512, noverlap=384)[1][:len(sound)])


def drive(sound, amount):
    return unit(np.tanh(unit(sound) * amount))


def room(sound, seconds=0.5, wet=0.25):
    """Adds the echoes of a hard-walled room, which last the given time."""
    echoes = decay(lowpass(noise(seconds), 3500), seconds / 6)
    tail = signal.fftconvolve(sound, echoes / np.linalg.norm(echoes))
    return mix(sound, (0.015, tail * wet))


# Envelopes

def shape(sound, *levels):
    return sound * spread(levels, len(sound))


def decay(sound, fall):
    return fade(sound * np.exp(-clock(len(sound)) / fall), 0.0005, 0.01)


def fade(sound, rise=0.005, fall=0.02):
    time = clock(len(sound))
    gain = np.clip(time / rise, 0, 1) * np.clip(time[::-1] / fall, 0, 1)
    return (sound.T * gain).T


def flutter(sound, per_second, depth=1.0):
    phase = 2 * np.pi * np.cumsum(spread(per_second, len(sound))) / RATE
    return sound * (1 - depth * (0.5 + 0.5 * np.cos(phase)))


# Arranging

def mix(*layers):
    """Adds sounds together. A layer is a sound, or (start, sound)."""
    placed = [(samples(layer[0]), layer[1]) if isinstance(layer, tuple) else (0, layer) for layer in layers]
    result = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        result[start:start + len(sound)] += sound
    return result


def at(times, make):
    """A freshly made sound at each of the times."""
    return mix(*[(time, make()) for time in times])


def scatter(seconds, count, make, thinning=1.0):
    """Sounds at random times and strengths. With thinning above 1 they grow sparse and faint, like settling debris."""
    places = _random.uniform(0, 1, count) ** thinning
    return unit(mix(*[(place * seconds, make() * between(0.3, 1) * (1 - place * (1 - 1 / thinning)))
                      for place in places]))


def seamless(sound, overlap):
    """Blends a steady sound's end into its start, so that it loops."""
    count = samples(overlap)
    angle = np.linspace(0, np.pi / 2, count)
    result = sound[:-count].copy()
    result[:count] = sound[:count] * np.sin(angle) + sound[-count:] * np.cos(angle)
    return result
