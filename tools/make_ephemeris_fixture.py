#!/usr/bin/env python3
"""Writes tests/engine/data/ephemeris_fixture.csv from the Swiss Ephemeris command line tool.

Run by hand once (needs the Debian packages swetest and swe-basic-data); the CSV is committed and
the build never runs this script. Every moment is chosen in whole minutes of universal time and
computed for each place, so the zone clock time given to the chart engine is exact.

Longitudes are geocentric apparent positions, sidereal with the Lahiri ayanamsa (-sid1), in
degrees [0, 360). The node is the mean node. The ascendant comes from the house computation for
the place (it is the same in every quadrant or equal system).
"""

import csv
import datetime
import os
import subprocess
import sys

# name, latitude (deg, min, dir), longitude (deg, min, dir), zone hours east, zone meridian east
PLACES = [
    ("delhi", (28, 39, "N"), (77, 13, "E"), 5.5, 82.5),
    ("london", (51, 30, "N"), (0, 8, "W"), 0.0, 0.0),
    ("newyork", (40, 43, "N"), (74, 0, "W"), -5.0, -75.0),
    ("sydney", (33, 52, "S"), (151, 12, "E"), 10.0, 150.0),
]

# swetest body code, CSV column, swetest output name
BODIES = [
    ("0", "sun", "Sun"),
    ("1", "moon", "Moon"),
    ("2", "mercury", "Mercury"),
    ("3", "venus", "Venus"),
    ("4", "mars", "Mars"),
    ("5", "jupiter", "Jupiter"),
    ("6", "saturn", "Saturn"),
    ("7", "uranus", "Uranus"),
    ("8", "neptune", "Neptune"),
    ("9", "pluto", "Pluto"),
    ("m", "mean_node", "mean Node"),
]

HEADER = (
    [
        "name",
        "day",
        "month",
        "year",
        "hour",
        "minute",
        "second",
        "lat_deg",
        "lat_min",
        "lat_dir",
        "lon_deg",
        "lon_min",
        "lon_dir",
        "zone_hours",
        "zone_meridian",
        "ut",
    ]
    + [column for _, column, _ in BODIES]
    + ["ascendant", "ayanamsa_true", "ayanamsa_mean"]
)


def moments():
    """About fifty UT moments spread over 1900..2100, every month and hour, whole minutes."""
    result = []
    for i in range(46):
        year = 1900 + (i * 200) // 45
        month = 1 + (i * 5) % 12
        day = 1 + (i * 11) % 28
        hour = (i * 7 + 3) % 24
        minute = (i * 37) % 60
        result.append(datetime.datetime(year, month, day, hour, minute))
    result += [
        datetime.datetime(1900, 2, 28, 20, 15),  # 1900 is not a leap year
        datetime.datetime(1999, 12, 31, 21, 47),  # the clock is already in 2000 east of Greenwich
        datetime.datetime(2000, 2, 29, 2, 5),  # leap day
        datetime.datetime(2100, 2, 28, 23, 59),  # 2100 is not a leap year
    ]
    return sorted(result)


def parse_swetest(text):
    values = {}
    for line in text.splitlines():
        parts = line.split()
        if len(parts) < 2:
            continue
        try:
            number = float(parts[-1])
        except ValueError:
            raise SystemExit("unexpected swetest line: " + line)
        values[" ".join(parts[:-1])] = number
    return values


def swetest(ut, lat, lon, extra):
    command = [
        "swetest",
        "-b%d.%d.%d" % (ut.day, ut.month, ut.year),
        "-ut%02d:%02d:00" % (ut.hour, ut.minute),
        "-p" + "".join(code for code, _, _ in BODIES) + "b",
        "-fPl",
        "-head",
        "-eswe",
        "-sid1",
        "-house%.10f,%.10f,E" % (lon, lat),
    ] + extra
    out = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    return parse_swetest(out)


def signed_degrees(deg, minutes, direction, negative):
    value = deg + minutes / 60.0
    return -value if direction == negative else value


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    target = os.path.join(root, "tests", "engine", "data", "ephemeris_fixture.csv")
    rows = []
    for index, ut in enumerate(moments(), start=1):
        for place, lat, lon, zone_hours, zone_meridian in PLACES:
            lat_value = signed_degrees(*lat, "S")
            lon_value = signed_degrees(*lon, "W")
            apparent = swetest(ut, lat_value, lon_value, [])
            # Without nutation the Lahiri value is the mean ayanamsa, the one a polynomial gives.
            mean = swetest(ut, lat_value, lon_value, ["-nonut"])
            clock = ut + datetime.timedelta(hours=zone_hours)
            assert clock.second == 0 and clock - datetime.timedelta(hours=zone_hours) == ut
            row = [
                "m%02d-%s" % (index, place),
                clock.day,
                clock.month,
                clock.year,
                clock.hour,
                clock.minute,
                0,
                lat[0],
                lat[1],
                lat[2],
                lon[0],
                lon[1],
                lon[2],
                zone_hours,
                zone_meridian,
                ut.strftime("%Y-%m-%dT%H:%M"),
            ]
            row += ["%.7f" % apparent[name] for _, _, name in BODIES]
            row += [
                "%.7f" % apparent["Ascendant"],
                "%.7f" % apparent["Ayanamsha"],
                "%.7f" % mean["Ayanamsha"],
            ]
            rows.append(row)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "w", newline="") as f:
        writer = csv.writer(f, lineterminator="\n")
        writer.writerow(HEADER)
        writer.writerows(rows)
    print("wrote %d rows to %s" % (len(rows), target), file=sys.stderr)


if __name__ == "__main__":
    main()
