"""Counts the search rests on, printed for comparison with the README: the cycle
types (all but the identity), how many have order 44 and more and 35 and more,
and for given types the orbits, the classes of full orbits under the maps
keeping the permutation, and how many of those classes the linear relaxation
(HiGHS; the class's first orbit held, earlier classes barred) leaves open at B.

    /usr/bin/python3 counts.py [--bound 113] [TYPE ...]
"""
import argparse

from model import CoverMatrix, Model, Question
from symmetry import TypeOrbits, cycle_types, order, parse_type, type_name


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--bound", type=int, default=113)
    ap.add_argument("types", nargs="*")
    args = ap.parse_args()
    types = cycle_types()
    print(f"{len(types)} types; {sum(order(t) >= 44 for t in types)} of order 44 or more, "
          f"{sum(order(t) >= 35 for t in types)} of order 35 or more")
    for name in args.types:
        t = TypeOrbits(parse_type(name))
        cover = CoverMatrix(t)
        classes = t.classes(t.full, t.normalizer_generators())
        shorts = t.classes(t.short, t.normalizer_generators())
        barred, room_left = set(), 0
        for cls in classes:
            lp = Model(cover, Question([cls[0]], barred), args.bound).lp_relaxation()
            room_left += lp is not None and not lp > args.bound - t.size[cls[0]] + 1e-6
            barred |= set(cls)
        alone = Model(cover, Question([], barred), args.bound).lp_relaxation()
        alone = "none" if alone is None else f"{alone:.2f}"
        print(f"{type_name(t.cycles)}: {len(t.row_orbits)} orbits ({len(t.full)} full), "
              f"{len(t.five_orbits)} of fives; {len(classes)} classes of full orbits, "
              f"{room_left} left open by the relaxation at {args.bound}; shorter orbits "
              f"alone: {len(shorts)} classes, relaxation {alone}")


if __name__ == "__main__":
    main()
