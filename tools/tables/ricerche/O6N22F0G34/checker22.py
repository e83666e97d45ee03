"""Plain check of a 3 if 4 table of 22 positions, apart from the search.

A table is a list of rows of six distinct positions 1..22.  It is a table when every four
positions have three in one row and every two positions stand together in a row.

Run:  /usr/bin/python3 checker22.py FILE...   (rows one a line, '#' starts a comment)
Prints the rows, the fours and pairs left open, and ends with 1 when a file is no table.
"""
import sys
from itertools import combinations

POSITIONS = range(1, 23)


def faults(rows):
    """Everything wrong with the rows, as text; empty when they are a table."""
    out = []
    for r in rows:
        if len(r) != 6 or len(set(r)) != 6 or not all(x in POSITIONS for x in r):
            out.append(f"bad row {r}")
    sets = [set(r) for r in rows]
    for pair in combinations(POSITIONS, 2):
        if not any(set(pair) <= s for s in sets):
            out.append(f"pair {pair} in no row")
    for four in combinations(POSITIONS, 4):
        if not any(len(set(four) & s) >= 3 for s in sets):
            out.append(f"four {four} has three in no row")
    return out


def read_rows(path):
    rows = []
    with open(path) as f:
        for line in f:
            line = line.split("#")[0].strip()
            if line and line != "fine" and not line.startswith("tabella"):
                rows.append(tuple(int(x) for x in line.split()))
    return rows


def main(paths):
    bad = False
    for p in paths:
        rows = read_rows(p)
        f = faults(rows)
        print(f"{p}: {len(rows)} rows, {'a table' if not f else f'{len(f)} faults, ' + f[0]}")
        bad |= bool(f)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
