"""Arranges the score for a marching band and mixes it into a loop."""

import random
import re
from collections import defaultdict
from typing import NamedTuple

import numpy as np

import dsp
import midi
import score
from midi import Note
from studio import play

STEP = 0.125  # a sixteenth at 120 beats a minute
BEAT = 4 * STEP
BAR = 8 * STEP
DOWNBEAT = 0.05  # where the first beat falls, leaving room for those who play early
RING_OUT = 4  # seconds allowed for the last notes to die
LEVEL_DB = -30  # RMS of the finished loop
CEILING = 0.17

CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "dim": (0, 3, 6, 9)}


class Player(NamedTuple):
    program: int
    level_db: float  # at the player's loudest, against the trumpet
    pan: float  # -1 is left, 1 is right
    early: float = 0  # seconds ahead of the beat, for instruments that are slow to speak


BAND = {
    "trumpet": Player(midi.TRUMPET, 0, 0.15),
    "cornets": Player(midi.BRASS, -6, 0.4),
    "clarinet": Player(midi.CLARINET, -2, -0.3, early=0.02),
    "flute": Player(midi.FLUTE, -6, -0.45, early=0.015),
    "piccolo": Player(midi.PICCOLO, -8, -0.5, early=0.02),
    "bells": Player(midi.GLOCKENSPIEL, -11, 0.5),
    "horns": Player(midi.HORN, -5, -0.4, early=0.045),
    "trombone": Player(midi.TROMBONE, -1.5, 0.4, early=0.015),
    "tuba": Player(midi.TUBA, -2, 0, early=0.025),
    "snare": Player(midi.DRUMS, -5, -0.1),
    "bass drum": Player(midi.DRUMS, -6, 0),
    "cymbals": Player(midi.DRUMS, -11, 0.25),
}


class Chord(NamedTuple):
    tones: list  # pitch classes, root first
    bass: int


def read_chord(symbol):
    root, shape, bass = re.fullmatch(r"([A-G][b#]?)(m|7|dim|)(?:/(.+))?", symbol).groups()
    tones = [(midi.pitch_class(root) + interval) % 12 for interval in CHORD_SHAPES[shape]]
    return Chord(tones, midi.pitch_class(bass or root))


def harmony(strain):
    """The chord under each beat."""
    bars = [bar.split() for bar in strain.chords.split("|")]
    return [read_chord(symbol) for bar in bars for symbol in (bar[0], bar[-1])]


def key_from(lowest, pitch_class):
    """The first key of this pitch class at or above `lowest`."""
    return lowest + (pitch_class - lowest) % 12


def line(text, velocity, shift=0, hold=0.8):
    """A written line, leaning on the beats."""
    for bar in text.split("|"):
        if sum(int(token.split(":")[1]) for token in bar.split()) != 8:
            raise ValueError(f"not a whole bar: {bar.strip()}")
    return [note._replace(velocity=velocity + (5 if note.start % BEAT == 0 else -3))
            for note in midi.phrase(text, STEP, velocity, shift, hold)]


def second_voice(strain, velocity, hold=0.8):
    """Under each chord tone of the melody, the nearest one a third to a sixth below."""
    chords, notes = harmony(strain), []
    for note in line(strain.melody, velocity, hold=hold):
        tones = chords[int(note.start / BEAT)].tones
        if note.key % 12 in tones:
            below = next(note.key - gap for gap in (3, 4, 5, 8, 9) if (note.key - gap) % 12 in tones)
            notes.append(note._replace(key=below))
    return notes


def oom(strain, velocity):
    """The bass on the beat, swinging to another chord tone while the chord holds."""
    chords, notes = harmony(strain), []
    for beat, chord in enumerate(chords):
        tone = chord.bass
        if beat % 2 and chord == chords[beat - 1] and tone == chord.tones[0]:
            tone = chord.tones[2]
        notes.append(Note(beat * BEAT, 2.2 * STEP, key_from(midi.key_of("A1"), tone), velocity))
    return notes


def pah(strain, velocity):
    """Three-note chords off the beat, kept in one octave so that they barely move."""
    return [Note((beat + 0.5) * BEAT, 1.1 * STEP, key_from(midi.key_of("G3"), tone), velocity)
            for beat, chord in enumerate(harmony(strain)) for tone in chord.tones[-3:]]


def bar_count(strain):
    return strain.chords.count("|") + 1


def snare(strain, velocity):
    """The strain's snare pattern, repeated to its end. Rolls swell towards the bar line."""
    pattern, notes = re.sub(r"[ |]", "", strain.snare), []
    for step in range(8 * bar_count(strain)):
        stroke = pattern[step % len(pattern)]
        if stroke == "z":
            notes += [Note((step + third / 3) * STEP, STEP / 4, midi.SNARE,
                           velocity - 42 + 3 * (step % 8)) for third in range(3)]
        elif stroke != ".":
            notes.append(Note(step * STEP, STEP * 0.9, midi.SNARE, velocity - 22 * (stroke == "x")))
    return notes


def drums(strain, velocity, crashes=()):
    """Snare, bass drum, and cymbals on the first beat of the bars in `crashes`."""
    return {
        "snare": snare(strain, velocity),
        "bass drum": [Note(beat * BEAT, BEAT / 2, midi.BASS_DRUM, velocity - 14 * (beat % 2))
                      for beat in range(2 * bar_count(strain))],
        "cymbals": [Note(bar * BAR, BAR * 1.5, midi.CYMBALS, velocity) for bar in crashes],
    }


def rhythm(strain, velocity, crashes=()):
    return {"tuba": oom(strain, velocity), "horns": pah(strain, velocity),
            **drums(strain, velocity, crashes)}


def from_bar(bar, notes):
    return [note for note in notes if note.start >= bar * BAR]


def fanfare(s):
    return {"trumpet": line(s.melody, 98), "cornets": second_voice(s, 96),
            "flute": line(s.melody, 90, 12), "trombone": line(s.counter, 96),
            "tuba": oom(s, 96), **drums(s, 98, [0, 3])}


def first_strain(s):
    """The trumpet's tune; the band fills out on its repeat."""
    return {"trumpet": line(s.melody, 94), "clarinet": line(s.melody, 72),
            "cornets": from_bar(8, second_voice(s, 90)), "flute": from_bar(8, line(s.melody, 88, 12)),
            "trombone": line(s.counter, 86, hold=0.92), **rhythm(s, 92, [0, 8])}


def second_strain(s):
    """Woodwinds state it and the brass take it up."""
    return {"clarinet": line(s.melody, 92), "flute": line(s.melody, 96, 12),
            "trumpet": from_bar(8, line(s.melody, 94)), "cornets": from_bar(8, second_voice(s, 90)),
            "trombone": line(s.counter, 88, hold=0.92), **rhythm(s, 90, [8, 12])}


def quiet_trio(s):
    return {"clarinet": line(s.melody, 90, hold=0.96), "bells": line(s.melody, 84, 12),
            "flute": from_bar(8, line(s.melody, 78, 12, hold=0.96)),
            "trombone": line(s.counter, 72, hold=0.96), **rhythm(s, 78)}


def break_strain(s):
    return {"trumpet": line(s.melody, 98), "cornets": second_voice(s, 98),
            "piccolo": line(s.melody, 86, 12), "trombone": line(s.counter, 102),
            "tuba": line(s.counter, 98, -12), **drums(s, 100, [1, 3, 5, 6])}


def grand_trio(s):
    return {"trumpet": line(s.melody, 98, hold=0.92), "cornets": second_voice(s, 94, hold=0.92),
            "clarinet": line(s.melody, 74, hold=0.92), "piccolo": line(score.DESCANT, 94),
            "trombone": line(s.counter, 94, hold=0.92),
            **rhythm(s._replace(snare=score.FIRST.snare), 98, [0, 4, 8, 12, 15])}


def roll_off(s):
    return {"trumpet": line(s.melody, 90), "trombone": line(s.counter, 84), **drums(s, 102)}


FORM = [
    (score.FANFARE, fanfare),
    (score.FIRST, first_strain),
    (score.SECOND, second_strain),
    (score.TRIO, quiet_trio),
    (score.BREAK, break_strain),
    (score.TRIO, grand_trio),
    (score.ROLL_OFF, roll_off),
]
SECONDS = BAR * sum(bar_count(strain) for strain, _ in FORM)


def parts():
    """Every player's notes for the whole march, with a little unevenness of touch."""
    touch, notes_of, start = random.Random(1), defaultdict(list), DOWNBEAT
    for strain, arrange in FORM:
        for name, notes in arrange(strain).items():
            cue = start - BAND[name].early
            notes_of[name] += [note._replace(start=cue + note.start,
                                             velocity=note.velocity + touch.randint(-3, 3))
                               for note in notes]
        start += BAR * bar_count(strain)
    return notes_of


def stems():
    """Each player alone, in stereo, at their place and level in the band."""
    for name, notes in parts().items():
        player = BAND[name]
        take = play(player.program, notes, SECONDS + RING_OUT)
        take *= dsp.gain(player.level_db) / dsp.loudness(take)
        angle = (player.pan + 1) * np.pi / 4
        yield name, np.outer(take, [np.cos(angle), np.sin(angle)])


def render():
    """The finished loop: a whole number of bars, with its tail folded into its start."""
    dry = sum(stem for _, stem in stems())
    channels = []
    for side, seed in ((0, 10), (1, 20)):
        hall = dsp.reverb(dry.mean(axis=1), 1.5, seed)
        channel = dsp.mix((0, 1, dry[:, side]), (0, 0.33, hall))
        channels.append(dsp.band(dsp.fold(channel, round(SECONDS * dsp.RATE)), 50, 11000))
    loop = np.column_stack(channels)
    return dsp.limit(loop * dsp.gain(LEVEL_DB) / dsp.rms(loop), CEILING, looped=True)
