"""Check of the split once more: a known block must lie in the subpart the split gives it, and
`cbc` must find a block there.

    /usr/bin/python3 checksplit.py TYPE ROWS SIZE CLASS K BLOCKFILE [--seconds 300] [--out DIR]

BLOCKFILE holds a block (rows of six numbers, as runtype.py writes them) kept by the permutation
of TYPE, holding the given orbit of part SIZE-CLASS-K.  Prints the number of subparts of that
part, the subpart of the block (the first class holding another of its orbits), and what the
bound and `cbc` say on that subpart at ROWS rows.
"""
import argparse
import os

import numpy as np

import orbitlib
import runtype


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("type")
    ap.add_argument("rows", type=int)
    ap.add_argument("size", type=int)
    ap.add_argument("cls", type=int)
    ap.add_argument("k", type=int)
    ap.add_argument("block")
    ap.add_argument("--seconds", type=int, default=300)
    ap.add_argument("--out", default="checksplit")
    args = ap.parse_args()
    model = orbitlib.TypeModel(*orbitlib.parse_type(args.type))
    run_args = argparse.Namespace(rows=args.rows, whole=args.seconds, sub=args.seconds,
                                  out=args.out, size=None, classes=None, no_split=False,
                                  stop_open=False, retry=None)
    os.makedirs(os.path.join(args.out, "models"), exist_ok=True)
    runner = runtype.Runner(model, run_args)
    of_size = model.orbit_size == args.size
    cid = sorted(set(model.class_of_orbit[of_size].tolist()))[args.cls - 1]
    part = runner.part(args.size, cid, args.k)
    rows = [[int(x) - 1 for x in line.split()] for line in open(args.block)
            if line.strip() and not line.startswith("#")]
    masks = np.array([sum(1 << a for a in r) for r in rows], dtype=np.int64)
    orbits = sorted(set(model.orbit_of_six[model.six.index_of_masks(masks)].tolist()))
    given = part.fixed[0]
    if given not in orbits or not part.allowed[orbits].all():
        raise SystemExit("the block does not lie in that part")
    classes = runner.split_classes(part, runner.split_mask(args.size, args.k))
    where = {o: j for j, c in enumerate(classes, 1) for o in c}
    j = min(where[o] for o in orbits if o != given)
    print(f"{len(classes)} subparts; the block of {len(rows)} rows lies in subpart {j}")
    runner.solve(f"{args.size}-{args.cls}-{args.k}/{j}", runner.subpart(part, classes, j),
                 args.seconds)


if __name__ == "__main__":
    main()
