#!/usr/bin/env python3
"""Writes data/shani.dat, the table of Saturn's sidereal sign ingresses read by the sade sati page.

Run by hand (needs the Debian packages swetest and swe-basic-data); the file is committed and the
build only copies it. Saturn is geocentric, apparent, sidereal with the Lahiri ayanamsha (-sid1).
Every crossing of a sign edge is an ingress, forward or retrograde, so a retrograde return into
the sign just left is a line of its own, in time order.

One line per ingress, columns:
  1-10   date of the ingress in India Standard Time (UT+5:30), "DD-MM-YYYY"
  11-20  a blank, the time "HH:MM" (IST) and four blanks; informative only
  21-    number 1..12 of the sign entered (1 Mesha .. 12 Meena)
"""

import argparse
import datetime
import os
import subprocess
import sys

SWETEST = "swetest"
IST = datetime.timedelta(hours=5, minutes=30)
JD_OF_1970 = 2440587.5
# swetest stops after 36525 output lines; longer spans are asked for in pieces.
CHUNK_DAYS = 30000
MINUTES_A_DAY = 1440
# The ephemeris files cover 1800-2400; 1800-01-01 0h itself lies just outside them.
FIRST_DAY = datetime.date(1800, 1, 2)
# The page reads to the end of 2150, and the ingress after a last one into a sign may end a period.
LAST_DAY = datetime.date(2160, 12, 31)
# A station this close to a sign edge (degrees) is looked at minute by minute, so that an edge
# crossed and recrossed between two daily samples is not missed.
STATION_MARGIN = 0.05

# Published Lahiri ingress dates (IST) the table must contain: (date, sign entered).
CHECKS = [
    (datetime.date(2017, 1, 26), 9),   # Dhanu
    (datetime.date(2017, 6, 21), 8),   # back into Vrishchika
    (datetime.date(2017, 10, 26), 9),  # Dhanu again
    (datetime.date(2020, 1, 24), 10),  # Makara
    (datetime.date(2022, 4, 29), 11),  # Kumbha
    (datetime.date(2022, 7, 12), 10),  # back into Makara
    (datetime.date(2023, 1, 17), 11),  # Kumbha again
    (datetime.date(2025, 3, 29), 12),  # Meena
]


def run(args):
    cmd = [SWETEST, *args, "-p6", "-sid1", "-eswe", "-head", "-g,"]
    done = subprocess.run(cmd, check=True, capture_output=True, text=True)
    text = done.stdout + done.stderr
    if "Moshier" in text or "not found" in text or "exceeded" in text:
        raise SystemExit("swetest did not give what was asked:\n" + " ".join(cmd) + "\n" + text)
    return [line for line in done.stdout.splitlines() if line.strip()]


def jd_of_date(d):
    """Julian day of 0h UT of a date."""
    return JD_OF_1970 + (d - datetime.date(1970, 1, 1)).days


def sign_of(longitude):
    """Sign 1..12 of a sidereal longitude in degrees."""
    return int(longitude % 360 // 30) + 1


def daily(first, last):
    """[(jd, longitude, speed)] at 0h UT of every date from first to last."""
    rows = []
    day = first
    while day <= last:
        n = min(CHUNK_DAYS, (last - day).days + 1)
        for line in run([f"-b{day.day}.{day.month}.{day.year}", "-ut0", "-fJls", f"-n{n}", "-s1"]):
            jd, lon, speed = (float(x) for x in line.split(","))
            rows.append((jd, lon, speed))
        day += datetime.timedelta(days=n)
    return rows


def minutes_of_day(jd):
    """[(UT datetime, sign)] at every minute from jd (0h UT) to the next 0h UT, both included."""
    samples = []
    for line in run([f"-bj{jd:.1f}", "-ut", "-fTl", f"-n{MINUTES_A_DAY + 1}", "-s1m"]):
        when, lon = (x.strip() for x in line.split(","))
        stamp = datetime.datetime.strptime(when.removesuffix(" UT"), "%d.%m.%Y %H:%M:%S")
        samples.append((stamp, sign_of(float(lon))))
    return samples


def near_edge(lon):
    edge = lon % 30
    return min(edge, 30 - edge) < STATION_MARGIN


def ingresses(first, last):
    """[(UT datetime of the first minute in the new sign, sign entered)] in time order."""
    rows = daily(first, last)
    found = []
    for (jd, lon, speed), (_, next_lon, next_speed) in zip(rows, rows[1:]):
        crosses = sign_of(lon) != sign_of(next_lon)
        station = (speed > 0) != (next_speed > 0) and (near_edge(lon) or near_edge(next_lon))
        if not crosses and not station:
            continue
        samples = minutes_of_day(jd)
        for (_, before), (stamp, after) in zip(samples, samples[1:]):
            if after != before:
                found.append((stamp, after))
    # A crossing exactly at 0h UT shows in two neighbouring days' samples.
    unique = []
    for row in found:
        if not unique or unique[-1] != row:
            unique.append(row)
    return unique


def line_of(stamp, sign):
    local = stamp + IST
    return f"{local:%d-%m-%Y} {local:%H:%M}    {sign}"


def check(table):
    by_date = {(stamp + IST).date(): sign for stamp, sign in table}
    wrong = [(d, s) for d, s in CHECKS if by_date.get(d) != s]
    if wrong:
        raise SystemExit(f"published ingresses missing from the table: {wrong}")
    for (_, a), (_, b) in zip(table, table[1:]):
        if b not in (a % 12 + 1, (a - 2) % 12 + 1):
            raise SystemExit(f"sign {a} followed by sign {b}: an ingress was missed")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default_out = os.path.join(here, "..", "..", "data", "shani.dat")
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=default_out, help="file to write (data/shani.dat)")
    args = parser.parse_args()

    table = ingresses(FIRST_DAY, LAST_DAY)
    check(table)
    retrograde = sum(1 for (_, a), (_, b) in zip(table, table[1:]) if b == (a - 2) % 12 + 1)
    with open(args.out, "w", encoding="ascii", newline="\n") as out:
        for stamp, sign in table:
            out.write(line_of(stamp, sign) + "\n")
    first, last = table[0][0] + IST, table[-1][0] + IST
    print(f"{len(table)} ingresses ({retrograde} retrograde) from {first:%d-%m-%Y} to "
          f"{last:%d-%m-%Y} written to {os.path.normpath(args.out)}", file=sys.stderr)


if __name__ == "__main__":
    main()
