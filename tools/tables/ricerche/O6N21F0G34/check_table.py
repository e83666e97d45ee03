#!/usr/bin/python3
"""Check a 3 if 4 table of rows of six on 21 positions, apart from the search.

Every four of the positions 1..21 must meet some row in three or more positions, and every
pair must stand in some row.  Reads rows (six positions a line, blanks between) from the
file given, or from standard input, skipping blank lines and lines starting with '#'.
Prints the row count and OK, or the first faults, and ends with 1 on a fault.

    /usr/bin/python3 check_table.py TABLE.txt
"""
import itertools
import sys

N = 21


def read_rows(stream):
    rows = []
    for number, line in enumerate(stream, 1):
        line = line.strip()
        if not line or line.startswith('#'):
            continue
        row = [int(x) for x in line.split()]
        if len(row) != 6 or len(set(row)) != 6 or not all(1 <= x <= N for x in row):
            sys.exit(f'line {number}: not six distinct positions of 1..{N}: {line}')
        rows.append(frozenset(row))
    return rows


def faults(rows):
    found = []
    for pair in itertools.combinations(range(1, N + 1), 2):
        if not any(pair[0] in r and pair[1] in r for r in rows):
            found.append(f'pair {pair} in no row')
    for four in itertools.combinations(range(1, N + 1), 4):
        if not any(len(r.intersection(four)) >= 3 for r in rows):
            found.append(f'four {four} meets no row in three')
    return found


def main():
    if len(sys.argv) > 1:
        with open(sys.argv[1]) as f:
            rows = read_rows(f)
    else:
        rows = read_rows(sys.stdin)
    bad = faults(rows)
    verdict = 'OK' if not bad else f'{len(bad)} faults'
    print(f'{len(rows)} rows, {len(set(rows))} distinct:', verdict)
    for line in bad[:10]:
        print(' ', line)
    sys.exit(1 if bad else 0)


if __name__ == '__main__':
    main()
