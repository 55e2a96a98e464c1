"""Measures finished clips, as decoded from their files."""

import numpy as np
from scipy import ndimage, signal

from synth import RATE, samples

MOMENT = 0.1  # seconds over which the ear sums up a short sound
HIGHEST_PEAK = -0.5  # decibels
LEVEL_TOLERANCE = 1.5  # decibels
INAUDIBLE_STEP = 0.004  # of full scale


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def loudness(sound):
    """The level of the loudest moment, leaving out the deep bass that small speakers drop."""
    heard = signal.sosfilt(signal.butter(2, 100, "highpass", fs=RATE, output="sos"), sound, axis=0)
    power = (heard.reshape(len(heard), -1) ** 2).mean(axis=1)
    return decibels(np.sqrt(ndimage.uniform_filter1d(power, samples(MOMENT), mode="constant").max()))


def peak(sound):
    return decibels(np.abs(sound).max())


def seam(sound):
    """The step from the last sample to the first, and the largest step that the sound takes by itself close by."""
    near = samples(0.02)
    own = max(np.abs(np.diff(part, axis=0)).max() for part in (sound[:near], sound[-near:]))
    return np.abs(sound[0] - sound[-1]).max(), own


def faults(clip, sound):
    if peak(sound) > HIGHEST_PEAK:
        yield "it clips"
    if abs(loudness(sound) - clip.level) > LEVEL_TOLERANCE:
        yield f"it misses its level of {clip.level} dB"
    step, own = seam(sound)
    if clip.loops and step > max(own, INAUDIBLE_STEP):
        yield "it clicks at the seam"
    if not clip.loops and np.abs(sound[-1]).max() > INAUDIBLE_STEP:
        yield "it is cut off"
