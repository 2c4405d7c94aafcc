"""The board-game projection: landmarks are pinned to the map and the rest bends smoothly between them."""

import numpy as np

VIEW_WIDTH = 720
MAP_WIDTH = 3 * VIEW_WIDTH
MAP_HEIGHT = 1280


class Warp:
    """A thin-plate spline through {landmark: (lon, lat, x, y)}."""

    SLACK = 6  # Lets landmarks slip a little, which keeps the bends gentle.

    def __init__(self, landmarks):
        table = np.array(list(landmarks.values()), dtype=float)
        self._anchors = table[:, :2]
        count = len(table)
        rows = self._terms(self._anchors)
        rows[:, :count] += self.SLACK * np.eye(count)
        balance = np.hstack([rows[:, count:].T, np.zeros((3, 3))])
        targets = np.vstack([table[:, 2:], np.zeros((3, 2))])
        self._weights = np.linalg.solve(np.vstack([rows, balance]), targets)

    def _terms(self, points):
        distance = np.linalg.norm(points[:, None] - self._anchors[None], axis=2)
        bend = distance**2 * np.log(np.maximum(distance, 1e-9))
        return np.hstack([bend, np.ones((len(points), 1)), points])

    def __call__(self, lon_lats):
        places = self._terms(np.array(lon_lats, dtype=float)) @ self._weights
        return [tuple(place) for place in places.round(3)]


NEW_WORLD = Warp({
    "Bering Strait": (-168, 65.6, 18, 290),
    "Barrow": (-156.5, 71.3, 80, 225),
    "Alaska Peninsula": (-163, 55, 28, 402),
    "Yakutat": (-140, 60, 132, 350),
    "Mackenzie": (-135, 69.5, 172, 255),
    "Prince Patrick": (-120, 77, 255, 185),
    "Ellesmere": (-75, 83, 462, 140),
    "Thule": (-70, 77, 498, 198),
    "North Greenland": (-33, 83.5, 635, 155),
    "Scoresby Sound": (-22, 70, 688, 290),
    "Cape Farewell": (-44, 60, 605, 385),
    "Churchill": (-94, 59, 355, 372),
    "Newfoundland": (-53, 47.5, 578, 482),
    "Vancouver": (-123, 49, 170, 462),
    "Los Angeles": (-118, 34, 172, 602),
    "New York": (-74, 40.7, 465, 545),
    "Miami": (-80, 25.5, 432, 670),
    "Acapulco": (-100, 17, 272, 742),
    "Panama": (-79.5, 9, 412, 808),
    "Trinidad": (-61.5, 10.5, 535, 778),
    "Talara": (-81, -5, 385, 900),
    "Recife": (-35, -8, 700, 910),
    "Arica": (-70.3, -18.5, 462, 980),
    "Rio": (-43, -23, 648, 1003),
    "Buenos Aires": (-58, -34.5, 552, 1066),
    "Cape Horn": (-68, -55.5, 500, 1180),
})

OLD_WORLD = Warp({
    "Iceland": (-19, 65, 765, 252),
    "North Cape": (26, 71, 1100, 180),
    "Bergen": (5, 61, 930, 290),
    "Stockholm": (18, 59.3, 1055, 318),
    "Cape Wrath": (-5, 58.6, 822, 300),
    "Land's End": (-5.7, 50, 800, 430),
    "Dover": (1.4, 51.1, 882, 418),
    "Finisterre": (-9.3, 43, 748, 522),
    "Gibraltar": (-5.6, 36, 790, 622),
    "Marseille": (5.4, 43.3, 915, 530),
    "Venice": (12.3, 45.4, 992, 500),
    "Sicily": (15, 37, 1025, 618),
    "Athens": (23.7, 38, 1110, 600),
    "Istanbul": (29, 41, 1155, 548),
    "St Petersburg": (30, 60, 1158, 308),
    "Moscow": (37.6, 55.7, 1235, 358),
    "Baku": (50, 40.4, 1345, 538),
    "Suez": (32.5, 30, 1180, 700),
    "Kuwait": (48, 29.5, 1325, 692),
    "Hormuz": (56.4, 26.4, 1405, 722),
    "Ras al Hadd": (59.8, 22.5, 1436, 770),
    "Aden": (43.5, 12.7, 1282, 852),
    "Horn of Africa": (51.2, 11.8, 1348, 866),
    "Dakar": (-17.5, 14.7, 738, 815),
    "Lagos": (3.4, 6.4, 918, 880),
    "Luanda": (13.2, -9, 1005, 985),
    "Mombasa": (39.7, -4, 1232, 962),
    "Cape Agulhas": (20, -34.8, 1070, 1160),
    "Madagascar": (47, -19, 1305, 1062),
    "Yamal": (70, 73, 1480, 205),
    "Urals": (60, 56, 1425, 368),
    "Cape Chelyuskin": (104, 77.7, 1710, 165),
    "Lena": (128, 73, 1850, 208),
    "Cape Dezhnev": (190, 66, 2146, 258),
    "Kamchatka": (156.7, 51, 2050, 435),
    "Baikal": (105, 52, 1740, 440),
    "Almaty": (77, 43, 1560, 525),
    "Vladivostok": (132, 43, 1940, 530),
    "Tokyo": (140, 35.5, 2040, 612),
    "Kyushu": (131, 31, 1962, 660),
    "Shanghai": (122, 31, 1882, 652),
    "Karachi": (67, 25, 1492, 725),
    "Cape Comorin": (77.5, 8, 1570, 872),
    "Calcutta": (88.5, 22, 1645, 738),
    "Hong Kong": (114, 22, 1832, 735),
    "Singapore": (104, 1.3, 1755, 890),
    "Port Moresby": (147, -9.5, 2040, 945),
    "Darwin": (131, -12.4, 1922, 978),
    "Cape Leeuwin": (115, -34.3, 1805, 1118),
    "Melbourne": (145, -38.5, 1990, 1142),
    "Brisbane": (153.5, -28, 2044, 1068),
    "Auckland": (174.8, -37, 2118, 1052),
    "Invercargill": (168, -46.5, 2066, 1150),
})
