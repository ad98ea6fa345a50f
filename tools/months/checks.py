"""Known festival and adhik-month dates the computed months must agree with.

The dates are the ones printed in North Indian (purnimanta) almanacs for Delhi;
each check names the month a few days around the festival must fall in, so
that a month named one too early or too late fails.
"""

import datetime

D = datetime.date

# Holi, the day of colours, follows Holika Dahan on Phalgun purnima: the day
# before it is Phalgun, the day after it Chaitra.
HOLI = [D(2000, 3, 20), D(2001, 3, 10), D(2002, 3, 29), D(2003, 3, 18), D(2004, 3, 7),
        D(2005, 3, 26), D(2006, 3, 15), D(2007, 3, 4), D(2008, 3, 22), D(2009, 3, 11),
        D(2010, 3, 1), D(2011, 3, 20), D(2012, 3, 8), D(2013, 3, 27), D(2014, 3, 17), D(2015, 3, 6),
        D(2016, 3, 24), D(2017, 3, 13), D(2018, 3, 2), D(2019, 3, 21), D(2020, 3, 10),
        D(2021, 3, 29), D(2022, 3, 18), D(2023, 3, 8), D(2024, 3, 25), D(2025, 3, 14),
        D(2026, 3, 4)]
# Guru Purnima is Ashadh purnima, the last day of Ashadh.
GURU_PURNIMA = [D(2000, 7, 16), D(2011, 7, 15), D(2012, 7, 3), D(2013, 7, 22), D(2014, 7, 12),
                D(2015, 7, 31), D(2016, 7, 19), D(2017, 7, 9), D(2018, 7, 27), D(2019, 7, 16),
                D(2020, 7, 5), D(2021, 7, 24), D(2022, 7, 13), D(2023, 7, 3), D(2024, 7, 21),
                D(2025, 7, 10)]
# Diwali is the amavasya in the middle of purnimanta Kartik (amanta Ashvin's last day).
DIWALI = [D(1999, 11, 7), D(2000, 10, 26), D(2001, 11, 14), D(2002, 11, 4), D(2003, 10, 25),
          D(2004, 11, 12), D(2005, 11, 1), D(2006, 10, 21), D(2007, 11, 9), D(2008, 10, 28),
          D(2009, 10, 17), D(2010, 11, 5), D(2011, 10, 26), D(2012, 11, 13), D(2013, 11, 3),
          D(2014, 10, 23), D(2015, 11, 11), D(2016, 10, 30), D(2017, 10, 19), D(2018, 11, 7),
          D(2019, 10, 27), D(2020, 11, 14), D(2021, 11, 4), D(2022, 10, 24), D(2023, 11, 12),
          D(2025, 10, 20)]
# Maha Shivaratri: Phalgun krishna chaturdashi, two weeks into Phalgun.
SHIVARATRI = [D(2010, 2, 12), D(2011, 3, 2), D(2012, 2, 20), D(2013, 3, 10), D(2014, 2, 27),
              D(2015, 2, 17), D(2016, 3, 7), D(2017, 2, 24), D(2019, 3, 4), D(2020, 2, 21),
              D(2021, 3, 11), D(2022, 3, 1), D(2023, 2, 18), D(2024, 3, 8), D(2025, 2, 26)]
# Sharad Navratri begins on Ashvin shukla pratipada (after the adhik month in 2001 and 2020).
NAVRATRI = [D(2001, 10, 17), D(2015, 10, 13), D(2016, 10, 1), D(2017, 9, 21), D(2018, 10, 10),
            D(2019, 9, 29), D(2020, 10, 17), D(2021, 10, 7), D(2022, 9, 26), D(2023, 10, 15),
            D(2024, 10, 3), D(2025, 9, 22)]
# Births whose tithi is kept as a festival: (label, date, purnimanta month). Ramakrishna's
# Jayanti is Phalgun shukla dvitiya; Gandhi's birth, Bhadrapad krishna dvadashi in Gujarat's
# amanta calendar ("Rentia Baras"), lies in the dark half of purnimanta Ashvin.
BIRTHS = [("Ramakrishna", D(1836, 2, 18), "Phalgun"), ("Gandhi", D(1869, 10, 2), "Ashvin")]
# Adhik months: (name, first day, last day).
ADHIK = [("Ashvin", D(2001, 9, 18), D(2001, 10, 16)), ("Shravan", D(2004, 7, 18), D(2004, 8, 16)),
         ("Jyeshth", D(2007, 5, 17), D(2007, 6, 15)), ("Vaishakh", D(2010, 4, 15), D(2010, 5, 14)),
         ("Bhadrapad", D(2012, 8, 18), D(2012, 9, 16)), ("Ashadh", D(2015, 6, 17), D(2015, 7, 16)),
         ("Jyeshth", D(2018, 5, 16), D(2018, 6, 13)), ("Ashvin", D(2020, 9, 18), D(2020, 10, 16)),
         ("Shravan", D(2023, 7, 18), D(2023, 8, 16)), ("Jyeshth", D(2026, 5, 17), D(2026, 6, 15))]


def expectations():
    """(label, date, expected English month name) triples."""
    day = datetime.timedelta(days=1)
    for d in HOLI:
        yield f"Holi {d}", d - day, "Phalgun"
        yield f"Holi {d}", d + day, "Chaitra"
    for d in GURU_PURNIMA:
        yield f"Guru Purnima {d}", d, "Ashadh"
        yield f"Guru Purnima {d}", d + day, "Shravan"
    for d in DIWALI:
        yield f"Diwali {d}", d - 18 * day, "Ashvin"
        yield f"Diwali {d}", d, "Kartik"
        yield f"Diwali {d}", d + 18 * day, "Margashirsha"
    for d in SHIVARATRI:
        yield f"Maha Shivaratri {d}", d - 17 * day, "Magh"
        yield f"Maha Shivaratri {d}", d, "Phalgun"
    for d in NAVRATRI:
        yield f"Navratri {d}", d, "Ashvin"
    for label, d, month in BIRTHS:
        yield f"{label} {d}", d, month
    for name, first, last in ADHIK:
        yield f"Adhik {name} {first}", first - day, name
        yield f"Adhik {name} {first}", first, f"Adhik {name}"
        yield f"Adhik {name} {first}", last, f"Adhik {name}"
        yield f"Adhik {name} {first}", last + day, name


def failures(month_on):
    """Checks whose date falls in another month; month_on(date) gives the English name."""
    return [(label, d, want, month_on(d)) for label, d, want in expectations()
            if month_on(d) != want]


def count():
    return sum(1 for _ in expectations())
