"""Asks `cbc` for a 3 if 4 table of 22 positions with no full orbit under one permutation.

A table kept by the permutation is a union of orbits of six-sets; with no full orbit it holds only
short orbits, and only those orbits22.py allows.  The maps normalising the permutation take such
a table onto one holding the first orbit of the first class it meets and none of the classes
before, so the search is split into parts: part i has the first orbit of class i given and the
orbits of the classes before it barred.  Each part is a 0-1 model (an orbit taken or not, every
four orbit met by a taken orbit holding three of a four, every pair orbit by one holding the pair,
at most ROWS rows) asked of `cbc` on one thread, heuristics off, under a time limit.  A part left
open is split once more: the remaining orbits into classes under the maps that keep the part's
orbit, each such class a subpart with its first orbit given too and the earlier ones barred.
With --branch a subpart left open is branched on the four or pair fewest free orbits meet, each
of those orbits given in turn and the ones before it barred; with --rebranch a branch left open is
branched once more in the same way (branch 6.8.56 into 6.8.56.1, 6.8.56.2, ...), and with
--rebranch-twice a sub-branch left open is branched once more too (1.2.9.20 into 1.2.9.20.1,
1.2.9.20.2, ...).  With --by-classes a branching gives one branch to each class of the element's
orbits under the maps of the fixed positions that keep the fixed positions of every orbit given
and of every element branched on: the least orbit of the class given, the orbits of the classes
before it barred, the branches numbered by class.  Such a map commutes with the permutation and
keeps every orbit given, every orbit barred above and the element, so it takes a table of the
branching onto one holding the least orbit of the first class it meets.  With --cycle-maps the
maps normalising the permutation that move only its cycled positions and keep every orbit given
and every element branched on join them (all such maps are listed, so only for types with few):
these keep the orbits barred above too (parts are classes under all the normalising maps,
subparts classes under those keeping the part's orbit, the branches above classes under maps
keeping less), so the same holds with fewer, larger classes, numbered in the same way.

Every model is written in lines under 200 characters, read back through `cbc -import ... -export`
and compared row by row with what was meant before its answer counts.  With --highs the models
are asked of HiGHS instead (scipy's milp, under the same time limit), its matrix built straight
from the model.  A solution is taken only when checker22.py, written apart, finds it a table.

Run:  /usr/bin/python3 parts22.py TYPE [--rows 46] [--secs 120] [--split-secs 60]
                                      [--parts FIRST-LAST] [--no-split] [--work DIR]
                                      [--found DIR] [--split-at-once] [--subparts FIRST-LAST]
                                      [--branch] [--branches FIRST-LAST]
                                      [--rebranch] [--sub-branches FIRST-LAST] [--by-classes]
                                      [--rebranch-twice] [--sub-sub-branches FIRST-LAST]
                                      [--cycle-maps] [--highs]
Prints one line per part (and subpart): its number, orbits left, elements to meet, the answer
(none: cbc's word, HiGHS's with --highs, or an element no orbit left meets; open; TABLE) and
seconds.
E.g. the sub-branches of 5,3,2's 1.2.9.20, each asked of cbc for 60 seconds (the subpart, the
branch and the sub-branch known open, so not asked first):
      /usr/bin/python3 parts22.py 5,3,2 --parts 1-1 --subparts 2-2 --split-at-once --branch \
          --by-classes --branches 9-9 --rebranch --sub-branches 20-20 --rebranch-twice \
          --sub-sub-branches 1-999 --split-secs 60
"""
import argparse
import gzip
import os
import subprocess
import sys
import time
from itertools import permutations, product
from math import factorial, gcd

import numpy as np
from scipy.optimize import Bounds, LinearConstraint, milp
from scipy.sparse import csr_matrix

import checker22
import orbits22 as o22

LINE = 190
MAX_CYCLE_MAPS = 100000


def wrap_terms(head, terms):
    """LP text lines for head followed by terms, each line under LINE characters."""
    lines, cur = [], " " + head
    for t in terms:
        if len(cur) + len(t) + 1 > LINE:
            lines.append(cur)
            cur = "  "
        cur += " " + t
    lines.append(cur)
    return lines


class Model:
    """One part: orbits that may be taken, elements to meet, rows left."""

    def __init__(self, sizes, variables, elements, rows_left, sources):
        self.sizes = sizes                    # rows of every orbit, by orbit number
        self.variables = sorted(variables)
        self.elements = elements              # list of sorted orbit lists, one an element
        self.rows_left = rows_left
        self.sources = sources                # the four or pair orbit of each element

    def lp_text(self, title):
        size = {v: int(self.sizes[v]) for v in self.variables}
        rowterms = [f"+ {size[v]} x{v}" for v in self.variables]
        out = [f"\\ {title}", "Minimize"] + wrap_terms("obj:", rowterms) + ["Subject To"]
        out += wrap_terms("rows:", rowterms) + [f"  <= {self.rows_left}"]
        for i, e in enumerate(self.elements):
            out += wrap_terms(f"e{i}:", [f"+ x{v}" for v in e]) + ["  >= 1"]
        out += ["Binary"] + wrap_terms("", [f"x{v}" for v in self.variables]) + ["End"]
        assert all(len(line) < 200 for line in out)
        return "\n".join(out) + "\n"

    def expected(self):
        """Rows as cbc should read them back: name -> (sense, rhs, {column: coefficient})."""
        rows = {"rows": ("L", float(self.rows_left),
                         {f"x{v}": float(self.sizes[v]) for v in self.variables})}
        for i, e in enumerate(self.elements):
            rows[f"e{i}"] = ("G", 1.0, {f"x{v}": 1.0 for v in e})
        obj = {f"x{v}": float(self.sizes[v]) for v in self.variables}
        return rows, obj


def read_mps(path):
    """Rows, objective and bounds of a free MPS file written by cbc."""
    opener = gzip.open if path.endswith(".gz") else open
    rows, senses, rhs, bounds, integer = {}, {}, {}, {}, set()
    section, in_int, objname = None, False, None
    with opener(path, "rt") as f:
        for line in f:
            if not line.strip():
                continue
            if not line.startswith(" "):
                section = line.split()[0]
                continue
            w = line.split()
            if section == "ROWS":
                senses[w[1]] = w[0]
                if w[0] == "N":
                    objname = w[1]
            elif section == "COLUMNS":
                if len(w) >= 3 and w[1] == "'MARKER'":
                    in_int = w[2] == "'INTORG'"
                    continue
                col = w[0]
                if in_int:
                    integer.add(col)
                for r, v in zip(w[1::2], w[2::2]):
                    rows.setdefault(r, {})[col] = float(v)
            elif section == "RHS":
                for r, v in zip(w[1::2], w[2::2]):
                    rhs[r] = float(v)
            elif section == "BOUNDS":
                bounds.setdefault(w[2], []).append((w[0], float(w[3]) if len(w) > 3 else None))
    return rows, senses, rhs, bounds, integer, objname


def read_back(lp_path, model, work):
    """Compare the model as cbc reads it with the one meant; an error on any difference."""
    out = os.path.join(work, "readback.mps")
    for p in (out, out + ".gz"):
        if os.path.exists(p):
            os.remove(p)
    subprocess.run(["timeout", "120", "cbc", "-import", lp_path, "-presolve", "off",
                    "-outputFormat", "4", "-export", out], cwd=work, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    path = out + ".gz" if os.path.exists(out + ".gz") else out
    rows, senses, rhs, bounds, integer, objname = read_mps(path)
    want, want_obj = model.expected()
    cols = {f"x{v}" for v in model.variables}
    problems = []
    if rows.get(objname, {}) != want_obj:
        problems.append("objective")
    if set(senses) != set(want) | {objname}:
        problems.append("row names")
    for name, (sense, r, coef) in want.items():
        if senses.get(name) != sense or rhs.get(name, 0.0) != r or rows.get(name, {}) != coef:
            problems.append(name)
    for c in cols:
        b = bounds.get(c, [])
        if not (b == [("BV", 1.0)] or (c in integer and ("UP", 1.0) in b)):
            problems.append(f"bounds {c}")
    if set(bounds) - cols:
        problems.append("extra columns")
    if problems:
        raise RuntimeError(f"{lp_path}: read back differs: {problems[:5]}")
    os.remove(path)


def solve_highs(model, secs):
    """HiGHS's answer on a model: ('none'|'open'|'table', chosen orbits, seconds)."""
    column = {v: i for i, v in enumerate(model.variables)}
    rows = [r for r, e in enumerate(model.elements) for _ in e]
    cols = [column[v] for e in model.elements for v in e]
    cover = csr_matrix((np.ones(len(rows)), (rows, cols)),
                       shape=(len(model.elements), len(column)))
    size = np.array([float(model.sizes[v]) for v in model.variables])
    t0 = time.time()
    within = [LinearConstraint(cover, lb=1), LinearConstraint(size[None, :], ub=model.rows_left)]
    res = milp(size, integrality=np.ones(len(column)), bounds=Bounds(0, 1), constraints=within,
               options={"time_limit": secs})
    dt = time.time() - t0
    if res.status == 2:
        return "none", [], dt
    if res.x is None:
        return "open", [], dt
    return "table", [model.variables[i] for i in np.nonzero(res.x > 0.5)[0]], dt


def solve(model, title, secs, work, tag, highs=False):
    """cbc's answer on a model, or HiGHS's with highs: ('none'|'open'|'table', chosen orbits,
    seconds)."""
    if highs:
        return solve_highs(model, secs)
    lp = os.path.join(work, f"{tag}.lp")
    sol = os.path.join(work, f"{tag}.sol")
    for p in (lp, sol):
        if os.path.exists(p):
            os.remove(p)
    with open(lp + ".tmp", "w") as f:
        f.write(model.lp_text(title))
    os.replace(lp + ".tmp", lp)
    read_back(lp, model, work)
    t0 = time.time()
    run = subprocess.run(["timeout", str(secs + 30), "cbc", lp, "-threads", "1",
                          "-heuristicsOnOff", "off", "-sec", str(secs), "-solve",
                          "-solution", sol], cwd=work, capture_output=True, text=True)
    dt = time.time() - t0
    chosen = []
    status = "open"
    if os.path.exists(sol):
        with open(sol) as f:
            first = f.readline()
            values = [line.replace("**", " ").split() for line in f]
        chosen = [int(w[1][1:]) for w in values if len(w) >= 3 and float(w[2]) > 0.5]
        infeasible = "infeasible" in run.stdout.lower()
        if first.lower().startswith(("infeasible", "integer infeasible")) and infeasible:
            status = "none"
            chosen = []
        elif first.startswith("Optimal") or (first.startswith("Stopped")
                                             and "no integer solution" not in first):
            status = "table"
        os.remove(sol)
    os.remove(lp)
    return status, chosen, dt


def same_length_groups(cycles):
    """The cycles in groups of one length, by length."""
    return [[c for c in cycles if len(c) == n] for n in sorted({len(c) for c in cycles})]


def arranged_maps(groups, a, base):
    """For the power a, every map taking the cycles of each group onto those of the same group in
    any order, each turned by any step (position i of a cycle to position i * a + step of its
    image), the other positions as in base."""
    for order_choice in product(*[list(permutations(g)) for g in groups]):
        pairs = [(c, d) for g, perm in zip(groups, order_choice) for c, d in zip(g, perm)]
        for shift in product(*[range(len(c)) for c, _ in pairs]):
            p = list(base)
            for (c, d), k in zip(pairs, shift):
                for i, x in enumerate(c):
                    p[x] = d[(i * a + k) % len(c)]
            yield p


def stabiliser_generators(t, orbit):
    """Position maps generating the maps normalising the permutation that keep the orbit:
    those keeping its least six-set, with the permutation itself, give the same classes."""
    cyc = o22.cycles_of(t.cycles)
    s0 = set(t.orbit_rows(orbit)[0])
    s0 = {x - 1 for x in s0}
    touched = [c for c in cyc if s0 & set(c)]
    untouched = [c for c in cyc if not s0 & set(c)]
    gens = []
    for c in untouched:
        if len(c) > 1:
            p = list(range(o22.N))
            for i, x in enumerate(c):
                p[x] = c[(i + 1) % len(c)]
            gens.append(p)
    for a, b in zip(untouched, untouched[1:]):
        if len(a) == len(b):
            p = list(range(o22.N))
            for x, y in zip(a, b):
                p[x], p[y] = y, x
            gens.append(p)
    groups = same_length_groups(touched)
    seen = set()
    for a in range(1, t.order + 1):
        if gcd(a, t.order) != 1:
            continue
        base = list(range(o22.N))
        for c in untouched:
            for i, x in enumerate(c):
                base[x] = c[(i * a) % len(c)]
        for p in arranged_maps(groups, a, base):
            if {p[x] for x in s0} == s0:
                key = tuple(p)
                if key not in seen:
                    seen.add(key)
                    gens.append(p)
    return gens


def classes_of(t, maps, orbits):
    """The orbits given in classes under the maps (permutations of positions): each orbit to the
    least orbit of its class."""
    parent = {}

    def find(x):
        parent.setdefault(x, x)
        while parent[x] != x:
            parent[x] = parent[parent[x]]
            x = parent[x]
        return x
    for g in maps:
        img = t.six_orbit[o22.SIXES.image(g)[t.six_reps]]
        for a in orbits:
            ra, rb = find(a), find(int(img[a]))
            if ra != rb:
                parent[max(ra, rb)] = min(ra, rb)
    return {a: find(a) for a in orbits}


def sub_classes(t, orbit, candidates):
    """Classes of the candidate orbits under the maps keeping the orbit, least six-set first."""
    chosen = sorted({int(x) for x in candidates})
    roots = classes_of(t, stabiliser_generators(t, orbit), chosen)
    number, cls = {}, {}
    for x in chosen:
        cls[x] = number.setdefault(roots[x], len(number))
    return cls, len(number)


def part_model(t, covers, given, allowed, rows):
    """The model with the orbits given taken and only the allowed ones free, or None when an
    element is met by no orbit left."""
    rows_left = rows - sum(int(t.six_size[g]) for g in given)
    elements, sources = [], []
    gset = set(given)
    for c, cov in enumerate(covers):
        if gset.intersection(cov.tolist()):
            continue
        left = [int(v) for v in cov if allowed[v]]
        if not left:
            return None
        elements.append(left)
        sources.append(c)
    if rows_left < 0:
        return None
    free = sorted({v for e in elements for v in e})
    return Model(t.six_size, free, elements, rows_left, sources)


def fixed_of_orbit(t, orbit):
    """The fixed positions in the six-sets of an orbit (the same in each of them)."""
    first = sum(t.cycles)
    return frozenset(x for x in range(first, o22.N) if (int(o22.SIXES.masks[t.six_reps[orbit]])
                                                         >> x) & 1)


def fixed_of_cover(t, c):
    """The fixed positions in the fours (or pairs) of cover c, numbered as t.covers() does."""
    mask = cover_mask(t, c)
    return frozenset(x for x in range(sum(t.cycles), o22.N) if (mask >> x) & 1)


def fixed_maps(t, kept):
    """Transpositions of fixed positions generating the maps that keep each set in kept: every
    fixed position may go to any other lying in the same sets of kept."""
    blocks = {}
    for x in range(sum(t.cycles), o22.N):
        blocks.setdefault(tuple(x in k for k in kept), []).append(x)
    gens = []
    for block in blocks.values():
        for a, b in zip(block, block[1:]):
            p = list(range(o22.N))
            p[a], p[b] = b, a
            gens.append(p)
    return gens


def cycle_maps(t):
    """Every map normalising the permutation that moves only its cycled positions: a power prime
    to the order on every cycle, the cycles of each length permuted among themselves, each turned
    by any step."""
    cycles = [c for c in o22.cycles_of(t.cycles) if len(c) > 1]
    groups = same_length_groups(cycles)
    count = sum(gcd(a, t.order) == 1 for a in range(1, t.order + 1))
    for g in groups:
        count *= factorial(len(g)) * len(g[0]) ** len(g)
    if count > MAX_CYCLE_MAPS:
        raise ValueError(f"{count} maps of the cycles, more than {MAX_CYCLE_MAPS} to list")
    maps = []
    for a in range(1, t.order + 1):
        if gcd(a, t.order) == 1:
            maps.extend(arranged_maps(groups, a, range(o22.N)))
    return maps


def mask_orbit(t, mask):
    """The masks of a set's images under the powers of the permutation."""
    out, cur = set(), mask
    while cur not in out:
        out.add(cur)
        cur = sum(1 << t.perm[x] for x in range(o22.N) if (cur >> x) & 1)
    return out


def cover_mask(t, c):
    """The least four (or pair) of cover c as a mask."""
    nf = len(t.four_reps)
    return int(o22.FOURS.masks[t.four_reps[c]] if c < nf else o22.PAIRS.masks[t.pair_reps[c - nf]])


def keeping_maps(t, maps, given, sources):
    """The maps taking each orbit given and the four (or pair) orbit of each cover in sources
    onto itself."""
    masks = [int(o22.SIXES.masks[t.six_reps[g]]) for g in given]
    masks += [cover_mask(t, c) for c in sources]
    orbits = [mask_orbit(t, m) for m in masks]
    out = []
    for p in maps:
        if all(sum(1 << p[x] for x in range(o22.N) if (m >> x) & 1) in orb
               for m, orb in zip(masks, orbits)):
            out.append(p)
    return out


def element_classes(t, element, kept, more=()):
    """The orbits of an element in classes under fixed_maps(t, kept) and the maps more, each
    class a list, the classes in the order of their least orbit."""
    roots = classes_of(t, fixed_maps(t, kept) + list(more), [int(v) for v in element])
    classes = {}
    for v in element:
        classes.setdefault(roots[int(v)], []).append(v)
    return sorted(classes.values())


def branch(t, covers, given, allowed, model, args, work, label, level=1, kept=None,
           sources=()):
    """Split an open subpart (level 1), with --rebranch an open branch of it (level 2) and with
    --rebranch-twice an open sub-branch of that (level 3) on the element that fewest free orbits
    meet: each of them given in turn, the ones before it barred, or with --by-classes the least
    orbit of each class, the classes before it barred (kept: the fixed positions of the orbits
    given and the elements branched on above; sources: the covers of the elements branched on
    above).
    Returns 1 when a branch stays open, else 0."""
    again = (level == 1 and args.rebranch) or (level == 2 and args.rebranch_twice)
    spans = {1: args.branches, 2: args.sub_branches, 3: args.sub_sub_branches}
    e = min(range(len(model.elements)), key=lambda i: len(model.elements[i]))
    element = model.elements[e]
    if args.by_classes:
        kept = kept or [fixed_of_orbit(t, g) for g in given]
        kept = kept + [fixed_of_cover(t, model.sources[e])]
        sources = list(sources) + [model.sources[e]]
        more = keeping_maps(t, args.cycled, given, sources)
        groups = element_classes(t, element, kept, more)
        print(f"{label}: branched on an element of {len(element)} orbits in {len(groups)} "
              f"classes", flush=True)
    else:
        groups = [[v] for v in element]
        print(f"{label}: branched on an element of {len(element)} orbits", flush=True)
    allowed = allowed.copy()
    still_open = 0
    first, last = spans[level] or (1, len(groups))
    if first > 1:
        still_open = 1
    for k, group in enumerate(groups):
        orbit = group[0]
        if k + 1 > last:
            return 1
        if k + 1 < first:
            allowed[group] = False
            continue
        m = part_model(t, covers, given + [orbit], allowed, args.rows)
        allowed[group] = False
        bl = f"{label}.{k + 1}"
        if m is None:
            print(f"{bl}: none (an element no orbit left meets)", flush=True)
            continue
        if again and spans.get(level + 1):
            # the branch is known to be open: go straight to the sub-branches asked
            st, ch, dt = "open", [], 0.0
        else:
            st, ch, dt = solve(m, f"{o22.type_name(t.cycles)} {bl}", args.split_secs, work,
                               "br", args.highs)
        print(f"{bl}: {len(m.variables)} orbits, {len(m.elements)} elements, {st}, {dt:.1f} s",
              flush=True)
        if st == "table":
            n, path = report_table(t, given + [orbit] + ch, args.rows, bl, args.found)
            print(f"{bl}: TABLE of {n} rows in {path}", flush=True)
        elif st == "open" and again:
            below = kept + [fixed_of_orbit(t, orbit)] if args.by_classes else None
            still_open |= branch(t, covers, given + [orbit], allowed, m, args, work, bl,
                                 level + 1, below, sources)
        elif st == "open":
            still_open = 1
    return still_open


def table_rows(t, orbits):
    return sorted(r for ob in orbits for r in t.orbit_rows(ob))


def report_table(t, orbits, rows, label, found_dir):
    table = table_rows(t, orbits)
    faults = checker22.faults(table)
    if faults:
        raise RuntimeError(f"{label}: cbc's solution is no table: {faults[:3]}")
    name = os.path.join(found_dir, f"FOUND-{o22.type_name(t.cycles)}-{label}-{len(table)}.txt")
    with open(name + ".tmp", "w") as f:
        f.write(f"# {len(table)} rows, type {o22.type_name(t.cycles)}, {label}, asked {rows}\n")
        for r in table:
            f.write(" ".join(map(str, r)) + "\n")
    os.replace(name + ".tmp", name)
    return len(table), name


def span(text):
    """FIRST-LAST, two whole numbers from 1 on, FIRST at most LAST."""
    try:
        a, b = (int(x) for x in text.split("-"))
    except ValueError:
        raise argparse.ArgumentTypeError(f"not FIRST-LAST: {text}") from None
    if not 1 <= a <= b:
        raise argparse.ArgumentTypeError(f"not FIRST-LAST from 1 on: {text}")
    return a, b


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("type")
    ap.add_argument("--rows", type=int, default=46)
    ap.add_argument("--secs", type=int, default=120)
    ap.add_argument("--split-secs", type=int, default=60)
    ap.add_argument("--parts", type=span, default=None, help="FIRST-LAST, numbered from 1")
    ap.add_argument("--subparts", type=span, default=None,
                    help="FIRST-LAST of each split, from 1")
    ap.add_argument("--branch", action="store_true",
                    help="branch a subpart left open on its element of fewest orbits")
    ap.add_argument("--branches", type=span, default=None,
                    help="FIRST-LAST of the branches, from 1 (the others left open); the "
                         "subparts asked go straight to these branches, not asked whole first")
    ap.add_argument("--rebranch", action="store_true",
                    help="with --branch, branch a branch left open once more in the same way")
    ap.add_argument("--sub-branches", type=span, default=None,
                    help="FIRST-LAST of the sub-branches of each branch, from 1; the branches "
                         "asked go straight to these sub-branches, not asked first")
    ap.add_argument("--rebranch-twice", action="store_true",
                    help="with --rebranch, branch a sub-branch left open once more in the same "
                         "way")
    ap.add_argument("--sub-sub-branches", type=span, default=None,
                    help="FIRST-LAST of the sub-branches of each sub-branch, from 1; the "
                         "sub-branches asked go straight to these, not asked first")
    ap.add_argument("--by-classes", action="store_true",
                    help="with --branch, one branch per class of the element's orbits under the "
                         "maps of fixed positions keeping what is given (branches numbered by "
                         "class)")
    ap.add_argument("--cycle-maps", action="store_true",
                    help="with --by-classes, join the maps of the cycled positions keeping what "
                         "is given (larger classes, branches numbered by them)")
    ap.add_argument("--highs", action="store_true",
                    help="ask HiGHS (scipy's milp) instead of cbc")
    ap.add_argument("--no-split", action="store_true", help="leave a part open at its limit")
    ap.add_argument("--split-at-once", action="store_true",
                    help="split every part without asking it whole (parts known open)")
    ap.add_argument("--work", default=None, help="folder for the models")
    ap.add_argument("--found", default=".", help="folder for the tables found")
    args = ap.parse_args()
    if args.rebranch and not args.branch:
        ap.error("--rebranch needs --branch")
    if args.sub_branches and not args.rebranch:
        ap.error("--sub-branches needs --rebranch")
    if args.rebranch_twice and not args.rebranch:
        ap.error("--rebranch-twice needs --rebranch")
    if args.sub_sub_branches and not args.rebranch_twice:
        ap.error("--sub-sub-branches needs --rebranch-twice")
    if args.by_classes and not args.branch:
        ap.error("--by-classes needs --branch")
    if args.cycle_maps and not args.by_classes:
        ap.error("--cycle-maps needs --by-classes")
    try:
        cycles = o22.parse_type(args.type)
    except ValueError as e:
        sys.exit(str(e))
    name = o22.type_name(cycles)
    work = args.work or f"models/{name}-{os.getpid()}"
    work = os.path.abspath(work)
    os.makedirs(work, exist_ok=True)
    t = o22.TypeOrbits(cycles)
    covers = t.covers()
    args.cycled = []
    if args.cycle_maps:
        try:
            args.cycled = cycle_maps(t)
        except ValueError as e:
            sys.exit(f"{name}: {e}")
    nclass = int(t.six_class.max()) + 1
    first, last = 1, nclass
    if args.parts:
        first, last = args.parts[0], min(args.parts[1], nclass)
    print(f"type {name} order {t.order}: {int(t.allowed.sum())} orbits allowed, {nclass} parts, "
          f"{len(covers)} elements, asked {args.rows}", flush=True)
    total = {"none": 0, "open": 0, "table": 0}
    start = time.time()
    for i in range(first - 1, last):
        members = np.nonzero(t.six_class == i)[0]
        rep = int(members[0])
        allowed = t.six_class >= i
        model = part_model(t, covers, [rep], allowed, args.rows)
        label = f"part {i + 1}"
        if model is None:
            print(f"{label}: none (an element no orbit left meets)", flush=True)
            total["none"] += 1
            continue
        if args.split_at_once:
            status, chosen, dt = "open", [], 0.0
        else:
            status, chosen, dt = solve(model, f"{name} {label}", args.secs, work, "part",
                                       args.highs)
        print(f"{label}: {len(model.variables)} orbits, {len(model.elements)} elements, "
              f"{status}, {dt:.1f} s", flush=True)
        if status == "table":
            n, path = report_table(t, [rep] + chosen, args.rows, f"part{i + 1}", args.found)
            print(f"{label}: TABLE of {n} rows in {path}", flush=True)
            total["table"] += 1
            continue
        if status == "none":
            total["none"] += 1
            continue
        if args.no_split:
            total["open"] += 1
            continue
        candidates = [v for v in np.nonzero(allowed)[0] if v != rep]
        sub, nsub = sub_classes(t, rep, candidates)
        print(f"{label}: split into {nsub} subparts", flush=True)
        left = 0
        sub_first, sub_last = 1, nsub
        if args.subparts:
            sub_first, sub_last = args.subparts[0], min(args.subparts[1], nsub)
        for j in range(sub_first - 1, sub_last):
            sub_rep = min(v for v, c in sub.items() if c == j)
            sub_allowed = allowed.copy()
            sub_allowed[[v for v, c in sub.items() if c < j]] = False
            sub_allowed[rep] = False
            m = part_model(t, covers, [rep, sub_rep], sub_allowed, args.rows)
            sl = f"{label}.{j + 1}"
            if m is None:
                print(f"{sl}: none (an element no orbit left meets)", flush=True)
                continue
            if args.branch and args.branches:
                # the subpart is known to be open: go straight to the branches asked
                st, ch, dt = "open", [], 0.0
            else:
                st, ch, dt = solve(m, f"{name} {sl}", args.split_secs, work, "sub", args.highs)
            print(f"{sl}: {len(m.variables)} orbits, {len(m.elements)} elements, {st}, "
                  f"{dt:.1f} s", flush=True)
            if st == "table":
                n, path = report_table(t, [rep, sub_rep] + ch, args.rows, f"part{i+1}.{j+1}",
                                       args.found)
                print(f"{sl}: TABLE of {n} rows in {path}", flush=True)
                total["table"] += 1
            elif st == "open" and args.branch:
                left += branch(t, covers, [rep, sub_rep], sub_allowed, m, args, work, sl)
            elif st == "open":
                left += 1
        whole = sub_first == 1 and sub_last == nsub
        print(f"{label}: subparts {sub_first}-{sub_last} of {nsub}, {left} open", flush=True)
        if left or not whole:
            total["open"] += 1
        else:
            total["none"] += 1
    print(f"type {name} parts {first}-{last}: none {total['none']}, open {total['open']}, "
          f"tables {total['table']}, {time.time() - start:.0f} s", flush=True)


if __name__ == "__main__":
    main()
