"""The run through the house: the watch, the alarm, the parents, the furniture and what calls out from it."""

import score
from catalogue import LOUD, SOFT, clip
from props import *


# The tick is played half a second late, and its source is freed by the clip's length: the silence covers the delay.
@clip("Tick2", level=SOFT, silence=0.5)
def tick():
    return mix(click(2400), wood(900, 0.018) * 0.8, (0.05, click(3300) * 0.4))


@clip("WatchRing")
def watch_ring():
    return room(telephone_bell(0.9, 1900), 0.3, 0.15)


@clip("Siren", level=LOUD)
def siren():
    wail = np.array([170, 400, 520, 560, 565, 470, 400, 520, 560, 565, 480, 380, 300, 240])
    horns = tone(6.5, wail, (1, 0.6, 0.5, 0.2, 0.15)) + tone(6.5, wail * 1.2, (1, 0.4, 0.3)) * 0.6
    return room(shape(horns, 0, 1, 1, 0.8, 0.9, 0.7, 0.3, 0), 1.4, 0.35)


@clip("Bomb", level=LOUD)
def bomb():
    blast = decay(resonate(noise(5), ([1800, 300, 200, 120, 80, 60], 500, 1)), 0.9)
    debris = scatter(3, 70, lambda: wood(between(200, 900), 0.02), 1.8)
    layers = mix(burst(200, 7000, 0.08), thump(48, 0.5), blast, shape(rumble(6), 0.8, 1, 0.5, 0.2, 0))
    return room(mix(drive(layers, 2.5), (0.7, debris * 0.12)), 1.6, 0.4)


@clip("Nope", level=SOFT)
def nope():
    return lowpass(mix(fade(buzz(0.08, 196)), (0.11, fade(buzz(0.16, 147)))), 1400)


@clip("NopeMale")
def nope_male():
    return mix(voice(0.14, [135, 150], "m@@"), (0.21, voice(0.24, [118, 92], "@@m")))


@clip("NopeFem", [("m@@", "@@", 270), ("mmm", "mm", 300), ("@@", "oou", 320)])
def nope_female(words):
    first, second, pitch = words
    return mix(voice(0.13, [pitch * 0.92, pitch], first, 0.85),
               (0.2, voice(0.24, [pitch * 0.8, pitch * 0.66], second, 0.85)))


@clip("Grab", [392, 440, 523, 587])
def grab(pitch):
    return mix(whoosh(0.12, 900, 2600) * 0.6, (0.06, bubble(pitch)), (0.09, ring(pitch * 2, MALLET, 0.05) * 0.5))


@clip("Drop", [95, 120, 145])
def drop(pitch):
    clatter = scatter(0.35, 6, lambda: metal(between(350, 800), 0.04), 1.5)
    return room(mix(whoosh(0.25, 2200, 1200, 500) * 0.5, (0.2, thump(pitch)), (0.24, clatter * 0.5)), 0.6, 0.35)


@clip("Collision", [130, 165, 205, 250])
def collision(pitch):
    rattle = scatter(0.2, 4, lambda: wood(pitch * between(2, 4), 0.015), 1.5)
    return room(mix(thump(pitch * 0.7, 0.04), wood(pitch), (0.05, rattle * 0.35)), 0.25, 0.15)


@clip("CrashGlass")
def crash_glass():
    return room(mix(burst(2000, 10000, 0.05), thump(200, 0.02) * 0.5, scatter(0.9, 60, shard, 2.5)))


@clip("CrashChina")
def crash_china():
    return room(mix(burst(900, 5000, 0.03), wood(520), scatter(0.7, 28, lambda: shard(1100, 3000), 2.2) * 0.9))


@clip("CrashWood")
def crash_wood():
    splinters = scatter(0.6, 16, lambda: wood(between(180, 700), 0.03), 2)
    return room(mix(crackle(0.12, 200), burst(400, 3500, 0.04), (0.04, thump(100)), (0.08, splinters * 0.8)))


@clip("CrashMetal")
def crash_metal():
    bounces = [(1 - 0.7**n, metal(between(400, 440), 0.12) * 0.75**n) for n in range(9)]
    return room(mix(thump(130, 0.04), metal(270, 0.25), *bounces))


@clip("CrashToilet")
def crash_toilet():
    return mix(crash_china(), thump(95), (0.15, splash(1.5) * 0.8))


@clip("HatchSlam")
def hatch_slam():
    return room(mix(thump(70, 0.12), metal(140, 0.3), (0.16, metal(520, 0.04) * 0.4)), 0.9, 0.35)


@clip("AnnounceTelevision", ["Advertisement", "Newsreel"])
def television(tune):
    return wireless(mix(score.mono(tune, 3.2), (2.3, chatter(2, 150, pace=1.3) * 0.7)), hiss=0.03)


@clip("AnnounceRadio", [115, 210])
def radio_bulletin(pitch):
    pips = at((0, 0.25, 0.5), lambda: beep(0.1, 988) * 0.5)
    return wireless(mix(pips, (0.85, chatter(3, pitch, 1 if pitch < 160 else 0.85, pace=1.2))))


@clip("AnnouncePhone", [1050, 1240])
def telephone(pitch):
    return room(at((0, 0.7, 2.2, 2.9), lambda: telephone_bell(0.42, pitch)), 0.4, 0.2)
