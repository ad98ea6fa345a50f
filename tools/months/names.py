"""Month names and the HindiMonthID of each month row."""

# (Hindi, English), Chaitra first.
MONTHS = [
    ("चैत्र", "Chaitra"),
    ("वैशाख", "Vaishakh"),
    ("ज्येष्ठ", "Jyeshth"),
    ("आषाढ़", "Ashadh"),
    ("श्रावण", "Shravan"),
    ("भाद्रपद", "Bhadrapad"),
    ("आश्विन", "Ashvin"),
    ("कार्तिक", "Kartik"),
    ("मार्गशीर्ष", "Margashirsha"),
    ("पौष", "Paush"),
    ("माघ", "Magh"),
    ("फाल्गुन", "Phalgun"),
]
ADHIK = ("अधिक", "Adhik")

# Ids: 1..12 the months, 13..24 the adhik months, 25..36 a kshaya month that carries
# the names of month n and n + 1 (only those that occur get a row).
ORDINARY_ID, ADHIK_ID, KSHAYA_ID = 1, 13, 25


def month_id(name, kind):
    base = {"": ORDINARY_ID, "adhik": ADHIK_ID, "kshaya": KSHAYA_ID}[kind]
    return base + name


def month_names(name, kind):
    """(Hindi, English) of a month row."""
    hindi, english = MONTHS[name]
    if kind == "adhik":
        return f"{ADHIK[0]} {hindi}", f"{ADHIK[1]} {english}"
    if kind == "kshaya":
        hindi2, english2 = MONTHS[(name + 1) % 12]
        return f"{hindi}-{hindi2}", f"{english}-{english2}"
    return hindi, english


def split_id(month_id_value):
    """(name, kind) of an id: the inverse of month_id."""
    for kind, base in (("", ORDINARY_ID), ("adhik", ADHIK_ID), ("kshaya", KSHAYA_ID)):
        if base <= month_id_value < base + 12:
            return month_id_value - base, kind
    raise KeyError(month_id_value)


def english_name(month_id_value):
    """The English name of an id (for the checks and the summary)."""
    return month_names(*split_id(month_id_value))[1]
