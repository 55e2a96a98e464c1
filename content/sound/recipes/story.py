"""What is heard in the dark between two days, when something happens to the family."""

import score
from catalogue import LOUD, SOFT, clip
from props import *


def below_ground(sound):
    return room(sound, 0.7, 0.3)


@clip("Knock")
def knock():
    return below_ground(at((0, 0.24, 0.48), lambda: mix(wood(190, 0.045), metal(150, 0.07) * 0.35)))


@clip("KnockHard", level=LOUD)
def pounding():
    return below_ground(at((0, 0.33, 0.66, 1.3, 1.6), lambda: mix(thump(80, 0.08), metal(between(118, 126), 0.16))))


@clip("Gunshot", level=LOUD)
def gunshot():
    report = drive(mix(burst(300, 9000, 0.025), thump(85, 0.07), burst(100, 1500, 0.12) * 0.6), 4)
    return room(mix(report, at((0.9, 1.04, 1.13), lambda: shard(3600, 3900) * 0.08)), 1.3, 0.45)


@clip("DogBark")
def bark():
    def woof():
        return decay(drive(voice(0.2, np.array([260, 470, 380, 230]) * between(0.95, 1.05), "uaau", 0.95, 0.35), 3), 0.12)
    return below_ground(at((0, 0.3, 0.95), woof))


@clip("DogWhine", level=SOFT)
def whine():
    def whimper(seconds, *pitch):
        return shape(tone(seconds, spread(pitch, samples(seconds)) * wander(seconds, 25, 0.98, 1.02), (1, 0.3, 0.1)), 0, 1, 0.7, 0)
    return below_ground(mix(whimper(0.25, 900, 1250, 1050), (0.35, whimper(0.25, 950, 1300, 1050)),
                            (0.75, whimper(0.8, 1000, 1350, 1150, 900, 720))))


@clip("CatMeow")
def meow():
    return below_ground(shape(voice(0.85, [520, 720, 760, 690, 560, 450], "mieaaou", 0.6, 0.03), 0.3, 1, 1, 0.6))


@clip("CatPurr", level=SOFT)
def purr():
    def breath(seconds, rate):
        return shape(flutter(flutter(band(noise(seconds), 90, 520), rate), rate), 0, 1, 1, 0.8, 0)
    return at((0, 1.7), lambda: mix(breath(0.95, 24), (0.95, breath(0.7, 28) * 0.6)))


@clip("CatHiss")
def hiss():
    spit = resonate(noise(0.9), ([2600, 3300, 3000], 600, 1), (5500, 1200, 0.6))
    return mix(burst(500, 4000, 0.015), shape(spit, 0.4, 1, 0.8, 0.5, 0))


@clip("Rocket", level=LOUD)
def rocket():
    countdown = mix(at((0, 0.5, 1), lambda: beep(0.1, 880)), (1.5, beep(0.35, 1320)))
    roar = mix(rumble(5), resonate(noise(5), ([200, 500, 900, 1500, 2000], 600, 1)) * 0.6, crackle(4.9, 60) * 0.25)
    return mix(countdown * 0.15, (1.5, shape(drive(roar, 2), 0, 1, 1, 0.7, 0.3, 0.1, 0)))


@clip("Party")
def party():
    guests = mix(chatter(4, 130), chatter(4, 240, 0.85), chatter(4, 310, 0.75, 1.3))
    return mix(bubble(330), (0.2, score.mono("Party")), (0.3, below_ground(guests) * 0.1),
               at((1.3, 2.9), lambda: ring(2300, GLASS, 0.15) * 0.2))


@clip("Crowd")
def crowd():
    people = [chatter(3.5, pitch, 1 if pitch < 170 else 0.85) for pitch in (100, 118, 140, 200, 235, 270)]
    return below_ground(fade(lowpass(mix(*people), 1800), 0.5, 1))


@clip("Footsteps")
def footsteps():
    def step():
        return mix(thump(between(100, 125), 0.03), (0.05, rustle(0.12, 700, 3500) * 0.3))
    return below_ground(shape(at(np.arange(0, 3, 0.5), step), 0.3, 0.7, 1, 1))


@clip("Scratching", level=SOFT)
def scratching():
    return below_ground(at((0, 0.2, 0.4, 1, 1.18, 1.36, 1.54), lambda: flutter(whoosh(0.17, 1500, 3200), 85, 0.8)))


@clip("Rats", level=SOFT)
def rats():
    squeaks = scatter(1.8, 9, lambda: shape(tone(0.08, [between(2800, 3400), 4300, 3500], (1, 0.2)), 0, 1, 0))
    return below_ground(mix(squeaks, scatter(2, 60, lambda: click(1500)) * 0.35))


@clip("Insects", level=SOFT)
def insects():
    chirps = at((0.3, 1, 1.9), lambda: fade(flutter(tone(0.3, between(3600, 4200)), 38)))
    return mix(scatter(2.5, 220, lambda: click(between(2500, 5500))), chirps * 0.2)


@clip("Drip", level=SOFT)
def drip():
    return room(at((0, 0.7, 1.25, 2.1), lambda: bubble(between(750, 1100))), 1.2, 0.5)


@clip("Flood")
def flood():
    gush = mix(band(noise(3), 400, 4000) * 0.6, scatter(2.9, 200, lambda: bubble(between(250, 1200))))
    return below_ground(mix(metal(310, 0.1), shape(gush, 0, 1, 1, 0.7, 0)))


@clip("Quake", level=LOUD)
def quake():
    shelves = scatter(3, 70, lambda: metal(between(400, 1400), 0.02))
    return shape(mix(drive(rumble(4, 170), 2), (0.5, shelves * 0.15)), 0, 1, 0.8, 1, 0.4, 0)


@clip("Storm")
def storm():
    thunder = mix(burst(300, 4000, 0.12) * 0.5, shape(rumble(3.5, 320), 1, 0.6, 0.8, 0.3, 0.1, 0))
    return mix(wind(5, 400, 700, 500, 800, 450) * 0.4, fade(band(noise(5), 2500, 8000), 1, 2) * 0.1, (0.9, thunder))


@clip("Fire")
def fire():
    return mix(whoosh(0.6, 200, 900, 400), fade(mix(rumble(3.2, 450) * 0.6, crackle(3.2, 28)), 0.4, 1))


@clip("Sparks")
def sparks():
    def arc():
        return fade(highpass(drive(buzz(0.22, 120, 60) + noise(0.22), 6), 600) * wander(0.22, 70, 0, 1))
    return below_ground(mix(at((0, 0.35, 0.55), arc), crackle(1.1, 30), (0.85, decay(buzz(0.9, [240, 90, 40]), 0.25))))


@clip("Fight")
def fight():
    blows = at((0, 0.4, 0.65, 1.3), lambda: mix(whoosh(0.12, 800, 2000) * 0.4, (0.1, thump(between(90, 140), 0.05)),
                                                (0.1, burst(700, 3500, 0.02))))
    grunts = at((0.16, 0.82), lambda: voice(0.17, [between(150, 180), 105], "@ou", breath=0.3) * 0.5)
    return below_ground(mix(blows, grunts, (1.75, metal(390, 0.3))))


@clip("Chop")
def chop():
    return below_ground(at((0, 0.8, 1.6), lambda: mix(whoosh(0.18, 600, 1800) * 0.3, (0.16, wood(230, 0.05)),
                                                      (0.16, crackle(0.08, 150) * 0.6))))


@clip("Repair")
def repair():
    saw = at((0, 0.5), lambda: mix(flutter(whoosh(0.25, 1400, 2200), 70), (0.25, flutter(whoosh(0.25, 1900, 1100), 55))))
    hammer = at((0, 0.28, 0.56), lambda: mix(wood(260), metal(1900, 0.04) * 0.6))
    return below_ground(mix(saw * 0.7, (1.2, hammer)))


@clip("Truck")
def truck():
    engine = lowpass(buzz(4.5, [46, 52, 50, 40, 30, 27, 27], 40) + flutter(noise(4.5), 14) * 0.8, 600)
    horn = at((0, 0.35), lambda: lowpass(fade(buzz(0.24, 311) + buzz(0.24, 392)), 1800))
    return below_ground(mix(shape(engine, 0, 0.6, 1, 0.9, 0.6, 0), (2.7, horn * 0.7)))


@clip("Aeroplane")
def aeroplane():
    pitch = np.array([104, 104, 102, 92, 80, 77, 76])
    engines = lowpass(buzz(5, pitch) + buzz(5, pitch * 1.025) + noise(5), 900)
    return shape(engines, 0, 0.2, 0.6, 1, 0.5, 0.15, 0)


@clip("Snore", level=SOFT)
def snore():
    def breath():
        return mix(shape(flutter(voice(0.9, [62, 78], "o@", breath=0.4), 29, 0.9), 0, 0.8, 1),
                   (1.05, shape(tone(0.7, [1500, 1000]) * 0.12 + band(noise(0.7), 900, 2500) * 0.25, 0, 1, 0.5, 0)))
    return at((0, 2), breath)


@clip("Giggle")
def giggle():
    return room(mix(*[(n * 0.15, voice(0.11, [pitch * 1.08, pitch], "ei", 0.85, 0.25))
                      for n, pitch in enumerate((330, 380, 420, 400, 370, 340, 400, 470, 520))]), 1.2, 0.4)


@clip("Growl")
def growl():
    throat = flutter(voice(1.8, [55, 78, 84, 70, 48], "uoaaou", 1.35, 0.3), [22, 34, 20], 0.7)
    return below_ground(fade(drive(throat, 3), 0.2, 0.4))


@clip("Eat", level=SOFT)
def eat():
    spoon = at((0, 0.9, 1.05), lambda: metal(between(1250, 1400), 0.04))
    return mix(spoon * 0.6, (0.2, flutter(whoosh(0.5, 1100, 1700, 2800), 32, 0.8)), (1.3, voice(0.5, [120, 150, 105], "mm") * 0.5))


@clip("Drink", level=SOFT)
def drink():
    gulps = at((0.3, 0.62, 0.94), lambda: mix(bubble(between(190, 230)), (0.06, bubble(340) * 0.5)))
    return mix(bubble(600) * 0.6, gulps, (1.3, voice(0.45, [160, 110], "aa", breath=0.8) * 0.4))


@clip("Heartbeat")
def heartbeat():
    return lowpass(at((0, 0.8, 1.7, 2.8), lambda: mix(thump(75, 0.06), (0.22, thump(95, 0.045) * 0.7))), 400)


@clip("Trade")
def trade():
    goods = scatter(0.5, 6, lambda: metal(between(450, 800), 0.035))
    return below_ground(mix(rustle(0.5, 400, 2500) * 0.6, (0.2, goods * 0.6), (0.9, ring(1568, BELL, 0.35))))
