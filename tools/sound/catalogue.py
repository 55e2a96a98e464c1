"""The list of clips, which the recipes add themselves to with the `clip` decorator."""

from dataclasses import dataclass
from functools import partial
from typing import Callable

# Loudness of a clip's loudest moment, in decibels below full scale (see measure.loudness).
LOUD = -13
NORMAL = -17
MUSIC = -20
SOFT = -22
QUIET_MUSIC = -25
AMBIENT = -30


@dataclass
class Clip:
    name: str
    make: Callable
    level: float
    loops: bool
    silence: float


CLIPS = []


def clip(name, variants=None, level=NORMAL, loops=False, silence=0.0):
    """Makes a function the recipe of a clip, which ends with `silence` seconds of nothing.

    With `variants` it is the recipe of name1, name2 and so on, and is called with each variant in turn.
    """
    def add(recipe):
        if variants is None:
            CLIPS.append(Clip(name, recipe, level, loops, silence))
        for number, variant in enumerate(variants or [], 1):
            CLIPS.append(Clip(f"{name}{number}", partial(recipe, variant), level, loops, silence))
        return recipe
    return add
