#!/usr/bin/env python3
"""Compute the Hindi (purnimanta) months and write the texts database's month tables.

Writes Months.txt (the month names) and MonthsTable.txt (the first day of each
month, 1800 to 2159, the years the Saturn ingress table covers) in the builder's
table-file format, after checking the computed calendar against known festival
dates. See README.md.
"""

import argparse
import bisect
import datetime
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean

import checks  # noqa: E402
import ephemeris  # noqa: E402
import lunar  # noqa: E402
import names  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "data", "texts"))

# Written rows: every month computed that starts up to LAST_DAY, and the next start, which
# ends the last of them; the program reads the table from its first to its last start.
LAST_DAY = datetime.date(2159, 12, 31)
# Computed span: the ephemeris files cover 1800-2400 (1800-01-01 0h itself lies just outside),
# and a margin after LAST_DAY so that its last months are known with their adhik neighbours.
COMPUTE_FROM = datetime.date(1800, 1, 2)
COMPUTE_TO = datetime.date(2160, 6, 1)

# Cases close enough to call for a word in the summary.
NEAR_SIGN_DEGREES = 0.1  # Sun this near a sign boundary at a new moon (about 2.4 hours)
NEAR_SUNRISE_DAYS = 15 / 1440  # a full or new moon this near sunrise


def month_rows(starts):
    return [(names.month_id(s.name, s.kind), s.date) for s in starts]


def lookup(rows):
    """month_on(date): the English name of the row with the latest start not after date."""
    dates = [d for _, d in rows]

    def month_on(d):
        i = bisect.bisect_right(dates, d) - 1
        return names.english_name(rows[i][0]) if i >= 0 else None

    return month_on


def written(rows):
    last = min(i for i, (_, d) in enumerate(rows) if d > LAST_DAY)
    return rows[:last + 1]


def write_months(path, ids):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("# The Hindi (lunar) months: 1-12 Chaitra to Phalgun, 13-24 the adhik (intercalary)\n"
                "# months, 25-36 a kshaya month carrying two names (only those that occur).\n"
                "# Made by tools/months/generate.py; do not edit by hand.\n")
        f.write("HindiMonthID\tHindi\tEnglish\n")
        for i in sorted(ids):
            hindi, english = names.month_names(*names.split_id(i))
            f.write(f"{i}\t{hindi}\t{english}\n")


def write_starts(path, rows):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(f"# The first day of each Hindi month (purnimanta, North India), {rows[0][1].year}-"
                f"{rows[-1][1].year}: the day\n"
                "# of the first Delhi sunrise after the full moon (after the new moon for an adhik\n"
                "# month and the nija month's resumption). Sun sidereal, Lahiri; dates in IST.\n"
                "# Made by tools/months/generate.py; do not edit by hand.\n")
        f.write("HindiMonthID\tStartDate\n")
        for month_id, d in rows:
            f.write(f"{month_id}\t{d.isoformat()}\n")


def close_calls(events, rises, starts):
    notes = []
    for e in events:
        if e.kind == lunar.NEW:
            edge = min(e.sun % 30, 30 - e.sun % 30)
            if edge < NEAR_SIGN_DEGREES:
                notes.append(f"new moon {ephemeris.ist_date(e.jd)}: Sun {edge:.3f} deg from a sign edge")
    for s in starts:
        d = ephemeris.ist_date(s.at.jd)
        gap = min(abs(s.at.jd - rises[d + datetime.timedelta(days=k)]) for k in (-1, 0, 1))
        if gap < NEAR_SUNRISE_DAYS:
            notes.append(f"start {s.date}: moon {gap * 1440:.0f} min from sunrise")
    return notes


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=DEFAULT_OUT, help="folder for the two .txt files")
    args = parser.parse_args()

    days = (COMPUTE_TO - COMPUTE_FROM).days
    events = lunar.lunations(COMPUTE_FROM, days)
    rises = ephemeris.sunrises(COMPUTE_FROM - datetime.timedelta(days=2), days + 4)
    starts = lunar.purnimanta_starts(events, rises)
    rows = month_rows(starts)

    failed = checks.failures(lookup(rows))
    for label, d, want, got in failed:
        print(f"CHECK FAILED {label}: {d} is {got}, expected {want}", file=sys.stderr)
    if failed:
        return 1

    out = written(rows)
    ids = set(range(names.ORDINARY_ID, names.ADHIK_ID + 12)) | {i for i, _ in out}
    os.makedirs(args.out, exist_ok=True)
    write_months(os.path.join(args.out, "Months.txt"), ids)
    write_starts(os.path.join(args.out, "MonthsTable.txt"), out)

    shown = [s for s in starts if s.date <= out[-1][1]]
    print(f"{len(ids)} month names, {len(out)} month starts {out[0][1]} .. {out[-1][1]}")
    print(f"{checks.count()} festival checks passed ({starts[0].date} .. {starts[-1].date} computed)")
    for s in shown:
        if s.kind == "adhik" or (s.kind and s.at.kind == lunar.FULL):
            print(f"  {s.kind:6} {names.english_name(names.month_id(s.name, s.kind)):22} from {s.date}")
    for note in close_calls(events, rises, shown):
        print("  close:", note)
    return 0


if __name__ == "__main__":
    sys.exit(main())
