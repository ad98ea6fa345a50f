"""New and full moons, the amanta months they bound, and the purnimanta (North Indian) months.

Rules (README.md says why):
  - An amanta month runs from a new moon to the next. Its name comes from the
    Lahiri sidereal sign s of the Sun at the new moon that begins it: the month
    whose Sun enters Mesha (s = Meena) is Chaitra, so name = (s + 1) mod 12.
  - The number of sankrantis in it is (s_next - s) mod 12: 0 makes it adhik
    (named like the month after it), 2 makes it kshaya (it carries both names,
    the second month's own name is skipped).
  - A purnimanta month runs from the day after a full moon to the next full
    moon and takes the name of the amanta month that begins at the new moon
    inside it. An adhik month keeps its amanta bounds (new moon to new moon)
    and splits the nija month of the same name: nija dark half, adhik month,
    nija bright half. (When the nija month is itself kshaya, as in 1963, both
    halves carry its two names.)
  - A month starts on the civil day (IST) of the first Delhi sunrise after the
    full (or new) moon that ends the one before.
"""

import datetime
from dataclasses import dataclass

import ephemeris

NEW, FULL = 0.0, 180.0


def wrap180(angle):
    return (angle + 180.0) % 360.0 - 180.0


@dataclass
class Lunation:
    jd: float  # UT
    kind: float  # NEW or FULL
    sun: float  # sidereal longitude of the Sun, degrees [0, 360)


def _refine(jd, target):
    """Newton steps on the elongation until it is within a second of time."""
    for _ in range(8):
        t, s, vs, m, vm = ephemeris.at(jd)
        step = wrap180(m - s - target) / (vm - vs)
        jd -= step
        if abs(step) < 1e-6:
            break
    else:
        raise RuntimeError(f"no convergence near JD {jd}")
    return Lunation(jd, target, ephemeris.at(jd)[1] % 360.0)


def lunations(first, days):
    """Every new and full moon from 0h UT of `first` over `days` days, in time order."""
    samples = ephemeris.daily(first, days)
    events = []
    for a, b in zip(samples, samples[1:]):
        for target in (NEW, FULL):
            da = wrap180(a[3] - a[1] - target)
            db = wrap180(b[3] - b[1] - target)
            if da < 0 <= db:
                guess = a[0] + (b[0] - a[0]) * (-da) / (db - da)
                events.append(_refine(guess, target))
    return events


@dataclass
class Amanta:
    start: Lunation  # the new moon that begins it
    name: int  # 0 Chaitra .. 11 Phalgun (for kshaya, the first of its two names)
    sankrantis: int  # 0 adhik, 1 ordinary, 2 kshaya


def sign(longitude):
    return int(longitude // 30) % 12


def amanta_months(new_moons):
    months = []
    for nm, following in zip(new_moons, new_moons[1:]):
        s = sign(nm.sun)
        count = (sign(following.sun) - s) % 12
        if count > 2:
            raise RuntimeError(f"{count} sankrantis in the month from JD {nm.jd}")
        months.append(Amanta(nm, (s + 1) % 12, count))
    return months


@dataclass
class Start:
    date: datetime.date  # first civil day
    name: int  # 0 Chaitra .. 11 Phalgun
    kind: str  # "", "adhik" or "kshaya"
    at: Lunation  # the full or new moon it follows


def first_day_after(jd, rises):
    """Civil date of the first Delhi sunrise after a UT instant."""
    d = ephemeris.ist_date(jd)
    return d if jd < rises[d] else d + datetime.timedelta(days=1)


def purnimanta_starts(events, rises):
    """The first day of each purnimanta month and of each adhik month, in date order."""
    full = [e for e in events if e.kind == FULL]
    amanta = amanta_months([e for e in events if e.kind == NEW])
    starts = []
    j = 0
    while j + 1 < len(full):
        inner = [k for k, a in enumerate(amanta) if full[j].jd < a.start.jd < full[j + 1].jd]
        if not inner:
            break  # past the last complete amanta month
        k = inner[0]
        month = amanta[k]
        begin = first_day_after(full[j].jd, rises)
        if month.sankrantis:
            kind = "kshaya" if month.sankrantis == 2 else ""
            starts.append(Start(begin, month.name, kind, full[j]))
            j += 1
        else:
            if k + 1 >= len(amanta):
                break
            nija = amanta[k + 1]
            if nija.name != month.name or nija.sankrantis == 0:
                raise RuntimeError(f"adhik month from JD {month.start.jd} has no nija month")
            kind = "kshaya" if nija.sankrantis == 2 else ""
            starts.append(Start(begin, month.name, kind, full[j]))
            starts.append(
                Start(first_day_after(month.start.jd, rises), month.name, "adhik", month.start))
            starts.append(Start(first_day_after(nija.start.jd, rises), month.name, kind, nija.start))
            j += 2
    return starts
