"""Measures the Ogg files as the game will hear them, after decoding."""

import numpy as np

from dsp import RATE, decibels, gain, loudness, mix, peak, rms
from studio import read_ogg

# Effects that the game starts together.
PILE_UPS = [
    ("btndwnbSnd", "buySnd", "coinshiSnd"),
    ("rollendSnd", "coinshiSnd"),
    ("rollendSnd", "coinshiSnd", "bonusSnd"),
    ("btndwnbSnd", "buySnd", "constructionSnd"),
    ("btndwnbSnd", "buySnd", "unitreadySnd"),
    ("btnupSnd", "rollstartSnd"),
    ("btndwnbSnd", "buySnd", "coinshiSnd", "rollendSnd"),
]


def print_levels(path, sound):
    lead = np.argmax(np.abs(sound).max(axis=1) > peak(sound) * gain(-40)) / RATE
    print(f"{path.stem:16}{len(sound) / RATE:9.3f}{peak(sound):7.3f}{decibels(rms(sound)):8.1f}"
          f"{decibels(loudness(sound)):12.1f}{1000 * lead:9.1f}{path.stat().st_size:9}")


def print_pile_ups(effects, music):
    """Print the peak of each sum, and return the highest of them over the music."""
    print(f"\n{'peak of the sum':50}{'together':>9}{'+ music peak':>14}{'all peaks coincide':>20}")
    highest = 0
    for names in PILE_UPS:
        together = peak(mix(*[(0, 1, effects[name][:, 0]) for name in names]))
        worst = sum(peak(effects[name]) for name in names) + peak(music)
        print(f"{' + '.join(names):50}{together:9.3f}{together + peak(music):14.3f}{worst:20.3f}")
        highest = max(highest, together + peak(music))
    return highest


def print_seam(music):
    """Print the step from the last sample to the first, and return whether it is an ordinary one."""
    steps = np.abs(np.diff(music, axis=0)).max(axis=1)
    seam = peak(music[0] - music[-1])
    median, large = np.percentile(steps, [50, 99])
    print(f"\nloop of {len(music)} frames: seam step {seam:.5f}; "
          f"median step {median:.5f}, 99th percentile {large:.5f}")
    return seam <= large


def report(music_path, effect_paths):
    """Print every figure; true if nothing clips and the seam is smooth."""
    music = read_ogg(music_path, channels=2)
    effects = {path.stem: read_ogg(path) for path in effect_paths}
    print(f"{'':16}{'seconds':>9}{'peak':>7}{'RMS dB':>8}{'loudest dB':>12}{'lead ms':>9}{'bytes':>9}")
    print_levels(music_path, music)
    for path in effect_paths:
        print_levels(path, effects[path.stem])
    highest = print_pile_ups(effects, music)
    return print_seam(music) and highest < 1
