"""Buttons and panels, the music and the jingles of the endings."""

import score
from catalogue import LOUD, MUSIC, NORMAL, QUIET_MUSIC, SOFT, clip
from props import *


@clip("MenuSelectMajor")
def select_major():
    return room(mix(thump(150, 0.025) * 0.6, ring(523, MALLET, 0.08), (0.07, ring(784, MALLET, 0.13))), 0.3, 0.15)


@clip("MenuSelectMinor", level=SOFT)
def select_minor():
    return mix(click(2200) * 0.4, ring(698, MALLET, 0.04))


@clip("MenuBack", level=SOFT)
def back():
    return mix(ring(587, MALLET, 0.04), (0.06, ring(392, MALLET, 0.07)))


@clip("PanelSlide", level=SOFT)
def panel_slide():
    return mix(whoosh(0.3, 700, 1500, 2600), (0.25, wood(420, 0.015) * 0.4))


@clip("RadioStatic", level=SOFT)
def radio_static():
    return tuning(1.1)


def play_tune(title, level, seconds=None):
    clip(title, level=level, loops=seconds is not None)(lambda: score.stereo(title, seconds))


# A piece is cut at its last bar line, so that it keeps time when it comes round again.
play_tune("MusicMenu", MUSIC, seconds=64)
play_tune("MusicRun", MUSIC, seconds=66)
play_tune("MusicShelter", QUIET_MUSIC, seconds=80)

for ending in ("Death", "Absence", "Army", "People", "Doc", "Agents", "Cat", "Raiders"):
    play_tune(f"Jingle{ending}", LOUD)

for sting in ("IntroSting", "GoodNews", "BadNews", "Mystery"):
    play_tune(sting, NORMAL)
