"""The tunes of the Reelfront march: 2/4 in B flat, with the trio in E flat.

Lengths are in sixteenths, eight to the bar. A bar has one chord, or one to each
beat. In drum bars X is an accent, x a tap, z a roll and a dot a rest.
"""

from typing import NamedTuple


class Strain(NamedTuple):
    chords: str
    melody: str
    counter: str
    snare: str


FANFARE = Strain(
    chords="Bb | Gm | Eb C7/E | F7",
    melody="Bb4:2 Bb4:1 Bb4:1 F5:4 | D5:2 D5:1 D5:1 G5:4 | G5:3 F5:1 E5:2 G5:2 | F5:2 r:6",
    counter="Bb3:2 Bb3:1 Bb3:1 D4:4 | Bb3:2 Bb3:1 Bb3:1 D4:4 | Bb3:4 C4:4 | A3:2 F3:2 G3:2 A3:2",
    snare="X.xxX... | X.xxX... | X..xX.x. | X...zzzz",
)

FIRST = Strain(
    chords="""Bb | Bb | Eb | Bb | F7 | Bb | C7 | F7 |
              Bb | Bb Bb7 | Eb | D7 | Gm Cm/Eb | Bb/F | F7 | Bb""",
    melody="""F4:3 F4:1 Bb4:2 D5:2 | F5:4 D5:2 Bb4:2 | G5:3 F5:1 Eb5:2 G5:2 | F5:4 D5:2 r:2 |
              Eb5:3 D5:1 C5:2 Eb5:2 | D5:3 C5:1 Bb4:2 D5:2 | C5:2 G4:1 A4:1 Bb4:2 E5:2 |
              F5:2 C5:1 C5:1 F4:2 r:2 |
              F4:3 F4:1 Bb4:2 D5:2 | F5:4 D5:2 Bb4:2 | G5:3 F5:1 Eb5:2 G5:2 | F#5:4 D5:2 r:2 |
              G5:3 F5:1 Eb5:2 C5:2 | D5:3 Eb5:1 F5:2 D5:2 | C5:2 Eb5:2 C5:2 A4:2 |
              Bb4:2 r:2 Bb4:2 r:2""",
    counter="""Bb3:4 r:4 | r:2 F3:2 Bb3:2 D4:2 | Eb4:4 Bb3:4 | D4:2 Bb3:1 Bb3:1 F3:2 Bb3:2 |
               A3:8 | Bb3:4 F3:4 | E3:4 G3:2 Bb3:2 | A3:2 C4:2 A3:2 Eb3:2 |
               D3:4 F3:4 | Bb3:4 Ab3:4 | G3:4 Bb3:4 | A3:2 D4:1 D4:1 C4:2 A3:2 |
               Bb3:4 C4:2 Eb4:2 | F4:4 D4:2 Bb3:2 | A3:4 C4:2 Eb4:2 | D4:2 F3:2 Bb3:2 r:2""",
    snare="X.xxX.x. | X.xxX.x. | X.x.X.xx | X.zzX.x. | X.xxX.x. | X.xxX.x. | X.xxX.xx | X.xxzzzz",
)

SECOND = Strain(
    chords="""F7 | F7 | Bb | Bb | D7 | Gm | C7 | F |
              F7 | F7 | Bb | Bb7 | Eb Edim | Bb/F G7 | C7 F7 | Bb Bb7""",
    melody="""C5:1 D5:1 Eb5:1 D5:1 C5:2 A4:2 | F5:2 Eb5:4 C5:2 |
              D5:1 Eb5:1 F5:1 Eb5:1 D5:2 Bb4:2 | F5:2 D5:4 r:2 |
              D5:1 E5:1 F#5:1 E5:1 D5:2 C5:2 | Bb4:2 G5:4 D5:2 | E5:3 D5:1 C5:2 E5:2 | F5:4 r:4 |
              C5:1 D5:1 Eb5:1 D5:1 C5:2 A4:2 | F5:2 Eb5:4 C5:2 |
              D5:1 Eb5:1 F5:1 Eb5:1 D5:2 Bb4:2 | F5:2 Ab5:4 F5:2 |
              G5:3 Eb5:1 G5:3 E5:1 | F5:3 D5:1 B4:2 D5:2 | C5:2 E5:2 F5:2 Eb5:2 | D5:2 Bb4:2 r:4""",
    counter="""A3:8 | A3:2 C4:2 A3:2 F3:2 | Bb3:8 | D4:2 Bb3:2 F3:2 G3:2 |
               F#3:4 A3:4 | G3:2 Bb3:2 D4:2 Bb3:2 | G3:4 Bb3:4 | A3:2 F3:1 G3:1 A3:2 C4:2 |
               Eb4:8 | C4:2 A3:2 F3:2 A3:2 | Bb3:8 | D4:2 C4:2 Bb3:2 Ab3:2 |
               G3:2 Bb3:2 Db4:4 | D4:4 F4:4 | E4:2 Bb3:2 A3:4 | Bb3:4 Ab3:2 F3:2""",
    snare="xxxxX.x. | x.X...x. | xxxxX.x. | x.X.zzzz",
)

TRIO = Strain(
    chords="""Eb | Eb | Ab | Eb | Bb7 | Eb | F7 | Bb7 |
              Eb | Eb7 | Ab | Adim | Eb/Bb | C7 | Fm Bb7 | Eb""",
    melody="""G4:4 Bb4:3 C5:1 | Bb4:6 G4:2 | Ab4:2 C5:2 Eb5:3 C5:1 | Bb4:8 |
              Ab4:4 F4:3 Bb4:1 | G4:4 Eb4:2 G4:2 | F4:2 A4:2 C5:3 A4:1 | Bb4:6 Ab4:2 |
              G4:4 Bb4:3 C5:1 | Bb4:4 Db5:4 | C5:2 Eb5:2 F5:3 Eb5:1 | Eb5:4 C5:4 |
              Bb4:3 Eb5:1 G5:4 | G5:2 E5:2 C5:2 Bb4:2 | Ab4:2 C5:2 F5:2 D5:2 | Eb5:6 r:2""",
    counter="""Eb3:4 G3:4 | G3:2 Bb3:2 Eb4:4 | C4:4 Ab3:4 | G3:2 Eb3:2 G3:2 Bb3:2 |
               D4:8 | Eb4:4 Bb3:4 | A3:4 Eb4:4 | D4:2 C4:2 Bb3:2 F3:2 |
               Eb3:4 G3:4 | G3:2 Bb3:2 G3:2 Eb3:2 | Ab3:4 C4:4 | C4:2 A3:2 Gb3:4 |
               G3:4 Bb3:4 | C4:4 E4:4 | F4:2 C4:2 Bb3:2 Ab3:2 | G3:2 Bb3:2 Eb3:2 r:2""",
    snare="..x...x. | ..x...xx | ..x...x. | ..x.x.xx",
)

# The piccolo's line over the last time through the trio.
DESCANT = """Bb5:2 Eb6:1 F6:1 G6:2 Eb6:2 | G6:1 F6:1 Eb6:1 F6:1 G6:2 Bb6:2 | Ab6:2 Eb6:2 C6:2 Eb6:2 |
             G6:1 Ab6:1 G6:1 F6:1 Eb6:2 Bb5:2 | D6:2 F6:1 G6:1 Ab6:2 F6:2 |
             Eb6:1 F6:1 G6:1 Ab6:1 Bb6:2 G6:2 | A6:2 F6:2 Eb6:2 C6:2 |
             D6:1 Eb6:1 F6:1 Eb6:1 D6:2 F6:2 |
             Bb5:2 Eb6:1 F6:1 G6:2 Eb6:2 | G6:1 F6:1 Eb6:1 F6:1 G6:2 Bb6:2 | Ab6:2 C6:2 Ab6:4 |
             Gb6:1 F6:1 Eb6:1 F6:1 Gb6:2 A6:2 | Bb6:2 G6:2 Eb6:1 F6:1 G6:2 |
             E6:1 F6:1 G6:1 F6:1 E6:2 G6:2 | F6:2 Ab6:2 Bb6:1 Ab6:1 F6:2 | G6:2 Bb6:2 Eb6:2 r:2"""

# Low brass and high brass trade blows.
BREAK = Strain(
    chords="Cm | G7 | Cm | C7 | Fm | F7 | Bb | Bb7",
    melody="""r:8 | G5:2 G5:1 G5:1 F5:2 D5:2 | Eb5:2 r:6 | G5:2 G5:1 G5:1 E5:2 C5:2 |
              F5:2 r:2 F5:2 r:2 | F5:2 F5:1 F5:1 Eb5:2 C5:2 | D5:2 Bb4:1 Bb4:1 F5:4 |
              F5:2 D5:2 Bb4:2 Ab4:2""",
    counter="""C4:3 G3:1 Eb3:2 C3:2 | G3:2 r:6 | C3:3 Eb3:1 G3:2 C4:2 | Bb3:2 r:6 |
               Ab3:2 F3:2 Ab3:2 C4:2 | A3:2 r:2 A3:2 F3:2 | Bb3:2 r:2 D4:4 | D4:2 Bb3:2 Ab3:2 F3:2""",
    snare="X..xx.x. | X.xxX.X. | X..xx.x. | X.xxX.X. | X.x.X.x. | X.xxX.X. | X.xxzzzz | zzzzzzzz",
)

# Drums alone, then a bugle on F turns the march back to B flat.
ROLL_OFF = Strain(
    chords="Eb | Eb | F | F7",
    melody="r:8 | r:8 | F4:2 F4:1 F4:1 C5:4 | F4:2 F4:1 F4:1 C5:2 A4:2",
    counter="r:8 | r:8 | r:4 A3:4 | r:4 Eb4:4",
    snare="X.xxX.xx | XxxXxxX. | X.xxX... | X.xxzzzz",
)
