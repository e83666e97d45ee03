"""The question "is there a table of at most B rows that every five of 19 positions
meets in four, made of orbits of one permutation, holding the orbits given and
none of the orbits barred" as a 0/1 model over the orbits.

A part (class Question) is (held orbits, barred orbits).  The model keeps one variable per orbit
neither held nor barred, one row per orbit of five-sets that no held orbit
meets in four (at least one of its orbits), and the room left: the sizes of the
chosen orbits sum to at most B less the sizes of those held.

Written as an LP file in lines under 200 characters, it is read back through
`cbc` (-import, -export MPS) and every row, sense, right-hand side, coefficient,
bound and integrality compared with what was meant before `cbc` is asked.
"""
import gzip
import os
import re
import subprocess
import time

import numpy as np
from scipy.optimize import linprog
from scipy.sparse import csr_matrix

MAX_LINE = 200


class CoverMatrix:
    """For each orbit of five-sets, the orbits of six-sets with a set meeting it in four."""

    def __init__(self, orbits):
        self.t = orbits
        rows = orbits.rows
        popcount = np.zeros(1 << 19, dtype=np.int8)
        for bit in range(19):
            popcount[1 << bit:1 << (bit + 1)] = popcount[:1 << bit] + 1
        meets = []
        for orb in orbits.five_orbits:
            mask5 = int((1 << orbits.fives.sets[orb[0]]).sum())
            hit = np.nonzero(popcount[rows.masks & mask5] >= 4)[0]
            meets.append(np.unique(orbits.row_orbit[hit]))
        self.meets = meets


class Question:
    """One part of the split: the orbits a table must hold and those it must not."""

    def __init__(self, held=(), barred=()):
        self.held = tuple(held)
        self.barred = frozenset(barred)

    def __repr__(self):
        return f"Question(held={list(self.held)}, barred={len(self.barred)})"


class Model:
    """The reduced model of one part: variables, cover rows, room."""

    def __init__(self, cover, part, bound):
        t = cover.t
        held = set(part.held)
        self.bound = bound
        self.room = bound - int(sum(t.size[o] for o in held))
        self.trivial = None
        self._matrix = None
        self.n_fives = len(cover.meets)
        free = [o for o in range(len(t.row_orbits)) if o not in held and o not in part.barred]
        col = {o: i for i, o in enumerate(free)}
        self.vars = free
        self.cost = np.array([int(t.size[o]) for o in free])
        fives_of = {}  # each row of the model, with the five-orbits it stands for
        for five, meets in enumerate(cover.meets):
            if any(int(o) in held for o in meets):
                continue
            cols = tuple(sorted({col[int(o)] for o in meets if int(o) in col}))
            if not cols:
                self.trivial = "a five-orbit no orbit left can meet"
            fives_of.setdefault(cols, []).append(five)
        self.rows = sorted(fives_of)
        self.row_fives = [fives_of[cols] for cols in self.rows]
        if self.room < 0:
            self.trivial = "the held orbits exceed the bound"
        if not self.rows and self.trivial is None:
            self.trivial = "feasible: the held orbits meet every five"

    def name(self, i):
        return f"x{self.vars[i]}"

    def matrix(self):
        """The cover rows as a 0/1 sparse matrix, rows by variables (built once; the
        relaxation and every dual bound of the part share it)."""
        if self._matrix is None:
            data = [(r, c) for r, cols in enumerate(self.rows) for c in cols]
            self._matrix = csr_matrix(
                (np.ones(len(data)), ([d[0] for d in data], [d[1] for d in data])),
                shape=(len(self.rows), len(self.vars)))
        return self._matrix

    def lp_relaxation(self, seconds=30):
        """Least size of a fractional cover (HiGHS): a float, None if there is none,
        nan if HiGHS did not end in its time."""
        return self.lp_with_duals(seconds)[0]

    def lp_with_duals(self, seconds=30):
        """The relaxation's value as lp_relaxation gives it, and the row prices of its
        dual (one a five-orbit, 0 for those the model has no row of) or None."""
        if not self.rows:
            return 0.0, None
        if any(not cols for cols in self.rows):
            return None, None
        res = linprog(self.cost, A_ub=-self.matrix(), b_ub=-np.ones(len(self.rows)),
                      bounds=(0, 1), method="highs-ipm", options={"time_limit": seconds})
        if res.status == 2:
            return None, None
        if res.status != 0:
            return float("nan"), None
        prices = np.zeros(self.n_fives)
        for r, fives in enumerate(self.row_fives):
            prices[fives[0]] = max(0.0, -res.ineqlin.marginals[r])
        return res.fun, prices

    def dual_bound(self, prices):
        """A lower bound on the relaxation from any prices y >= 0 of the five-orbits
        (another part's duals): with z = max(0, A'y - c) the pair (y, z) is feasible in
        the dual (A'y - z <= c), so 1.y - 1.z bounds every fractional cover from below."""
        y = np.array([prices[fives].sum() for fives in self.row_fives])
        over = self.matrix().T @ y - self.cost
        return float(y.sum() - np.maximum(over, 0.0).sum())

    def solution_orbits(self, names):
        """The orbits named, if they meet every row of the model within the room; else None."""
        index = {self.name(i): i for i in range(len(self.vars))}
        cols = {index[n] for n in names if n in index}
        if sum(self.cost[c] for c in cols) > self.room:
            return None
        if not all(any(c in cols for c in row) for row in self.rows):
            return None
        return sorted(self.vars[c] for c in cols)

    def lp_text(self):
        lines = ["\\ cover model", "Minimize"]
        lines += wrap(" obj:", [f"{c} {self.name(i)}" for i, c in enumerate(self.cost)])
        lines.append("Subject To")
        lines += wrap(" room:", [f"{c} {self.name(i)}" for i, c in enumerate(self.cost)],
                      f" <= {self.room}")
        for r, cols in enumerate(self.rows):
            lines += wrap(f" f{r}:", [self.name(c) for c in cols], " >= 1")
        lines.append("Binaries")
        lines += wrap("", [self.name(i) for i in range(len(self.vars))], sep=" ")
        lines.append("End")
        assert all(len(line) < MAX_LINE for line in lines)
        return "\n".join(lines) + "\n"

    def expected(self):
        """rows: name -> (sense, rhs, {var: coef}); the objective; the binary variables."""
        rows = {"room": ("L", float(self.room),
                         {self.name(i): float(c) for i, c in enumerate(self.cost)})}
        for r, cols in enumerate(self.rows):
            rows[f"f{r}"] = ("G", 1.0, {self.name(c): 1.0 for c in cols})
        obj = {self.name(i): float(c) for i, c in enumerate(self.cost)}
        return rows, obj, {self.name(i) for i in range(len(self.vars))}


def wrap(head, terms, tail="", sep=" + "):
    """Terms joined by sep in lines under MAX_LINE characters (a line may start with sep)."""
    lines, line = [], head
    for i, term in enumerate(terms):
        term_text = (sep if i else " ") + term
        if len(line) + len(term_text) + len(tail) >= MAX_LINE - 20:
            lines.append(line)
            line = ""
        line += term_text
    lines.append(line + tail)
    return lines


def read_mps(path):
    """Rows, objective and integer columns with their bounds from a fixed or free MPS file."""
    rows, senses, rhs, obj, cols = {}, {}, {}, {}, {}
    bounds, integer = {}, set()
    section, objname, in_int = None, None, False
    with (gzip.open(path, "rt") if path.endswith(".gz") else open(path)) as f:
        for line in f:
            if not line.strip() or line.startswith("*"):
                continue
            if not line[0].isspace():
                section = line.split()[0]
                continue
            w = line.split()
            if section == "ROWS":
                if w[0] == "N":
                    objname = w[1]
                else:
                    senses[w[1]] = w[0]
                    rows[w[1]] = {}
            elif section == "COLUMNS":
                if "'MARKER'" in w:
                    in_int = "'INTORG'" in w
                    continue
                cols.setdefault(w[0], None)
                if in_int:
                    integer.add(w[0])
                for name, val in zip(w[1::2], w[2::2]):
                    if name == objname:
                        obj[w[0]] = float(val)
                    else:
                        rows[name][w[0]] = float(val)
            elif section == "RHS":
                for name, val in zip(w[1::2], w[2::2]):
                    rhs[name] = float(val)
            elif section == "BOUNDS":
                kind, col = w[0], w[2]
                val = float(w[3]) if len(w) > 3 else None
                bounds.setdefault(col, {})[kind] = val
    return {n: (senses[n], rhs.get(n, 0.0), rows[n]) for n in rows}, obj, cols, integer, bounds


def check_read_back(model, lp_path, mps_path, timeout=120):
    """Let cbc read the LP file and write it as MPS; compare with the model meant.
    Returns a list of differences (empty when the file says what was meant)."""
    for path in (mps_path, mps_path + ".gz"):
        if os.path.exists(path):
            os.remove(path)
    subprocess.run(["timeout", str(timeout), "cbc", "-import", lp_path, "-presolve", "off",
                    "-outputFormat", "4", "-export", mps_path],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # cbc writes the file compressed, with .gz added to the name
    written = [p for p in (mps_path, mps_path + ".gz") if os.path.exists(p)]
    if not written:
        return ["cbc wrote no MPS file"]
    got_rows, got_obj, got_cols, got_int, got_bounds = read_mps(written[0])
    for path in written:
        os.remove(path)
    rows, obj, binaries = model.expected()
    diffs = []
    if set(got_rows) != set(rows):
        diffs.append(f"rows differ: {len(got_rows)} read, {len(rows)} meant")
    for name, (sense, rhs, coefs) in rows.items():
        if name in got_rows and got_rows[name] != (sense, rhs, coefs):
            diffs.append(f"row {name} differs")
    if got_obj != obj:
        diffs.append("objective differs")
    got_int = got_int | {c for c, b in got_bounds.items() if "BV" in b}
    if set(got_cols) != binaries or got_int != binaries:
        diffs.append("columns or integrality differ")
    for col in binaries:
        b = got_bounds.get(col, {})
        kinds = set(b)
        ok = kinds == {"BV"} or (b.get("UP") == 1.0 and b.get("LO", 0.0) == 0.0
                                 and kinds <= {"UP", "LO"})
        if not ok:
            diffs.append(f"bounds of {col} differ: {b}")
            break
    return diffs


STATUS = re.compile(r"^Result - (.*)$", re.M)


def ask_cbc(model, stem, seconds, check=True, heuristics=False):
    """Write the part's model, check it read back, ask cbc for at most `seconds` of wall
    clock.  Returns (word, solution orbits or None, seconds, text)."""
    lp, mps, sol = stem + ".lp", stem + ".mps", stem + ".sol"
    for path in (lp, mps, sol):
        if os.path.exists(path):
            os.remove(path)
    with open(lp + ".tmp", "w") as f:
        f.write(model.lp_text())
    os.replace(lp + ".tmp", lp)
    if check:
        diffs = check_read_back(model, lp, mps)
        if diffs:
            return "misread", None, 0.0, "; ".join(diffs)
    start = time.time()
    proc = subprocess.run(["timeout", str(int(seconds) + 30), "cbc", lp, "-threads", "1",
                           "-sec", str(seconds),
                           "-heuristicsOnOff", "on" if heuristics else "off", "-solve",
                           "-solution", sol],
                          capture_output=True, text=True)
    took = time.time() - start
    out = proc.stdout
    m = STATUS.search(out)
    result = m.group(1).strip() if m else "no result line"
    chosen = None
    if os.path.exists(sol):
        with open(sol) as f:
            f.readline()
            picked = set()
            for line in f:
                w = line.split()
                if len(w) >= 3 and w[1].startswith("x") and float(w[2]) > 0.5:
                    picked.add(w[1])
        chosen = model.solution_orbits(picked)
    if result.startswith("Problem proven infeasible"):
        word = "infeasible"
    elif chosen is not None:
        word = "table"
    elif "Stopped" in result:
        word = "open"
    else:
        word = "unknown"
    return word, chosen, took, result
