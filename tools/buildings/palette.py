"""The colours of the bases. A material is the set of tones that one solid is shaded with."""

from typing import NamedTuple

NIGHT = "#101B26"
SOOT = "#2A262C"
ASH = "#9A9AA2"
PAPER = "#F6F1E3"
EMBER = "#FF7A29"


def mix(colour, other, amount):
    """Return `colour` moved `amount` (0 to 1) of the way to `other`."""
    pairs = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in pairs)


class Material(NamedTuple):
    """Three flat tones, and a highlight made from the lightest."""

    light: str
    mid: str
    dark: str

    @property
    def shine(self):
        return mix(self.light, "#FFFFF0", 0.55)

    def burnt(self):
        """The same paint after a fire."""
        return Material(*(mix(tone, grey, 0.55) for tone, grey in zip(self, ("#8A8280", "#5E5858", "#3C383C"))))


OLIVE = Material("#94B85A", "#6B8E3A", "#496528")
RUST = Material("#E8735A", "#C8452F", "#8E2C1E")
GOLD = Material("#FFE28A", "#FFC53D", "#C98A1B")
HAZARD = Material("#FFCF4F", "#F5B52E", "#C98A1B")
CYAN = Material("#A5F0FA", "#45D4E8", "#1F92A8")
STEEL = Material("#9DB6C8", "#66869E", "#3F5B72")
IRON = Material("#587388", "#384E61", "#22384A")
BLACK = Material("#33414F", "#222E3A", "#16212C")
SAND = Material("#EAD6A8", "#D8BC84", "#A98C58")
CREAM = Material("#FFFCF2", "#E9E3D1", "#B3B2AC")
CONCRETE = Material("#DDDACB", "#B5B5AB", "#83898C")
WOOD = Material("#D9A05F", "#B0753C", "#7A4C27")
BRICK = Material("#DDB590", "#BF9068", "#8C6247")
ROCK = Material("#B5A291", "#8A786D", "#5E5153")
SKIN = Material("#FFDDB8", "#F5C193", "#D89868")
SMOKE = Material("#7A7C86", "#565862", "#3B3D47")
STEAM = Material("#FFFFFF", "#F1F5F7", "#C3D3DE")
ORANGE = Material("#FFB066", "#F58432", "#BC5519")

PAVING = Material("#B9BDB8", "#8E9698", "#656F76")
ASPHALT = Material("#6C7A88", "#4F5C6A", "#384451")
DIRT = Material("#CDAB74", "#A07D4E", "#775A38")
TURF = Material("#B9B873", "#94794A", "#6E5836")
