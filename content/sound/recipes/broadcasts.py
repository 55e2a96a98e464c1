"""What is on the radio. Each broadcast fades into its own hiss at both ends, so that it can be looped."""

import score
from catalogue import SOFT, clip
from props import *


def warning():
    alarm = beep(0.9, 740) + beep(0.9, 932)
    return mix(alarm * 0.3, (1.2, chatter(6, 112)))


def dance_band():
    return score.mono("DanceBand", 8)


def counting_lady():
    chimes = mix(*[(n * 0.3, ring(pitch, MALLET, 0.2)) for n, pitch in enumerate((880, 622, 740, 554))])
    numbers = at(np.arange(0, 5, 0.85), lambda: voice(0.42, [235, 240, 205], one_of(("uam", "iiu", "oo@", "eim")), 0.85))
    return mix(chimes * 0.7, (1.8, numbers))


def interview():
    return mix(score.mono("Newsreel", 3), (2.6, chatter(2.4, 125)), (5.2, chatter(2.4, 220, 0.85, 1.2)))


def waltz():
    return score.mono("RadioWaltz", 8.5)


@clip("Broadcast", [warning, dance_band, counting_lady, interview, waltz], level=SOFT, loops=True)
def broadcast(programme):
    return wireless(mix(tuning(0.5) * 0.5, (0.4, programme())))


@clip("RadioTuning")
def radio_tuning():
    return mix(click(1500), tuning(1.2), (1, wireless(chatter(0.9, 130)) * 0.6), (1.7, tuning(0.9)),
               (2.5, wireless(chatter(1.8, 112)) * 0.7))


@clip("RadioMorse", level=SOFT)
def radio_morse():
    dot, time, beeps = 0.07, 0.2, []
    for sign in "- . .-  - .. -- .":  # "tea time"
        length = {".": dot, "-": 3 * dot, " ": dot}[sign]
        if sign != " ":
            beeps.append((time, beep(length, 720)))
        time += length + dot
    return wireless(mix(*beeps), hiss=0.2)
