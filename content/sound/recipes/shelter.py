"""The shelter itself: the fan, the lamp, the door, the journal, and what the supplies say when they are tapped."""

import score
from catalogue import AMBIENT, SOFT, clip
from props import *


@clip("BackgroundNoise", level=AMBIENT, loops=True)
def fan():
    # Whole cycles of the hum and of the blades fit both the loop and its overlap.
    air = flutter(band(noise(9), 150, 1300), 11, 0.4)
    bearing = flutter(band(noise(9), 2200, 3000), 2)
    motor = tone(8, 100, (1, 0.6, 0.25, 0.2))
    return seamless(air + bearing * 0.04, 1) + motor * 0.12


@clip("Lamp", [3, 5, 8], level=SOFT)
def lamp(sputters):
    seconds = 0.15 + sputters * 0.04
    arc = highpass(drive(buzz(seconds, 100, 50), 4), 400) * wander(seconds, 40, 0, 1) ** 2
    return mix(ring(3400, GLASS, 0.02) * 0.5, fade(arc), crackle(seconds, sputters * 6) * 0.6)


@clip("DiaryPage", [0.26, 0.32, 0.38, 0.45], level=SOFT)
def page(seconds):
    return mix(rustle(seconds) * 0.7, whoosh(seconds, 1200, 3000, 1500) * 0.4, (seconds * 0.85, burst(250, 2500, 0.014)))


@clip("DiaryConfirm", level=SOFT)
def pencil_tick():
    def stroke(seconds, *centres):
        return fade(resonate(noise(seconds), (centres, 900, 1)) * wander(seconds, 300, 0.4, 1), 0.008, seconds / 2)
    return mix(wood(700, 0.01) * 0.6, stroke(0.07, 2600, 2000), (0.09, stroke(0.16, 2400, 4800)))


def door_wheel():
    return at(np.arange(0, 0.6, 0.085), lambda: metal(between(620, 680), 0.02) * 0.35)


@clip("BunkerDoorOpen")
def door_open():
    return room(mix(door_wheel(), (0.7, metal(190, 0.12)), (0.8, burst(1500, 6000, 0.18) * 0.25),
                    (1, creak(1.3, [25, 70, 120, 90], 430) * 0.6)), 0.9, 0.35)


@clip("BunkerDoorClose")
def door_close():
    return room(mix(creak(0.8, [110, 70, 35], 430) * 0.45, (0.8, thump(62, 0.14)), (0.8, metal(115, 0.3)),
                    (1.4, door_wheel()), (2.05, metal(260, 0.07) * 0.6)), 0.9, 0.35)


# Like the watch's tick, the buzz is played late, by a second.
@clip("FlyBuzz", level=SOFT, silence=1)
def fly():
    wings = buzz(4, wander(4, 7, 175, 245) * wander(4, 40, 0.98, 1.02), 30)
    return fade(band(wings, 350, 3800) * wander(4, 3, 0.4, 1), 0.4, 0.7)


@clip("FlySwat")
def swat():
    return room(mix(whoosh(0.1, 1000, 3000) * 0.4, (0.08, burst(600, 5000, 0.02)), (0.08, thump(190, 0.025))), 0.3)


@clip("Fallout", [(350, 520, 430, 600, 380), (600, 420, 700, 480), (280, 340, 560, 300)], level=SOFT)
def fallout(gusts):
    counter = scatter(3.5, 55, lambda: click(2800))
    return mix(wind(4, *gusts), (0.2, counter * 0.8))


@clip("EndDay", [(659, 523, 440), (587, 494, 330), (523, 494, 440)], level=SOFT)
def end_day(notes):
    lullaby = [(0.35 + n * 0.38, ring(pitch, MALLET, 0.35) * 0.6) for n, pitch in enumerate(notes)]
    return room(mix(thump(170, 0.025), burst(300, 2500, 0.02) * 0.6, *lullaby), 1.2, 0.35)


@clip("Sick", [(120, 1.0, 3), (230, 0.85, 2), (300, 0.75, 4)])
def cough(patient):
    pitch, size, count = patient

    def hack():
        return mix(decay(voice(0.3, [pitch * 1.3, pitch * 0.8], "@@u", size, breath=0.75), 0.08),
                   burst(300, 3000, 0.02) * 0.5)
    return room(mix(*[(n * between(0.26, 0.29), hack() * 0.85**n) for n in range(count)]), 0.4, 0.2)


@clip("Harmonica", ["HarmonicaPorch", "HarmonicaTrain", "HarmonicaBlue"])
def harmonica(tune):
    return score.mono(tune)


TAPS = {
    "TapSupply": lambda: mix(wood(310), (0.08, wood(390, 0.025) * 0.5)),
    "TapCan": lambda: mix(metal(560, 0.05), thump(210, 0.02) * 0.6, (0.1, metal(590, 0.03) * 0.4)),
    "TapWater": lambda: mix(ring(1150, GLASS, 0.05) * 0.5, scatter(0.35, 9, lambda: bubble(between(300, 650)))),
    "TapAxe": lambda: mix(wood(240), metal(1500, 0.18) * 0.6),
    "TapRifle": lambda: mix(metal(900, 0.015), (0.03, whoosh(0.14, 2000, 3500) * 0.4), (0.2, metal(650, 0.025))),
    "TapAmmo": lambda: scatter(0.3, 10, lambda: shard(2400, 4200), 1.4),
    "TapCheckers": lambda: at((0, 0.15, 0.3), lambda: wood(between(900, 1200), 0.018)),
    "TapCards": lambda: at(np.linspace(0, 1, 24) ** 0.75 * 0.45, lambda: burst(1200, 6000, 0.005)),
    "TapFirstAid": lambda: mix(metal(430, 0.03), (0.1, scatter(0.25, 22, lambda: click(between(2500, 4000))) * 0.7)),
    "TapGasMask": lambda: mix(whoosh(0.5, 900, 1500), (0.5, click(900) * 0.4), (0.55, whoosh(0.6, 800, 400))),
    "TapMap": lambda: mix(rustle(0.25, 800, 5000), (0.22, rustle(0.3, 1500, 7000))),
    "TapHandbook": lambda: mix(flutter(rustle(0.35), 26), (0.36, thump(180, 0.02) * 0.7)),
    "TapSpray": lambda: mix(at((0, 0.1), lambda: metal(1700, 0.015)), (0.25, fade(band(noise(0.4), 4000, 9000)) * 0.6)),
    "TapTorch": lambda: mix(click(1700), wood(600, 0.012), (0.13, click(2300)), (0.13, wood(800, 0.012))),
    "TapPadlock": lambda: mix(scatter(0.15, 4, lambda: metal(between(1500, 2400), 0.02)) * 0.5, (0.2, metal(950, 0.04))),
    "TapSuitcase": lambda: mix(thump(140, 0.04), at((0.14, 0.24), lambda: metal(1300, 0.012) * 0.7)),
    "TapCloth": lambda: mix(fade(rustle(0.3, 300, 2200), fall=0.1), thump(160, 0.02) * 0.4),
}
for name, recipe in TAPS.items():
    clip(name, level=SOFT)(recipe)
