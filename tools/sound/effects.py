"""The sound effects. The pitched ones keep to B flat, so they agree with the march."""

import random

import numpy as np

import dsp
import midi
from dsp import clock, decay, fade, mix, phase, unit
from midi import Note, hertz, phrase
from studio import play

# Ingredients, each peaking at about 1.


def struck(frequency, ring, partials):
    """A struck object given as (frequency ratio, level) pairs; high partials die first."""
    t = clock(6 * ring)
    return unit(sum(level * np.sin(2 * np.pi * frequency * ratio * t) * decay(t, ring / ratio ** 0.5)
                    for ratio, level in partials if frequency * ratio < 15000))


def wood(frequency, ring):
    return struck(frequency, ring, [(1, 1), (1.58, 0.5), (2.57, 0.35), (4.1, 0.15)])


def metal(frequency, ring):
    return struck(frequency, ring, [(1, 1), (1.47, 0.7), (2.09, 0.6), (2.74, 0.4), (3.93, 0.25)])


def bell(note, ring):
    return struck(hertz(note), ring, [(1, 1), (1.004, 0.3), (2, 0.3), (2.76, 0.25), (5.4, 0.1)])


def burst(low, high, ring, seed):
    """The noise of an impact."""
    return unit(dsp.band(dsp.noise(6 * ring, seed), low, high) * decay(clock(6 * ring), ring))


def blip(first, last, ring):
    """A dying tone that glides between two frequencies: a thump going down, a bubble going up."""
    t = clock(6 * ring)
    angle = phase(last + (first - last) * np.exp(-t / ring))
    return unit((np.sin(angle) + 0.25 * np.sin(2 * angle)) * decay(t, ring, 0.0015))


def tick(frequency, seed):
    """One tooth of a ratchet."""
    return unit(mix((0, 1, wood(frequency, 0.009)), (0, 0.6, burst(1500, 6000, 0.003, seed))))


def coin_shower(count, seconds, seed):
    """Loose coins landing, ever sparser and softer."""
    chance, layers = random.Random(seed), []
    for index in range(count):
        progress = (index + chance.random()) / count
        coin = metal(chance.uniform(2600, 4400), chance.uniform(0.02, 0.04))
        layers.append((seconds * progress ** 1.3, chance.uniform(0.6, 1) * (1 - 0.65 * progress), coin))
    return unit(mix(*layers))


def chimes(notes, gap, last_ring):
    """A run of bells whose last note rings on."""
    *run, last = notes.split()
    return unit(mix(*[(index * gap, 0.75, bell(note, 0.055)) for index, note in enumerate(run)],
                    (len(run) * gap, 1, bell(last, last_ring))))


def instrument(program, notes, seconds):
    return unit(fade(dsp.band(play(program, notes, seconds), 80, 12000), 0.001, 0.15))


def snare(strokes, seconds):
    """Snare strokes given as (start, velocity) pairs."""
    return instrument(midi.DRUMS, [Note(start, 0.03, midi.SNARE, velocity)
                                   for start, velocity in strokes], seconds)


def cymbals(seconds):
    crash = play(midi.DRUMS, [Note(0, seconds, midi.CYMBALS, 100)], seconds)
    return unit(fade(crash, 0.001, 0.8 * seconds))


# The effects.


def reel_running():
    """A motor winds up under a ratchet that settles at ten ticks a second."""
    t = clock(3)
    speed = 1 - np.exp(-t / 0.14)
    angle = phase(70 + 163 * speed)
    motor = unit(sum(np.sin(n * angle) / n for n in range(1, 8)))
    motor *= (0.35 + np.exp(-t / 0.3)) * (1 + 0.3 * np.sin(2 * np.pi * 10 * t))
    air = unit(dsp.band(dsp.noise(3, 1), 500, 2000)) * speed
    starts = [0, 0.16, 0.29] + [tenth / 10 for tenth in range(4, 30)]
    ticks = [(start, 1 - 0.18 * (n % 2), tick(min(850 + 130 * n, 1300) - 120 * (n % 2), n))
             for n, start in enumerate(starts)]
    return fade(mix((0, 0.24, motor), (0, 0.08, air), *ticks), 0.0003, 0.1)


def reel_stop():
    return mix((0, 0.5, tick(1100, 2)), (0.022, 0.8, blip(330, 120, 0.04)),
               (0.022, 0.9, wood(440, 0.035)), (0.022, 0.4, metal(780, 0.06)),
               (0.022, 0.6, burst(400, 3500, 0.012, 3)), (0.125, 0.3, wood(520, 0.018)))


def dud():
    """A plunger-muted horn sags by semitones; the mute is a resonance moving over its harmonics."""
    def wah(note, seconds, sag):
        t = clock(seconds)
        progress = t / seconds
        wobble = np.sin(2 * np.pi * 7 * t) * progress * sag
        pitch = hertz(note) * 2 ** ((0.4 * wobble - sag * progress ** 2) / 12)
        mute = 420 + 1100 * np.sin(np.pi * progress ** 0.7) ** 2 + 300 * wobble
        angle = phase(pitch)
        tone = sum(np.sin(n * angle) / n ** 0.7
                   / np.hypot(1 - (n * pitch / mute) ** 2, n * pitch / mute / 3) for n in range(1, 25))
        return unit(fade(tone, 0.012, 0.25 * seconds))

    return mix((0, 0.9, wah("C4", 0.21, 0)), (0.23, 0.9, wah("B3", 0.21, 0)),
               (0.46, 1, wah("Bb3", 0.55, 1.2)))


def bonus():
    brass = phrase("F4+Bb4:1 Bb4+D5:1 D5+F5:1 Eb5+G5:2 F5+A5:1 D5+F5+Bb5:6", 0.085, 112)
    sparkle = phrase("Bb5:1 D6:1 F6:1 G6:2 A6:1 Bb6:1 F6:1 Bb6:1 D7:3", 0.085, 100)
    return mix((0, 1, instrument(midi.BRASS, brass, 1.2)),
               (0, 0.45, instrument(midi.GLOCKENSPIEL, sparkle, 1.2)), (0.51, 0.22, cymbals(0.7)))


def low_press():
    return mix((0, 1, blip(470, 270, 0.02)), (0, 0.2, burst(400, 1800, 0.004, 4)))


def click():
    return mix((0, 1, blip(900, 1250, 0.011)), (0, 0.3, wood(2330, 0.005)))


def lever():
    """Three quick teeth, the thunk at the bottom of the pull, and the return spring."""
    t = clock(0.26)
    spring = np.sin(phase(350 + 400 * t + 55 * np.sin(2 * np.pi * 27 * t))) * decay(t, 0.055)
    teeth = [(0.02 * n, 0.45, tick(1900 - 300 * n, n)) for n in range(3)]
    return mix(*teeth, (0.06, 1, blip(260, 85, 0.04)), (0.06, 0.7, wood(290, 0.025)),
               (0.06, 0.4, burst(200, 1500, 0.015, 5)), (0.085, 0.45, spring))


def coins_small():
    return mix((0, 1, chimes("F6 Bb6", 0.075, 0.07)), (0, 0.4, coin_shower(3, 0.2, 1)))


def coins_medium():
    return mix((0, 1, chimes("F6 Bb6 C7 D7", 0.07, 0.1)), (0, 0.6, coin_shower(13, 0.65, 2)))


def coins_large():
    return mix((0, 1, chimes("Bb5 D6 F6 Bb6 F6 Bb6 D7 F7", 0.065, 0.14)),
               *[(0.6, 0.4, bell(note, 0.2)) for note in ("Bb5", "F6", "Bb6", "D7")],
               (0, 0.8, coin_shower(46, 1.4, 3)))


def refill():
    """Bubbles climb over a rising hum."""
    chance, bubbles = random.Random(6), []
    for n in range(20):
        pitch = 260 * 2 ** (n / 9 + chance.uniform(-0.2, 0.2))
        bubbles.append((0.043 * n + chance.uniform(0, 0.015), chance.uniform(0.6, 1),
                        blip(0.7 * pitch, 1.5 * pitch, 0.022)))
    t = clock(0.95)
    hum = np.sin(phase(hertz("Bb3") * 4 ** (t / 0.9))) * (1 + 0.5 * np.sin(2 * np.pi * 18 * t))
    return mix(*bubbles, (0, 0.14, fade(hum, 0.2, 0.15)), (0.88, 0.8, blip(1300, hertz("Bb6"), 0.04)))


def construction():
    """Three hammer blows, a turn of the wrench, and a last blow."""
    def hammer(pitch, ring):
        return mix((0, 1, wood(pitch, 0.028)), (0, 0.6, metal(3.6 * pitch, ring)),
                   (0, 0.7, burst(600, 5000, 0.007, pitch)))

    wrench = [(0.56 + 0.034 * n, 0.7, tick(1900 + 70 * n, n)) for n in range(8)]
    return mix((0, 1, hammer(380, 0.03)), (0.18, 0.9, hammer(405, 0.03)),
               (0.36, 1, hammer(430, 0.03)), *wrench, (0.9, 1.1, hammer(485, 0.07)))


def unit_ready():
    call = phrase("F4:2 F4:1 F4:1 Bb4:5", 0.075, 112)
    return mix((0, 1, instrument(midi.TRUMPET, call, 0.8)),
               (0, 0.8, snare([(0, 105), (0.15, 80), (0.225, 85), (0.3, 115)], 0.7)))


def whoosh():
    """Noise whose colour rises and falls, cross-faded through a bank of bands."""
    t = clock(0.3)
    colour = np.interp(t, [0, 0.13, 0.3], [500, 2600, 1000])
    air = sum(dsp.band(dsp.noise(0.3, seed), 0.85 * centre, 1.15 * centre) / np.sqrt(centre)
              * np.exp(-(np.log2(centre / colour) / 0.45) ** 2)
              for seed, centre in enumerate(np.geomspace(350, 4000, 11)))
    return air * np.interp(t, [0, 0.02, 0.11, 0.22, 0.3], [0.1, 0.35, 1, 0.3, 0])


def cash_register():
    """The key, the bell, and the drawer rolling out to its stop."""
    drawer = fade(unit(dsp.band(dsp.noise(0.2, 7), 500, 3000)), 0.03, 0.05)
    drawer *= 1 + 0.7 * np.sin(2 * np.pi * 55 * clock(0.2))
    return mix((0, 0.8, wood(620, 0.016)), (0, 0.7, burst(1200, 6000, 0.014, 8)),
               (0.055, 0.6, tick(1500, 9)), (0.11, 0.5, burst(4000, 10000, 0.03, 10)),
               (0.11, 1, metal(hertz("D7"), 0.15)), (0.11, 0.5, bell("F7", 0.14)),
               (0.16, 0.22, drawer), (0.36, 0.55, wood(330, 0.025)))


def denied():
    """Two sour buzzes, the second lower."""
    def buzz(pitch, seconds):
        t = clock(seconds)
        tone = sum(np.sin(2 * np.pi * n * pitch * detune * t + n * n) / n ** 0.6
                   for n in range(1, 22, 2) for detune in (1, 1.06))
        return unit(fade(dsp.band(tone, 220, 2400), 0.003, 0.02))

    return mix((0, 1, buzz(156, 0.12)), (0.165, 1, buzz(131, 0.23)))


def reveille():
    step = 0.085
    call = "F4:1 Bb4:1 D5:2 Bb4:1 D5:1 F5:2 D5:1 F5:1 D5:1 Bb4:1 D5:2 F5:2 Bb5:8"
    landing = 16 * step
    roll = [(n * step / 2, 55 + 3 * (n - 20)) for n in range(20, 32)]
    return mix((0, 1, instrument(midi.TRUMPET, phrase(call, step, 112), 2.2)),
               (landing, 0.7, instrument(midi.BRASS, phrase("Bb2+F3+D4+F4:8", step, 105), 0.85)),
               (0, 0.7, snare([(2 * step, 90), (6 * step, 90), *roll, (landing, 115)], 2)),
               (landing, 0.3, cymbals(0.85)))


# File name: (recipe, loudness in dB, ceiling). The game adds its sounds together at
# full volume, so those that coincide have the lowest ceilings: see measure.PILE_UPS.
EFFECTS = {
    "rollstartSnd": (reel_running, -22, 0.36),
    "rollendSnd": (reel_stop, -19, 0.38),
    "zeroSnd": (dud, -17.5, 0.40),
    "bonusSnd": (bonus, -17, 0.42),
    "btndwnSnd": (low_press, -20, 0.32),
    "btndwnbSnd": (click, -23, 0.20),
    "btnupSnd": (lever, -19, 0.36),
    "coinsloSnd": (coins_small, -21, 0.27),
    "coinsmedSnd": (coins_medium, -20, 0.28),
    "coinshiSnd": (coins_large, -18.5, 0.29),
    "gurgleSnd": (refill, -18.5, 0.36),
    "constructionSnd": (construction, -20.5, 0.42),
    "unitreadySnd": (unit_ready, -18, 0.40),
    "scrollSnd": (whoosh, -22, 0.32),
    "buySnd": (cash_register, -20, 0.27),
    "insufficientSnd": (denied, -19.5, 0.32),
    "bonus2Snd": (reveille, -17, 0.44),
}


def render(name):
    """One effect, trimmed and levelled."""
    recipe, loudness_db, ceiling = EFFECTS[name]
    sound = dsp.trim(recipe())
    return dsp.limit(sound * dsp.gain(loudness_db) / dsp.loudness(sound), ceiling)
