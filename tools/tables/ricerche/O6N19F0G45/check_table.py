"""Check a table of rows of 6 on 19 positions: every five of the 19 positions must
share four with some row.  Written apart from the search, on plain sets.

    /usr/bin/python3 check_table.py TABLE.txt

TABLE.txt holds one row a line, six positions 1..19 separated by blanks.
Prints the row count and the fives no row meets in four; exit status 0 when none.
"""
import itertools
import sys


def read_rows(path):
    rows = []
    with open(path) as f:
        for number, line in enumerate(f, 1):
            if not line.strip():
                continue
            row = [int(w) for w in line.split()]
            if len(row) != 6 or len(set(row)) != 6 or not all(1 <= p <= 19 for p in row):
                raise SystemExit(f"{path}:{number}: not six positions of 1..19: {line.strip()}")
            rows.append(frozenset(row))
    return rows


def uncovered(rows):
    return [five for five in itertools.combinations(range(1, 20), 5)
            if not any(len(row.intersection(five)) >= 4 for row in rows)]


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    rows = read_rows(sys.argv[1])
    missed = uncovered(rows)
    print(f"{len(rows)} rows, {len(set(rows))} distinct, {len(missed)} fives not met in four")
    for five in missed[:10]:
        print("missed", *five)
    sys.exit(0 if not missed else 1)


if __name__ == "__main__":
    main()
