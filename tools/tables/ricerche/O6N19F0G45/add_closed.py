"""Add closed types to closed_types.txt, and with them the types that follow by powers.

A permutation keeping a table keeps it under all its powers, so a type with a power of a
closed type is closed too.  Each TYPE given is added with its HOW; then every cycle type of
19 positions not yet listed that has a power of a listed type is added as "by its power k,
of type X" (the least such k).  The file is written whole to a temporary name and then
renamed into place.

    /usr/bin/python3 add_closed.py closed_types.txt TYPE HOW [TYPE HOW ...]

Prints each line added.
"""
import math
import os
import sys

from symmetry import cycle_types, order, parse_type, type_name


def power(cycles, k):
    """The cycle type of the k-th power: a cycle of length L falls into gcd(L, k) cycles."""
    out = []
    for length in cycles:
        g = math.gcd(length, k)
        out += [length // g] * g
    return tuple(sorted((c for c in out if c > 1), reverse=True))


def main():
    if len(sys.argv) < 4 or len(sys.argv) % 2:
        raise SystemExit(__doc__)
    path, pairs = sys.argv[1], sys.argv[2:]
    text = open(path).read()
    listed = {line.split()[0] for line in text.splitlines()
              if line.strip() and not line.startswith("#")}
    valid = {type_name(t) for t in cycle_types()}
    added = []
    for given, how in zip(pairs[0::2], pairs[1::2]):
        try:
            name = type_name(parse_type(given))
        except ValueError:
            name = None
        if name not in valid:
            raise SystemExit(f"not a cycle type of 19 positions: {given}")
        if name in listed:
            raise SystemExit(f"{name} is listed already")
        listed.add(name)
        added.append(f"{name} {how}")
    for t in cycle_types():
        if type_name(t) in listed:
            continue
        for k in range(2, order(t)):
            p = power(t, k)
            if p and type_name(p) in listed:
                listed.add(type_name(t))
                added.append(f"{type_name(t)} by its power {k}, of type {type_name(p)}")
                break
    with open(path + ".tmp", "w") as f:
        f.write(text + "".join(line + "\n" for line in added))
    os.replace(path + ".tmp", path)
    for line in added:
        print(line)


if __name__ == "__main__":
    main()
