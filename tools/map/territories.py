"""Which countries make up each shape on the map, and its colour in peace."""

SNOW = "#E6EFF2"
PALE = "#EFDFB6"
SAND = "#DFC48C"
STRAW = "#EFD07E"
OCHRE = "#DDAE5E"
TAN = "#C9A678"

# Countries go by their names in the atlas. Those left out are specks, or Antarctica.
SHAPES = {
    "greenland": (SNOW, "Greenland"),
    "alaska": (OCHRE, ""),
    "canada": (SAND, "Canada"),
    "usa": (STRAW, "United States of America"),
    "mexico": (OCHRE, "Mexico"),
    "nicaragua": (PALE, "Nicaragua, Guatemala, Belize, Honduras, El Salvador, Costa Rica, Panama, "
                        "Cuba, Haiti, Dominican Rep."),
    "colombia": (OCHRE, "Colombia, Ecuador"),
    "guyana": (PALE, "Guyana, Venezuela, Suriname"),
    "peru": (SAND, "Peru"),
    "bolivia": (TAN, "Bolivia, Paraguay"),
    "brazil": (STRAW, "Brazil"),
    "argentina": (PALE, "Argentina, Chile, Uruguay"),
    "mauritania": (PALE, "Mauritania, W. Sahara, Mali, Senegal, Gambia, Guinea-Bissau, Guinea, "
                         "Sierra Leone, Liberia, Côte d'Ivoire, Burkina Faso"),
    "algeria": (OCHRE, "Algeria, Morocco, Tunisia"),
    "libya": (SAND, "Libya, Chad"),
    "egypt": (STRAW, "Egypt"),
    "nigeria": (STRAW, "Nigeria, Niger, Benin, Togo, Ghana, Cameroon"),
    "sudan": (OCHRE, "Sudan, S. Sudan, Eritrea"),
    "kenya": (PALE, "Kenya, Ethiopia, Djibouti, Somalia, Somaliland, Uganda, Tanzania"),
    "congo": (TAN, "Dem. Rep. Congo, Congo, Gabon, Eq. Guinea, Central African Rep., Rwanda, Burundi"),
    "angola": (STRAW, "Angola, Zambia, Namibia"),
    "southafrica": (OCHRE, "South Africa, Lesotho, eSwatini, Botswana, Zimbabwe, Mozambique, Malawi"),
    "madagascar": (SAND, "Madagascar"),
    "uk": (SAND, "United Kingdom, Ireland, Iceland"),
    "france": (PALE, "France, Belgium, Luxembourg, Netherlands, Monaco"),
    "spain": (STRAW, "Spain, Portugal, Andorra"),
    "germany": (TAN, "Germany, Denmark, Poland, Czechia, Austria, Slovakia"),
    "italy": (STRAW, "Italy, Switzerland, Liechtenstein, Slovenia, San Marino, Vatican"),
    "sweden": (OCHRE, "Sweden, Norway, Finland, Estonia, Latvia, Lithuania"),
    "romania": (PALE, "Romania, Moldova, Ukraine, Belarus, Hungary, Croatia, Bosnia and Herz., Serbia, "
                      "Montenegro, Kosovo, Albania, Macedonia, Bulgaria, Greece"),
    "russia": (SAND, "Russia"),
    "turkey": (OCHRE, "Turkey, Georgia, Armenia, Azerbaijan, Cyprus, N. Cyprus"),
    "me": (PALE, "Syria, Lebanon, Israel, Palestine, Jordan, Iraq, Kuwait"),
    "ksa": (SAND, "Saudi Arabia, Yemen"),
    "uae": (STRAW, "United Arab Emirates, Oman, Qatar"),
    "iran": (TAN, "Iran, Afghanistan"),
    "kazakhstan": (PALE, "Kazakhstan, Uzbekistan, Turkmenistan, Kyrgyzstan, Tajikistan"),
    "mongolia": (TAN, "Mongolia"),
    "india": (OCHRE, "India, Pakistan, Nepal, Bhutan, Bangladesh, Sri Lanka, Siachen Glacier"),
    "china": (STRAW, "China, Hong Kong, Macao, North Korea, South Korea"),
    "japan": (PALE, "Japan"),
    "thailand": (PALE, "Thailand, Myanmar, Laos, Cambodia, Vietnam"),
    "indonesia": (SAND, "Indonesia, Malaysia, Brunei, Timor-Leste, Philippines, Papua New Guinea"),
    "australia": (OCHRE, "Australia"),
    "newzealand": (PALE, "New Zealand"),
}

AMERICAS = {"greenland", "alaska", "canada", "usa", "mexico", "nicaragua",
            "colombia", "guyana", "peru", "bolivia", "brazil", "argentina"}

# Pieces of a country that go to another shape: the (west, south, east, north) box round their middle.
EXCLAVES = [
    ("United States of America", (-180, 51, -129, 72), "alaska"),
    ("France", (-56, 1, -50, 7), "guyana"),
    ("Russia", (19, 54, 23, 56), "germany"),
    ("Russia", (32, 44, 37, 46.5), "romania"),
]

_OWNERS = {country: shape for shape, (_, countries) in SHAPES.items() for country in countries.split(", ")}


def shape_of(country, lon, lat):
    """The shape that owns the piece of a country centred on lon, lat; None if it is left off the map."""
    for name, (west, south, east, north), shape in EXCLAVES:
        if name == country and west < lon < east and south < lat < north:
            return shape
    return _OWNERS.get(country)
