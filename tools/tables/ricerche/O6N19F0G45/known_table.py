"""Check that the search finds a table it is known to have: given a table kept by a
permutation of the type (one row a line, positions 1..19), carry it by a map keeping
the permutation so that it holds the first orbit of the first class it meets, allow
only its orbits and `--others` more (chosen by a seeded shuffle among those not in
earlier classes), and ask `cbc` for a table of at most its size.

    /usr/bin/python3 known_table.py TYPE TABLE.txt --out DIR [--others 100] [--seconds 300]
"""
import argparse
import os
import random


from model import CoverMatrix, Model, Question, ask_cbc
from symmetry import TypeOrbits, parse_type, type_name


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("type")
    ap.add_argument("table")
    ap.add_argument("--out", required=True)
    ap.add_argument("--others", type=int, default=100)
    ap.add_argument("--seconds", type=int, default=300)
    ap.add_argument("--seed", type=int, default=1)
    args = ap.parse_args()
    t = TypeOrbits(parse_type(args.type))
    rows = [sorted(int(w) - 1 for w in line.split()) for line in open(args.table) if line.strip()]
    ids = [int(t.rows.index[sum(1 << p for p in r)]) for r in rows]
    orbits = sorted({int(t.row_orbit[i]) for i in ids})
    if sum(t.size[o] for o in orbits) != len(set(ids)):
        raise SystemExit("the table is not a union of orbits of this type")
    classes = t.classes(t.full, t.normalizer_generators())
    class_of = {o: k for k, cls in enumerate(classes) for o in cls}
    first_class = min(class_of[o] for o in orbits if o in class_of)
    target = classes[first_class][0]
    maps = t.normalizer()
    source = min(o for o in orbits if class_of.get(o) == first_class)
    carry = next(g for g in maps if t.orbit_images(g, [source])[0] == target)
    carried = sorted(int(o) for o in t.orbit_images(carry, orbits))
    earlier = {o for cls in classes[:first_class] for o in cls}
    assert not earlier & set(carried)
    rest = [o for o in range(len(t.row_orbits)) if o not in earlier and o not in carried]
    random.Random(args.seed).shuffle(rest)
    allowed = set(carried) | set(rest[:args.others])
    barred = set(range(len(t.row_orbits))) - allowed
    model = Model(CoverMatrix(t), Question([target], barred), len(rows))
    os.makedirs(args.out, exist_ok=True)
    stem = os.path.join(args.out, f"known-{type_name(t.cycles)}-{len(rows)}")
    word, chosen, took, result = ask_cbc(model, stem, args.seconds)
    size = None if chosen is None else int(sum(t.size[o] for o in [target] + chosen))
    print(f"{type_name(t.cycles)}: table of {len(rows)} rows, {len(orbits)} orbits, class "
          f"{first_class + 1}; {len(allowed)} orbits allowed; cbc: {word} ({result}), "
          f"{took:.1f} s, table of {size} rows")
    if chosen is not None:
        path = stem + ".table.txt"
        out = sorted(tuple(int(p) + 1 for p in t.rows.sets[s])
                     for o in [target] + chosen for s in t.row_orbits[o])
        with open(path, "w") as f:
            f.write("".join(" ".join(map(str, r)) + "\n" for r in out))
        print(f"written to {path}")


if __name__ == "__main__":
    main()
