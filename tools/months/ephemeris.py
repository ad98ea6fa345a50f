"""Sun, Moon and sunrise from the Swiss Ephemeris, by running Debian's `swetest`.

Every position is geocentric, apparent, sidereal with the Lahiri ayanamsha
(-sid1); the Moon-Sun elongation does not depend on the ayanamsha. Times are
Julian days in Universal Time.
"""

import datetime
import subprocess

SWETEST = "swetest"
# Delhi: longitude east, latitude north (degrees), elevation (metres).
DELHI = (77.2090, 28.6139, 216)
IST_DAYS = 5.5 / 24  # India Standard Time, UTC+5:30
JD_OF_1970 = 2440587.5
# swetest stops after 36525 output lines; longer spans are asked for in pieces.
CHUNK_DAYS = 10000


def run(args):
    cmd = [SWETEST, *args, "-eswe", "-head"]
    out = subprocess.run(cmd, check=True, capture_output=True, text=True).stdout
    if "Moshier" in out or "not found" in out:
        raise SystemExit("swetest has no ephemeris files (apt-get install swe-basic-data):\n" + out)
    return [line for line in out.splitlines() if line.strip()]


def jd_of_date(d):
    """Julian day of 0h UT of a date."""
    return JD_OF_1970 + (d - datetime.date(1970, 1, 1)).days


def ist_date(jd):
    """Civil date in India Standard Time of a UT instant."""
    days = jd + IST_DAYS - JD_OF_1970
    return datetime.date(1970, 1, 1) + datetime.timedelta(days=int(days // 1))


def _sun_moon(lines):
    """Pairs of lines "jd longitude speed" (Sun, then Moon) -> [(jd, sun, sun', moon, moon')]."""
    rows = []
    for sun, moon in zip(lines[0::2], lines[1::2]):
        jd, s, vs = (float(x) for x in sun.split())
        jd2, m, vm = (float(x) for x in moon.split())
        assert jd == jd2, (sun, moon)
        rows.append((jd, s, vs, m, vm))
    return rows


def _chunks(first, days):
    """(date, days) pieces of at most CHUNK_DAYS covering `days` days from `first`."""
    for offset in range(0, days, CHUNK_DAYS):
        yield first + datetime.timedelta(days=offset), min(CHUNK_DAYS, days - offset)


def _date_arg(d):
    return f"-b{d.day}.{d.month}.{d.year}"


def daily(first, days):
    """Sun and Moon at 0h UT of `days` consecutive dates from `first`."""
    rows = []
    for start, n in _chunks(first, days):
        rows += _sun_moon(run([_date_arg(start), "-ut0", "-p01", "-sid1", "-fJls", f"-n{n}", "-s1"]))
    return rows


def at(jd):
    """(jd, sun, sun speed, moon, moon speed) at one instant; degrees and degrees a day."""
    return _sun_moon(run([f"-bj{jd:.9f}", "-ut", "-p01", "-sid1", "-fJls"]))[0]


def sunrises(first, days):
    """Delhi sunrise (upper limb, with refraction) as {IST date: UT Julian day}."""
    lon, lat, elev = DELHI
    lines = []
    for start, n in _chunks(first, days):
        lines += run([_date_arg(start), "-ut0", "-p0", "-rise", f"-geopos{lon},{lat},{elev}", f"-n{n}"])
    rises = {}
    for line in lines:
        fields = line.split()
        if len(fields) < 3 or fields[0] != "rise" or fields[1] == "-":
            continue
        d, m, y = (int(x) for x in fields[1].split("."))
        hh, mm, ss = fields[2].split(":")
        jd = jd_of_date(datetime.date(y, m, d)) + (int(hh) + int(mm) / 60 + float(ss) / 3600) / 24
        rises[ist_date(jd)] = jd
    return rises
