"""The prop table: materials, gestures and voices that several recipes share. Makes no clip itself."""

from synth import *

# The modes of a body, as ratios to its lowest.
WOOD = (1, 1.6, 2.4, 3.7, 5.3)
METAL = (1, 1.48, 2.13, 2.81, 3.96, 5.2, 6.77, 8.9)
GLASS = (1, 2.32, 4.25)
BELL = (1, 2.0, 2.76, 4.07, 5.4)
MALLET = (1, 4.0, 9.9)

# The first three resonances of the mouth, for a man's voice.
VOWELS = {"a": (730, 1100, 2450), "e": (530, 1840, 2480), "i": (290, 2250, 3000), "o": (500, 850, 2400),
          "u": (320, 780, 2250), "@": (620, 1200, 2400), "m": (250, 1100, 2300)}


def burst(low, high, fall):
    return decay(band(noise(fall * 7), low, high), fall)


def click(pitch=3000):
    return unit(mix(burst(pitch / 2, pitch * 2, 0.003), ring(pitch, WOOD, 0.008) * 0.7))


def thump(pitch=110, fall=0.06):
    return unit(mix(decay(tone(fall * 7, [pitch * 1.5] + [pitch] * 8, (1, 0.4, 0.2)), fall),
                    burst(120, 900, fall / 2) * 0.6))


def wood(pitch, fall=0.04):
    return unit(mix(ring(pitch * between(0.97, 1.03), WOOD, fall), burst(500, 4000, 0.006) * 0.6))


def metal(pitch, fall=0.2):
    return unit(mix(ring(pitch, METAL, fall), burst(1500, 8000, 0.005) * 0.5))


def shard(low=2200, high=6000):
    return ring(between(low, high), GLASS, between(0.015, 0.07))


def bubble(pitch):
    return decay(tone(0.12, [pitch, pitch * 2.4]), 0.022)


def whoosh(seconds, *centres):
    return shape(resonate(noise(seconds), (centres, 450, 1)), 0, 0.35, 1, 0.3, 0)


def rustle(seconds, low=1500, high=7000):
    crinkles = wander(seconds, 110, 0.2, 1) ** 3
    return unit(shape(band(noise(seconds), low, high) * crinkles, 0, 1, 0.7, 0.9, 0))


def creak(seconds, slips, pitch):
    """Something that sticks and slips so many times a second, ringing each time."""
    rate = spread(slips, samples(seconds)) * wander(seconds, 25, 0.85, 1.15)
    jerks = np.diff(np.floor(np.cumsum(rate) / RATE), prepend=0)
    return shape(unit(signal.fftconvolve(jerks, ring(pitch, METAL, 0.012))), 0, 1, 0.8, 1, 0)


def rumble(seconds, edge=220):
    return unit(lowpass(noise(seconds), edge) * wander(seconds, 7, 0.4, 1))


def crackle(seconds, per_second):
    return scatter(seconds, round(seconds * per_second), lambda: burst(900, 7000, between(0.001, 0.004)))


def wind(seconds, *centres):
    gusts = resonate(noise(seconds), (centres, 70, 1), (np.multiply(centres, 1.9), 90, 0.4), (300, 600, 0.15))
    return shape(gusts, 0, 0.8, 0.6, 1, 0.5, 0)


def splash(seconds):
    return unit(mix(decay(band(noise(seconds), 700, 6000), seconds / 4) * 0.7,
                    scatter(seconds, round(seconds * 40), lambda: bubble(between(400, 1400)), 1.5)))


def voice(seconds, pitch, vowels, size=1.0, breath=0.08):
    """A voice gliding through the vowels. A smaller throat has a smaller size: 1 is a man's, 0.85 a woman's."""
    pitch = spread(pitch, samples(seconds)) * wander(seconds, 45, 0.985, 1.015)
    throat = buzz(seconds, pitch, 36) * (1 - breath) + lowpass(noise(seconds), 2500) * breath * 2
    mouth = np.array([VOWELS[vowel] for vowel in vowels]) / size
    sound = resonate(throat, (mouth[:, 0], 110, 1), (mouth[:, 1], 130, 0.9), (mouth[:, 2], 170, 0.6), (0, 300, 0.15))
    return fade(sound, min(0.02, seconds / 6), seconds / 3)


def chatter(seconds, pitch, size=1.0, pace=1.0):
    """Wordless speech: phrases that start high and fall, with a breath between them."""
    layers, time = [], 0.0
    while time < seconds - 0.4:
        for height in np.linspace(1.2, 0.85, one_of((4, 5, 7, 8))):
            length = between(0.1, 0.22) / pace
            start = pitch * height * between(0.92, 1.1)
            vowels = one_of("mu@e") + one_of("aeio@") * 2 + one_of("aimu")
            layers.append((time + 0.03, voice(length, [start, start * between(0.88, 1.05)], vowels, size)))
            layers.append((time, burst(2000, 6000, 0.012) * one_of((0, 0, 0.3))))
            time += length + 0.01
        time += between(0.22, 0.4)
    return fade(mix(np.zeros(samples(seconds)), *layers)[:samples(seconds)], 0.005, 0.15)


def wireless(sound, hiss=0.07):
    """The sound as it comes out of a small valve radio."""
    seconds = len(sound) / RATE
    air = mix(band(noise(seconds), 500, 5000) * hiss, crackle(seconds, 7) * hiss * 2)
    programme = drive(band(sound, 380, 3000), 1.6) * wander(seconds, 2, 0.75, 1)
    return fade(mix(programme, air), 0.03, 0.15)


def tuning(seconds):
    """The hiss and whistles between two stations."""
    whistle = tone(seconds, wander(seconds, 4, 400, 2400)) * wander(seconds, 7, 0, 1) ** 2
    hiss = band(noise(seconds), 500, 4500) * wander(seconds, 16, 0.35, 1)
    return fade(unit(mix(hiss, whistle * 0.2, crackle(seconds, 25) * 0.5)), 0.02, 0.12)


def beep(seconds, pitch):
    return fade(tone(seconds, pitch, (1, 0.1, 0.15)), 0.005, 0.01)


def telephone_bell(seconds, pitch):
    return unit(at(np.arange(0, seconds, 0.05), lambda: ring(pitch * one_of((1, 1.19)), BELL, 0.12)))
