"""Where the pins stand, and the checks that keep them tappable and readable."""

from itertools import combinations, permutations
from typing import NamedTuple

from shapely.geometry import Point, box

from warp import MAP_HEIGHT, VIEW_WIDTH

BADGE_RADIUS = 27
TAP_SIZE = 72
LABEL_DROP = 40
LABEL_HEIGHT = 24
LABEL_OUTLINE = 3
HIGHEST, LOWEST = 275, 1090  # The game's bars cover the map beyond these.

# Bebas Neue Bold at 24 px, rounded up.
LETTER_WIDTH = 10
ODD_LETTER_WIDTHS = {"I": 5, "M": 14, "W": 14, " ": 4}


class Pin(NamedTuple):
    territory: str
    name: str
    x: int
    y: int

    @property
    def shape(self):
        return self.territory.rstrip("123")

    def badge(self):
        return Point(self.x, self.y).buffer(BADGE_RADIUS)

    def tap_square(self):
        return _centred_box(self.x, self.y, TAP_SIZE, TAP_SIZE)

    def label(self):
        width = sum(ODD_LETTER_WIDTHS.get(letter, LETTER_WIDTH) for letter in self.name.upper())
        return _centred_box(self.x, self.y + LABEL_DROP, width + 2 * LABEL_OUTLINE, LABEL_HEIGHT)


def _centred_box(x, y, width, height):
    return box(x - width / 2, y - height / 2, x + width / 2, y + height / 2)


# In the order of the game's Territory enum.
PINS = [
    Pin("greenland", "Greenland", 612, 278),
    Pin("alaska", "Alaska", 88, 285),
    Pin("canada", "Canada", 272, 370),
    Pin("usa", "USA", 312, 540),
    Pin("mexico", "Mexico", 262, 680),
    Pin("nicaragua", "Nicaragua", 358, 752),
    Pin("colombia", "Colombia", 446, 822),
    Pin("guyana", "Guyana", 536, 806),
    Pin("peru", "Peru", 420, 922),
    Pin("bolivia", "Bolivia", 508, 964),
    Pin("brazil", "Brazil", 612, 916),
    Pin("argentina", "Argentina", 508, 1062),
    Pin("mauritania", "Mauritania", 802, 780),
    Pin("algeria", "Algeria", 900, 680),
    Pin("libya", "Libya", 1042, 722),
    Pin("egypt", "Egypt", 1146, 722),
    Pin("nigeria", "Nigeria", 962, 822),
    Pin("sudan", "Sudan", 1156, 818),
    Pin("kenya", "Kenya", 1232, 904),
    Pin("congo", "Congo", 1092, 918),
    Pin("angola", "Angola", 1042, 1008),
    Pin("southafrica", "South Africa", 1116, 1086),
    Pin("madagascar", "Madagascar", 1305, 1056),
    Pin("uk", "Britain", 846, 378),
    Pin("france", "France", 888, 472),
    Pin("spain", "Spain", 808, 558),
    Pin("germany", "Germany", 998, 416),
    Pin("italy", "Italy", 976, 510),
    Pin("sweden", "Sweden", 1018, 280),
    Pin("romania", "Romania", 1112, 470),
    Pin("russia1", "West Russia", 1296, 338),
    Pin("russia2", "Siberia", 1630, 310),
    Pin("russia3", "East Russia", 1900, 296),
    Pin("turkey", "Turkey", 1206, 566),
    Pin("me", "Middle East", 1272, 642),
    Pin("ksa", "Saudi Arabia", 1290, 746),
    Pin("uae", "UAE", 1400, 770),
    Pin("iran", "Iran", 1384, 628),
    Pin("kazakhstan", "Kazakhstan", 1500, 464),
    Pin("mongolia", "Mongolia", 1735, 490),
    Pin("india", "India", 1574, 734),
    Pin("china", "China", 1770, 622),
    Pin("japan", "Japan", 2044, 590),
    Pin("thailand", "Thailand", 1738, 772),
    Pin("indonesia", "Indonesia", 1822, 886),
    Pin("australia", "Australia", 1926, 1044),
    Pin("newzealand", "New Zealand", 2100, 1088),
]


def faults(outlines):
    """Yields a line for each way in which a pin is misplaced."""
    for pin in PINS:
        if outlines[pin.shape].distance(Point(pin.x, pin.y)) > BADGE_RADIUS / 2:
            yield f"{pin.name}: the pin is off its land"
        if not HIGHEST <= pin.y <= LOWEST:
            yield f"{pin.name}: the pin is under a bar"
        left = pin.x // VIEW_WIDTH * VIEW_WIDTH
        if not box(left, 0, left + VIEW_WIDTH, MAP_HEIGHT).contains(pin.tap_square().union(pin.label())):
            yield f"{pin.name}: the pin or its label runs out of its view"
    for a, b in combinations(PINS, 2):
        if a.tap_square().intersection(b.tap_square()).area > 0:
            yield f"{a.name} and {b.name}: the tap squares overlap"
        if a.label().intersects(b.label()):
            yield f"{a.name} and {b.name}: the labels touch"
    for a, b in permutations(PINS, 2):
        if a.label().intersects(b.badge()):
            yield f"{a.name}: the label touches the badge of {b.name}"
