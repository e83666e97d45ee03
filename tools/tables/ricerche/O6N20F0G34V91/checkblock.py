"""Plain check of a block of 20: every four of 1..20 but those holding 18 19 20 must meet some
row in three or more positions.  Written apart from the search; shares no code with it.

    /usr/bin/python3 checkblock.py FILE      (rows of six numbers 1..20, one row a line)

Prints the count of rows and the fours left, and exits 0 only when none is left.
"""
import itertools
import sys


def fours_left(rows):
    left = []
    for four in itertools.combinations(range(1, 21), 4):
        if {18, 19, 20} <= set(four):
            continue
        if not any(len(set(four) & row) >= 3 for row in rows):
            left.append(four)
    return left


def main():
    rows = []
    with open(sys.argv[1]) as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                row = {int(x) for x in line.split()}
                if len(row) != 6 or not row <= set(range(1, 21)):
                    sys.exit(f"not a row of six of 1..20: {line.strip()}")
                rows.append(row)
    left = fours_left(rows)
    print(f"{len(rows)} rows, {len(left)} fours left", *left[:5])
    sys.exit(0 if not left else 1)


if __name__ == "__main__":
    main()
