"""The outside programs: fluidsynth plays notes, oggenc encodes, oggdec decodes."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np

from dsp import RATE
from midi import midi_file

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"  # package fluid-soundfont-gm


def _run(*command, stdin=None):
    return subprocess.run([str(word) for word in command], input=stdin,
                          stdout=subprocess.PIPE, check=True).stdout


def play(program, notes, seconds):
    """One instrument playing `notes`: dry, mono and exactly `seconds` long."""
    if not Path(SOUNDFONT).exists():
        raise SystemExit(f"{SOUNDFONT} is missing: install fluid-soundfont-gm")
    with tempfile.TemporaryDirectory() as folder:
        score, take = Path(folder, "score.mid"), Path(folder, "take.raw")
        score.write_bytes(midi_file(program, notes, seconds))
        _run("fluidsynth", "-niq", "-R", 0, "-C", 0, "-r", RATE,
             "-T", "raw", "-O", "float", "-E", "little", "-F", take, SOUNDFONT, score)
        stereo = np.fromfile(take, "<f4").reshape(-1, 2)
    return stereo[:round(seconds * RATE)].mean(axis=1, dtype=float)


def write_ogg(path, sound, quality):
    """Encode mono or stereo samples. The fixed serial number keeps the bytes repeatable."""
    if np.abs(sound).max() >= 1:
        raise ValueError(f"{path.name} would clip")
    _run("oggenc", "--quiet", "--raw", "--raw-chan", sound.ndim, "--raw-rate", RATE,
         "--quality", quality, "--serial", 1, "--output", path, "-",
         stdin=np.round(sound * 32767).astype("<i2").tobytes())


def read_ogg(path, channels=1):
    """Decode to an array of frames by channels, full scale being 1."""
    raw = _run("oggdec", "--quiet", "--raw", "--output", "-", path)
    return np.frombuffer(raw, "<i2").reshape(-1, channels) / 32768
