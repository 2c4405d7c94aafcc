"""Notes, a compact way to spell them, and a Standard MIDI File writer."""

import struct
from typing import NamedTuple

TICKS_PER_SECOND = 960  # 480 to the beat at MIDI's default 120 beats a minute
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# General MIDI programs, counted from zero. DRUMS stands for the percussion channel.
GLOCKENSPIEL, TRUMPET, TROMBONE, TUBA, HORN, BRASS = 9, 56, 57, 58, 60, 61
CLARINET, PICCOLO, FLUTE = 71, 72, 73
DRUMS = None

# Keys of the orchestral percussion kit.
ORCHESTRA_KIT = 48
BASS_DRUM, SNARE, CYMBALS = 36, 38, 57


class Note(NamedTuple):
    """One note; start and length are in seconds."""

    start: float
    length: float
    key: int
    velocity: int


def pitch_class(name):
    """'Bb' -> 10."""
    return (SEMITONES[name[0]] + name[1:].count("#") - name[1:].count("b")) % 12


def key_of(name):
    """'C4' -> 60."""
    return pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def hertz(name):
    """'A4' -> 440."""
    return 440 * 2 ** ((key_of(name) - 69) / 12)


def phrase(text, step, velocity, shift=0, hold=0.85):
    """Read 'F4:3 r:1 Bb4+D5:4': a pitch, chord or rest, then its length in steps.

    A step lasts `step` seconds, and each note sounds for `hold` of its length.
    Bar lines are ignored. `shift` transposes by semitones.
    """
    notes, position = [], 0
    for token in text.replace("|", " ").split():
        names, steps = token.split(":")
        if names != "r":
            notes += [Note(position * step, int(steps) * step * hold, key_of(name) + shift, velocity)
                      for name in names.split("+")]
        position += int(steps)
    return notes


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))


def midi_file(program, notes, seconds):
    """The bytes of a one-instrument MIDI file that runs for `seconds`."""
    channel = 9 if program is DRUMS else 0
    events = []
    for note in notes:
        on = round(note.start * TICKS_PER_SECOND)
        off = round((note.start + note.length) * TICKS_PER_SECOND)
        events.append((on, bytes([0x90 | channel, note.key, max(1, min(127, note.velocity))])))
        events.append((off, bytes([0x80 | channel, note.key, 0])))
    events.sort()  # on a shared tick, note-offs sort ahead of note-ons
    events.append((round(seconds * TICKS_PER_SECOND), b"\xff\x2f\x00"))

    track = bytearray([0, 0xC0 | channel, ORCHESTRA_KIT if program is DRUMS else program])
    now = 0
    for tick, message in events:
        track += _variable_length(tick - now) + message
        now = tick
    header = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, TICKS_PER_SECOND // 2)
    return header + struct.pack(">4sI", b"MTrk", len(track)) + track
