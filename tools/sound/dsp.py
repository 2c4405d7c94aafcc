"""Signal building blocks. Sounds are float arrays at RATE; times are in seconds."""

import numpy as np
from numpy.lib.stride_tricks import sliding_window_view

RATE = 44100


def clock(seconds):
    """The time of every sample in a sound of this length."""
    return np.arange(round(seconds * RATE)) / RATE


def gain(level_db):
    return 10 ** (level_db / 20)


def decibels(amplitude):
    return 20 * np.log10(amplitude)


def peak(sound):
    return np.abs(sound).max()


def rms(sound):
    return np.sqrt(np.mean(sound ** 2))


def loudness(sound):
    """The RMS of the loudest fifth of a second, or of all of a shorter sound."""
    width = min(len(sound), RATE // 5)
    energy = np.cumsum(np.append(0, (sound ** 2).reshape(len(sound), -1).mean(axis=1)))
    return np.sqrt((energy[width:] - energy[:-width]).max() / width)


def unit(sound):
    """Scale to a peak of 1."""
    return sound / peak(sound)


def noise(seconds, seed):
    return np.random.RandomState(seed).standard_normal(round(seconds * RATE))


def phase(frequencies):
    """The phase of an oscillator given its frequency at every sample."""
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def decay(t, time_constant, attack=0.0007):
    """A struck envelope: a quick rise, then an exponential fall."""
    return np.minimum(t / attack, 1) * np.exp(-t / time_constant)


def fade(sound, rise, fall):
    t = np.arange(len(sound)) / RATE
    return sound * np.minimum(t / rise, 1) * np.minimum((t[-1] - t) / fall, 1)


def band(sound, low, high):
    """Band-pass at 12 dB an octave. It is circular, so a loop stays a loop."""
    f = np.fft.rfftfreq(len(sound), 1 / RATE)
    response = f ** 2 / np.sqrt((f ** 4 + low ** 4) * (1 + (f / high) ** 4))
    return np.fft.irfft(np.fft.rfft(sound) * response, len(sound))


def mix(*layers):
    """Add up mono (start, gain, sound) layers."""
    placed = [(round(start * RATE), level * sound) for start, level, sound in layers]
    total = np.zeros(max(at + len(sound) for at, sound in placed))
    for at, sound in placed:
        total[at:at + len(sound)] += sound
    return total


def fold(sound, frames):
    """Make a loop of `frames` by adding whatever rings past its end onto its start."""
    return np.pad(sound, (0, -len(sound) % frames)).reshape(-1, frames).sum(axis=0)


def reverb(sound, seconds, seed):
    """The wet signal of a room that dies away in `seconds`, highs first."""
    t = clock(seconds)
    room = (band(noise(seconds, seed), 180, 2500) * gain(-60 * t / seconds)
            + band(noise(seconds, seed + 1), 2500, 7000) * gain(-110 * t / seconds) * 0.6)
    room *= np.clip((t - 0.012) / 0.02, 0, 1)
    room /= np.linalg.norm(room)
    length = len(sound) + len(room)
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(room, size))[:length]


def limit(sound, ceiling, looped=False):
    """Duck smoothly around every peak above `ceiling`."""
    reach = RATE // 200 if looped else RATE // 600
    level = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    allowed = np.pad(ceiling / np.maximum(level, ceiling), 2 * reach, "wrap" if looped else "edge")
    held = sliding_window_view(allowed, 2 * reach + 1).min(axis=1)
    window = np.hanning(2 * reach + 1)
    return (sound.T * np.convolve(held, window / window.sum(), "valid")).T


def trim(sound):
    """Drop the silence in front and the inaudible end of the tail."""
    level = np.abs(unit(sound))
    first = np.flatnonzero(level > gain(-40))[0]
    last = np.flatnonzero(level > gain(-42))[-1]
    return fade(sound[first:last + 1], 0.0003, 0.012)
