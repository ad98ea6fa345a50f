#!/usr/bin/env python3
"""Check the generated places files: layout, every angle read the way the
program reads it, name limits, uniqueness, and coordinates of a few well-known
places against independently published values."""

import argparse
import collections
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_DIR = os.path.normpath(os.path.join(HERE, "..", "..", "data", "places"))
MAX_NAME = 30

# (place, zone, zone meridian, latitude, longitude, must match): published
# coordinates (degrees, minutes, seconds; south and west negative).  Delhi's
# gazetteer point lies in Old Delhi; the encyclopaedia point further south is
# shown for comparison only.
SPOT_CHECKS = [
    ("Delhi", "India", "82E30", (28, 39, 7), (77, 13, 53), True),
    ("Delhi", "India", "82E30", (28, 36, 36), (77, 13, 48), False),
    ("Mumbai", "India", "82E30", (19, 4, 34), (72, 52, 39), True),
    ("Varanasi", "India", "82E30", (25, 19, 8), (83, 0, 46), True),
    ("Ujjain", "India", "82E30", (23, 10, 0), (75, 47, 0), True),
    ("Kathmandu", "Nepal", "86E15", (27, 42, 36), (85, 19, 12), True),
    ("London", "United Kingdom", "0E00", (51, 30, 26), (0, -7, -39), True),
    ("New York City", "United States (UTC-5:00)", "75W00", (40, 42, 46), (-74, 0, -22), True),
]


def dms(d, m, s):
    return d + m / 60 + s / 3600


def parse_deg_min_dir(text):
    """The program's reading of an AngleText: the last non-digit is the
    direction, the digits before it the degrees, the digits after it the
    minutes (a single minute digit counts as tens)."""
    acc, degrees, direction = "", None, None
    for c in text:
        if not c.isdigit() or not c.isascii():
            direction = c
            degrees = int(acc) if acc else 0
            acc = ""
        else:
            acc += c
    if len(acc) < 2:
        acc += "0"
    return degrees, int(acc), direction


def strict_angle(text, letters, max_deg, what, errors):
    deg, mins, d = parse_deg_min_dir(text)
    form_ok = (
        d in letters
        and text == f"{deg}{d}{mins:02d}"  # no leading zeros, two minute digits
        and 0 <= mins <= 59
        and 0 <= deg <= max_deg
        and (deg < max_deg or mins == 0)
    )
    if not form_ok:
        errors.append(f"{what}: bad angle {text!r}")
        return None
    sign = -1 if d in ("S", "W") else 1
    return sign * (deg + mins / 60)


def read_tsv(path, header, errors):
    with open(path, "rb") as fh:
        data = fh.read()
    if b"\r" in data:
        errors.append(f"{path}: CR found (LF line ends expected)")
    text = data.decode("utf-8")
    if not text.endswith("\n"):
        errors.append(f"{path}: no final LF")
    lines = text.split("\n")[:-1]
    if lines[0] != header:
        errors.append(f"{path}: header {lines[0]!r}")
    rows = []
    width = header.count("\t") + 1
    for n, line in enumerate(lines[1:], 2):
        f = line.split("\t")
        if len(f) != width:
            errors.append(f"{path}:{n}: {len(f)} fields")
            continue
        rows.append(f)
    return rows


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--dir", default=DEFAULT_DIR)
    args = ap.parse_args()
    errors = []

    countries = read_tsv(os.path.join(args.dir, "Countries.tsv"), "Country ID\tCountry\tZone", errors)
    places = read_tsv(
        os.path.join(args.dir, "Places.tsv"), "Place ID\tCountry ID\tPlaceName\tLatitude\tLongitude", errors
    )

    zone_of = {}
    for k, (cid, name, zone) in enumerate(countries, 1):
        if cid != str(k):
            errors.append(f"country id {cid} at row {k}")
        if not name or len(name) > MAX_NAME or name != name.strip():
            errors.append(f"country name {name!r}")
        # East meridians run to 210E00 (UTC+14:00); west ones to 180W00.
        strict_angle(zone, ("E", "W"), 210 if "E" in zone else 180, f"zone {name}", errors)
        zone_of[cid] = (name, zone)
    names = [c[1].casefold() for c in countries]
    if len(set(names)) != len(names):
        errors.append("duplicate zone names")

    seen = set()
    first_of_zone = {}
    last_zone = None
    zone_blocks = set()
    coords = {}
    for k, (pid, cid, name, lat, lng) in enumerate(places, 1):
        if pid != str(k):
            errors.append(f"place id {pid} at row {k}")
        if cid not in zone_of:
            errors.append(f"place {pid}: unknown zone {cid}")
        if cid != last_zone:
            if cid in zone_blocks:
                errors.append(f"zone {cid} not contiguous at place {pid}")
            zone_blocks.add(cid)
            first_of_zone[cid] = name
            last_zone = cid
        if not name or len(name) > MAX_NAME or name != name.strip():
            errors.append(f"place {pid}: name {name!r}")
        key = (cid, name.casefold())
        if key in seen:
            errors.append(f"place {pid}: duplicate name {name!r} in zone {cid}")
        seen.add(key)
        la = strict_angle(lat, ("N", "S"), 90, f"place {pid} latitude", errors)
        lo = strict_angle(lng, ("E", "W"), 180, f"place {pid} longitude", errors)
        coords[(zone_of.get(cid, ("?",))[0], name)] = (la, lo)

    print(f"Countries: {len(countries)} rows; Places: {len(places)} rows in {len(zone_blocks)} zones")
    for f in ("Countries.tsv", "Places.tsv"):
        print(f"  {f}: {os.path.getsize(os.path.join(args.dir, f))} bytes")

    india = [c for c in countries if c[1] == "India"]
    if len(india) != 1 or india[0][2] != "82E30":
        errors.append("start zone 'India' 82E30 missing")
    elif ("India", "Delhi") not in coords:
        errors.append("start place 'Delhi' missing")

    for name, zone, meridian, lat, lon, must in SPOT_CHECKS:
        got = coords.get((zone, name))
        zrow = [c for c in countries if c[1] == zone]
        if got is None or not zrow:
            errors.append(f"spot check: {name} in {zone} missing")
            continue
        if zrow[0][2] != meridian:
            errors.append(f"spot check: zone {zone} is {zrow[0][2]}, expected {meridian}")
        dlat = abs(got[0] - dms(*lat)) * 60
        dlon = abs(got[1] - dms(*lon)) * 60
        verdict = "ok" if dlat <= 1.0 and dlon <= 1.0 else "OFF"
        note = "" if must else " (comparison only)"
        print(f"  {name:14} {zone:26} {zrow[0][2]:>6}  diff {dlat:.2f}' {dlon:.2f}'  {verdict}{note}")
        if must and verdict != "ok":
            errors.append(f"spot check: {name} off by {dlat:.2f}' / {dlon:.2f}'")

    per_zone = collections.Counter(c for _, c, *_ in places)
    big = sorted(per_zone.items(), key=lambda kv: -kv[1])[:5]
    print("  largest zones:", ", ".join(f"{zone_of[c][0]} {n} (first {first_of_zone[c]})" for c, n in big))

    for e in errors[:40]:
        print("ERROR", e)
    print(f"{len(errors)} errors")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
