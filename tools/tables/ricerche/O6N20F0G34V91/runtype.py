"""Ask whether a block of 20 within a number of rows is kept by a permutation of one type.

    /usr/bin/python3 runtype.py TYPE [--rows 34] [--whole 60] [--sub 300] [--retry SECONDS]
                                [--out DIR] [--size S] [--classes FIRST-LAST] [--no-split]
                                [--stop-open] [--split-at-once S:K]
                                [--resume LOG... --from-size S --from-class N]

TYPE as in orbitlib ("4t", "6,4k", "8,3s").  The question splits into parts: the largest
orbit size s of the block (largest first), the least class c of its orbits of size s under the
maps normalising the permutation (its least orbit given, larger orbits and earlier classes of
size s barred), then, where the linear bound leaves (s, c) open, the count k of further orbits
of size s (0 to (rows - s) / s).  A part the bound leaves open goes to `cbc` whole for --whole
seconds; where `cbc` stops on time it is split once more: by the first class, under the maps that
keep the given orbit, holding another orbit of the block (its least orbit given too, earlier
classes barred), each subpart to the bound and then to `cbc` for --sub seconds; with --retry, a
subpart where `cbc` stops on time is asked again for that many seconds (a wall clock 100 seconds
longer) before it counts as open.  Where `cbc` fails on a model (it aborts on some in its
primal simplex), it is asked once more with Dantzig's pivot rule, both calls logged; a second
failure stops the run.  --split-at-once S:K sends a part of largest orbit size S with K or more
further orbits of size S, where the bound leaves it open, to the split at once, with no `cbc` on
the whole part.

Every part is logged as one line of JSON in DIR/TYPE.jsonl; a block found is checked by
checkblock.py and written to DIR/found-TYPE-LABEL.txt.  The last line says whether the type is
closed (every part none) at that count of rows.  --size and --classes restrict the run (for the
checks); a restricted run never closes a type.  --stop-open ends the run at the first part left
open, since the type cannot close then.

--resume LOG... --from-size S --from-class N asks only classes N and on of size S and the sizes
below; it starts only where the logs given (of earlier runs of the same type and rows, with the
same numbering; resume.py says how that is checked) show every class of the sizes above S and
classes 1 to N-1 of size S settled, and then may close the type.
"""
import argparse
import json
import os
import random
import subprocess
import sys
import time

import numpy as np

import orbitlib
import partsolve
import resume

HERE = os.path.dirname(os.path.abspath(__file__))
MARGIN = 1e-6


class Runner:
    def __init__(self, model, args):
        self.model, self.args = model, args
        self.cover = partsolve.cover_matrix(model)
        self.log = open(os.path.join(args.out, model.name + ".jsonl"), "a")
        self.open_parts, self.found = [], []

    def note(self, **entry):
        entry["type"] = self.model.name
        entry["time"] = time.strftime("%H:%M:%S")
        self.log.write(json.dumps(entry) + "\n")
        self.log.flush()
        print(json.dumps(entry), flush=True)

    def save_block(self, label, orbits):
        rows = sorted(r for o in orbits for r in self.model.orbit_rows(o))
        name = f"found-{self.model.name}-{label.replace('/', '_')}.txt"
        path = os.path.join(self.args.out, name)
        with open(path + ".tmp", "w") as f:
            f.write(f"# {len(rows)} rows under {self.model.name}, part {label}, orbits {orbits}\n")
            for r in rows:
                f.write(" ".join(str(a + 1) for a in r) + "\n")
        os.replace(path + ".tmp", path)
        check = subprocess.run([sys.executable, os.path.join(HERE, "checkblock.py"), path],
                               capture_output=True, text=True)
        return len(rows), check.returncode == 0, path, check.stdout.strip()

    def bound(self, part, parent_duals):
        """The bound from the parent's duals where it closes the part, else from its own."""
        if parent_duals is not None:
            bound, duals = partsolve.lp_bound(self.model, self.cover, part, parent_duals)
            if bound > self.args.rows + MARGIN:
                return bound, duals, "parent's duals"
        bound, duals = partsolve.lp_bound(self.model, self.cover, part)
        return bound, duals, "own duals"

    def solve(self, label, part, seconds, parent_duals=None, retry=None):
        """Bound, then cbc (none where `seconds` is None; again for `retry` seconds where it
        stops on time); returns ("none", "found" or "open", the part's duals)."""
        start = time.time()
        bound, duals, how = self.bound(part, parent_duals)
        if bound > self.args.rows + MARGIN:
            self.note(part=label, bound=round(bound, 4), result="none", by="bound", duals=how,
                      seconds=round(time.time() - start, 2))
            return "none", duals
        if seconds is None:
            self.note(part=label, bound=round(bound, 4), result="open", by="bound", duals=how,
                      seconds=round(time.time() - start, 2))
            return "open", duals
        status = self.ask_cbc(label, part, bound, seconds, None, start)
        if status == "open" and retry:
            status = self.ask_cbc(label, part, bound, retry, retry + 100, time.time())
        return status, duals

    def ask_cbc(self, label, part, bound, seconds, wall, start):
        """cbc on the part, asked again with Dantzig's pivot rule where it fails with its own;
        returns "none", "found" or "open"."""
        name = f"{self.model.name}-{label.replace('/', '_')}"
        stem = os.path.join(self.args.out, "models", name)
        for pivot in (None, "dantzig"):
            status, orbits, took = partsolve.run_cbc(self.model, self.cover, part,
                                                     self.args.rows, stem, seconds, wall=wall,
                                                     pivot=pivot)
            entry = dict(part=label, bound=round(bound, 4), result=status, by="cbc",
                         limit=seconds, cbc_seconds=round(took, 1),
                         seconds=round(time.time() - start, 2))
            if pivot:
                entry["pivot"] = pivot
            if not status.startswith("error"):
                break
            self.note(**entry)
        if status == "found":
            rows, ok, path, text = self.save_block(label, orbits)
            entry.update(rows=rows, checked=ok, file=path, check=text)
            self.found.append((label, rows, ok))
            self.note(**entry)
            return "found"
        if status.startswith("error"):
            raise RuntimeError(f"part {label}: {status}")
        self.note(**entry)
        return "none" if status == "none" else "open"

    def split_classes(self, part, size_mask_zero):
        """Classes, under the maps keeping the part's given orbit, of the other orbits a block
        of the part may hold."""
        given = part.fixed[0]
        gens = self.model.stabiliser_generators(given)
        random.Random(1).shuffle(gens)
        members = [o for o in np.nonzero(part.allowed)[0]
                   if o != given and not size_mask_zero[o]]
        return self.model.classes_under(gens, members)

    @staticmethod
    def subpart(part, classes, j):
        """Subpart j (from 1): the least orbit of class j given too, earlier classes barred."""
        allowed = part.allowed.copy()
        for earlier in classes[:j - 1]:
            allowed[earlier] = False
        return partsolve.Part([part.fixed[0], classes[j - 1][0]], allowed, part.count)

    def split_mask(self, s, k):
        """The orbits a split of a part of size s with k further orbits of size s leaves out."""
        of_size = self.model.orbit_size == s
        return of_size if k == 0 else np.zeros_like(of_size)

    def split(self, label, part, size_mask_zero, duals):
        """Split an open part by the first class, under the maps keeping its given orbit, of
        another orbit of the block."""
        classes = self.split_classes(part, size_mask_zero)
        self.note(part=label, split=len(classes))
        result = "none"
        for j in range(1, len(classes) + 1):
            sub = self.subpart(part, classes, j)
            status, _ = self.solve(f"{label}/{j}", sub, self.args.sub, duals, self.args.retry)
            if status == "found":
                result = "found"
            elif status == "open" and result == "none":
                result = "open"
                if self.args.stop_open:
                    break
        return result

    def part(self, s, cid, k):
        """The part of largest orbit size s, least class cid of that size (its least orbit
        given), and k further orbits of size s (None: at most rows // s in all)."""
        m = self.model
        of_size = m.orbit_size == s
        allowed = (m.orbit_size < s) | (of_size & (m.class_of_orbit >= cid))
        count = (of_size, "<=", self.args.rows // s) if k is None else (of_size, "==", k + 1)
        return partsolve.Part([int(m.class_reps[cid])], allowed, count)

    def class_ids(self, s):
        return sorted(set(self.model.class_of_orbit[self.model.orbit_size == s].tolist()))

    def check_resume(self, sizes):
        """Raises resume.ResumeError unless the logs settle every class before the one resumed
        from; returns the count of classes settled."""
        a = self.args
        if a.from_size not in sizes:
            raise resume.ResumeError(f"{self.model.name} has no orbits of size {a.from_size}")
        if not 1 <= a.from_class <= len(self.class_ids(a.from_size)):
            raise resume.ResumeError(f"size {a.from_size} has classes 1 to "
                                     f"{len(self.class_ids(a.from_size))}")
        logs = resume.Resume(a.resume, self.model, a.rows, MARGIN)
        settled = 0
        for s in sizes[:sizes.index(a.from_size) + 1]:
            class_ids = self.class_ids(s)
            last = a.from_class - 1 if s == a.from_size else len(class_ids)
            for c, cid in list(enumerate(class_ids, 1))[:last]:
                def split_count(k, s=s, cid=cid):
                    return len(self.split_classes(self.part(s, cid, k), self.split_mask(s, k)))
                if not logs.class_settled(s, c, split_count):
                    raise resume.ResumeError(f"class {c} of size {s} is not settled in the logs")
                settled += 1
        return settled

    def run(self):
        m, rows, a = self.model, self.args.rows, self.args
        sizes = sorted(set(m.orbit_size.tolist()), reverse=True)
        if a.resume:
            settled = self.check_resume(sizes)
            self.note(resumed=a.resume, from_size=a.from_size, from_class=a.from_class,
                      settled=settled)
            sizes = [s for s in sizes if s <= a.from_size]
        if a.size:
            sizes = [a.size]
        once_size, once_k = a.split_at_once or (None, None)
        verdict = "none"
        for s in sizes:
            class_ids = self.class_ids(s)
            first, last = 1, len(class_ids)
            if a.classes:
                first, last = (int(x) for x in a.classes.split("-"))
            if a.resume and s == a.from_size:
                first = a.from_class
            self.note(size=s, classes=len(class_ids), rows=rows,
                      asked=f"{first}-{min(last, len(class_ids))}")
            for c, cid in list(enumerate(class_ids, 1))[first - 1:last]:
                part = self.part(s, cid, None)
                most = rows // s
                start = time.time()
                bound, duals = partsolve.lp_bound(m, self.cover, part)
                if bound > rows + MARGIN:
                    self.note(part=f"{s}-{c}", bound=round(bound, 4), result="none", by="bound",
                              seconds=round(time.time() - start, 2))
                    continue
                for k in range(0, most):
                    label = f"{s}-{c}-{k}"
                    counted = self.part(s, cid, k)
                    at_once = s == once_size and k >= once_k
                    status, own = self.solve(label, counted, None if at_once else a.whole, duals)
                    if status == "open" and not a.no_split:
                        status = self.split(label, counted, self.split_mask(s, k), own)
                    if status == "open":
                        self.open_parts.append(label)
                        if self.args.stop_open:
                            self.note(summary=True, rows=rows, open=self.open_parts,
                                      found=self.found, closed=False, stopped_at=label)
                            return
                    if status != "none" and verdict == "none":
                        verdict = status
        restricted = bool(a.size or a.classes)
        self.note(summary=True, rows=rows, open=self.open_parts, found=self.found,
                  closed=(verdict == "none" and not restricted and not self.found))


def size_and_count(text):
    try:
        s, k = (int(x) for x in text.split(":"))
    except ValueError:
        raise argparse.ArgumentTypeError(f"{text!r} is not SIZE:COUNT, e.g. 6:2") from None
    return s, k


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("type")
    ap.add_argument("--rows", type=int, default=34)
    ap.add_argument("--whole", type=int, default=60)
    ap.add_argument("--sub", type=int, default=300)
    ap.add_argument("--retry", type=int)
    ap.add_argument("--out", default="runs")
    ap.add_argument("--size", type=int)
    ap.add_argument("--classes")
    ap.add_argument("--no-split", action="store_true")
    ap.add_argument("--stop-open", action="store_true")
    ap.add_argument("--split-at-once", type=size_and_count, metavar="S:K")
    ap.add_argument("--resume", nargs="+", metavar="LOG")
    ap.add_argument("--from-size", type=int)
    ap.add_argument("--from-class", type=int)
    args = ap.parse_args()
    if bool(args.resume) != (args.from_size is not None) or \
            bool(args.resume) != (args.from_class is not None):
        ap.error("--resume, --from-size and --from-class go together")
    if args.resume and (args.size or args.classes):
        ap.error("a resumed run cannot be restricted by --size or --classes")
    if args.split_at_once and args.no_split:
        ap.error("--split-at-once and --no-split exclude each other")
    os.makedirs(os.path.join(args.out, "models"), exist_ok=True)
    try:
        cycles, mode = orbitlib.parse_type(args.type)
    except ValueError as e:
        sys.exit(str(e))
    start = time.time()
    model = orbitlib.TypeModel(cycles, mode)
    print(f"{model.name}: order {model.order}, {model.n_orbits} orbits of six-sets, "
          f"{model.n_fours} of fours, {len(model.class_reps)} classes, "
          f"{time.time() - start:.1f} s", flush=True)
    try:
        Runner(model, args).run()
    except resume.ResumeError as e:
        sys.exit(f"cannot resume: {e}")


if __name__ == "__main__":
    main()
