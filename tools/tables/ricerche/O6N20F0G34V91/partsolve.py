"""Linear bound and `cbc` for one part of the orbit question of the block of 20.

A part fixes some orbits in the block (bounds 1 to 1), bars others (left out), may bound the
count of orbits of one size, and asks whether the orbits left hold every asked four within a
number of rows.  Two ways to close it:

lp_bound     HiGHS (scipy) solves the relaxation; the bound is then recomputed from its duals
             alone as sum(y) + pi*K + sum over orbits of min over the orbit's bounds of its
             reduced cost, which is a lower bound on the rows for any duals of the right signs,
             so a part whose bound passes the rows by more than 1e-6 holds no block.
run_cbc      writes the 0-1 model as an LP file in short lines, has `cbc` import it and export
             it as MPS, compares every row, sense, right-hand side, coefficient, bound and
             integrality of that export with the model meant, and only then asks `cbc` (one
             thread, heuristics off, its own time limit and a wall clock, by default 1.2 times
             that and 30 seconds).  Its "infeasible" is `cbc`'s word; a block it gives is returned.
             pivot names another rule for its primal simplex (`-primalpivot`), for a model
             where `cbc` fails with its own.

Library only; see runtype.py.
"""
import gzip
import os
import re
import subprocess
import time

import numpy as np
from scipy.optimize import linprog
from scipy.sparse import csc_matrix, vstack


class Part:
    """fixed: orbits given; allowed: boolean mask over all orbits (fixed ones included);
    count: None or (mask of orbits, sense "<=" or "==", K)."""

    def __init__(self, fixed, allowed, count=None):
        self.fixed = list(fixed)
        self.allowed = allowed
        self.count = count


def cover_matrix(model):
    data = np.ones(len(model.cover_rows))
    return csc_matrix((data, (model.cover_rows, model.cover_cols)),
                      shape=(model.n_fours, model.n_orbits))


def lp_bound(model, cover, part, duals=None):
    """A proven lower bound on the rows of the part, inf where no orbit left holds some four,
    with the duals it rests on.  Given duals (y over the fours, pi), the bound is taken from
    them alone; otherwise HiGHS solves the relaxation (interior point, then crossover; dual
    simplex where that fails; -inf where both fail)."""
    cols = np.nonzero(part.allowed)[0]
    a = cover[:, cols].tocsr()
    if np.any(np.diff(a.indptr) == 0):
        return float("inf"), duals
    cost = model.orbit_size[cols].astype(float)
    lo = np.zeros(len(cols))
    lo[np.isin(cols, part.fixed)] = 1.0
    hi = np.ones(len(cols))
    a_eq = b_eq = None
    a_ub, b_ub = -a, -np.ones(a.shape[0])
    count_row = None
    if part.count is not None:
        mask, sense, k = part.count
        count_row = mask[cols].astype(float)
        if sense == "==":
            a_eq, b_eq = count_row[None, :], [k]
        else:
            a_ub = vstack([a_ub, csc_matrix(count_row[None, :])]).tocsr()
            b_ub = np.append(b_ub, k)
    if duals is None:
        for method in ("highs-ipm", "highs-ds"):
            res = linprog(cost, A_ub=a_ub, b_ub=b_ub, A_eq=a_eq, b_eq=b_eq,
                          bounds=np.column_stack([lo, hi]), method=method)
            if res.status in (0, 2):
                break
        if res.status == 2:
            return float("inf"), None
        if res.status != 0:
            return float("-inf"), None      # no bound: the part goes to cbc
        marg = res.ineqlin.marginals
        y = np.maximum(0.0, -marg[:a.shape[0]])
        pi = 0.0
        if part.count is not None:
            pi = res.eqlin.marginals[0] if part.count[1] == "==" else min(0.0, marg[a.shape[0]])
    else:
        y, pi = duals
        if part.count is None or (part.count[1] == "<=" and pi > 0):
            pi = 0.0
    reduced = cost - a.T @ y
    bound = y.sum()
    if part.count is not None:
        reduced = reduced - pi * count_row
        bound += pi * part.count[2]
    bound += np.minimum(lo * reduced, hi * reduced).sum()
    return float(bound), (y, pi)


def write_lines(out, head, terms, tail):
    """One LP statement in lines under 200 characters."""
    line = head
    for term in terms:
        if len(line) + len(term) + 1 > 150:
            out.append(line)
            line = " "
        line += " " + term
    out.append(line + " " + tail)


def lp_text(model, cover, part, rows):
    cols = np.nonzero(part.allowed)[0]
    size = model.orbit_size
    a = cover[:, cols].tocsr()
    out = ["Minimize"]
    write_lines(out, " obj:", [f"+ {size[o]} x{o}" for o in cols], "")
    out.append("Subject To")
    for q in range(a.shape[0]):
        members = a.indices[a.indptr[q]:a.indptr[q + 1]]
        write_lines(out, f" f{q}:", [f"+ x{cols[j]}" for j in members],
                    ">= 1")
    write_lines(out, " rows:", [f"+ {size[o]} x{o}" for o in cols], f"<= {rows}")
    if part.count is not None:
        mask, sense, k = part.count
        terms = [f"+ x{o}" for o in cols if mask[o]]
        write_lines(out, " count:", terms, f"{'=' if sense == '==' else '<='} {k}")
    out.append("Bounds")
    for o in part.fixed:
        out.append(f" x{o} = 1")
    out.append("Binaries")
    write_lines(out, "", [f"x{o}" for o in cols if o not in part.fixed], "")
    out.append("End")
    assert max(len(x) for x in out) < 200
    return "\n".join(out) + "\n"


def meant_model(model, cover, part, rows):
    """The model as (rows {name: (sense, rhs, {col: coef})}, objective, bounds, integers)."""
    cols = np.nonzero(part.allowed)[0]
    size = model.orbit_size
    a = cover[:, cols].tocsr()
    cons = {}
    for q in range(a.shape[0]):
        cons[f"f{q}"] = ("G", 1.0, {f"x{cols[j]}": 1.0
                                    for j in a.indices[a.indptr[q]:a.indptr[q + 1]]})
    cons["rows"] = ("L", float(rows), {f"x{o}": float(size[o]) for o in cols})
    if part.count is not None:
        mask, sense, k = part.count
        cons["count"] = ("E" if sense == "==" else "L", float(k),
                         {f"x{o}": 1.0 for o in cols if mask[o]})
    obj = {f"x{o}": float(size[o]) for o in cols}
    bounds = {f"x{o}": ((1.0, 1.0) if o in part.fixed else (0.0, 1.0)) for o in cols}
    integers = {f"x{o}" for o in cols if o not in part.fixed}
    return cons, obj, bounds, integers


def read_mps(path):
    """Rows, objective, bounds and integer columns of a free MPS file as `cbc` exports it."""
    opener = gzip.open if path.endswith(".gz") else open
    senses, coefs, rhs, bounds, integers = {}, {}, {}, {}, set()
    obj_name, section, in_int = None, None, False
    with opener(path, "rt") as f:
        for line in f:
            if not line.strip():
                continue
            if not line[0].isspace():
                section = line.split()[0]
                continue
            tok = line.split()
            if section == "ROWS":
                if tok[0] == "N":
                    obj_name = tok[1]
                else:
                    senses[tok[1]] = tok[0]
                    coefs[tok[1]] = {}
            elif section == "COLUMNS":
                if len(tok) >= 3 and tok[1] == "'MARKER'":
                    in_int = tok[2] == "'INTORG'"
                    continue
                col = tok[0]
                bounds.setdefault(col, (0.0, float("inf")))
                if in_int:
                    integers.add(col)
                for name, val in zip(tok[1::2], tok[2::2]):
                    coefs.setdefault(name, {})[col] = float(val)
            elif section == "RHS":
                for name, val in zip(tok[1::2], tok[2::2]):
                    rhs[name] = float(val)
            elif section == "BOUNDS":
                kind, col = tok[0], tok[2]
                val = float(tok[3]) if len(tok) > 3 else None
                lo, up = bounds.get(col, (0.0, float("inf")))
                if kind == "FX":
                    lo = up = val
                elif kind == "BV":
                    lo, up = 0.0, 1.0
                    integers.add(col)
                elif kind == "UP":
                    up = val
                elif kind == "LO":
                    lo = val
                elif kind == "UI":
                    up = val
                    integers.add(col)
                else:
                    raise ValueError(f"bound kind {kind} not expected")
                bounds[col] = (lo, up)
    obj = coefs.pop(obj_name, {})
    cons = {n: (senses[n], rhs.get(n, 0.0), coefs.get(n, {})) for n in senses}
    return cons, obj, bounds, integers


def compare_models(meant, read):
    """Empty list where the model read back is the one meant, else what differs."""
    cons_m, obj_m, bounds_m, int_m = meant
    cons_r, obj_r, bounds_r, int_r = read
    diffs = []
    if set(cons_m) != set(cons_r):
        diffs.append(f"rows differ: {len(cons_m)} meant, {len(cons_r)} read")
    for name in cons_m.keys() & cons_r.keys():
        if cons_m[name] != cons_r[name]:
            diffs.append(f"row {name} differs")
    if obj_m != obj_r:
        diffs.append("objective differs")
    if bounds_m != bounds_r:
        diffs.append("bounds differ")
    fixed = {c for c, b in bounds_m.items() if b[0] == b[1]}
    if int_m - fixed != int_r - fixed or not int_m - fixed <= int_r:
        diffs.append("integrality differs")
    return diffs


def run_cbc(model, cover, part, rows, stem, seconds, heuristics=False, wall=None, pivot=None):
    """Returns (status, orbits of a block or None, seconds): status is "none" (cbc proved the
    model infeasible), "found", "stopped" or "error...".  wall: the wall clock in seconds;
    pivot: a rule for cbc's primal simplex (its default where None)."""
    for suffix in (".lp", ".mps.gz", ".sol", ".log"):
        if os.path.exists(stem + suffix):
            os.remove(stem + suffix)
    with open(stem + ".lp.tmp", "w") as f:
        f.write(lp_text(model, cover, part, rows))
    os.replace(stem + ".lp.tmp", stem + ".lp")
    subprocess.run(["cbc", "-import", stem + ".lp", "-presolve", "off", "-outputFormat", "4",
                    "-export", stem + ".mps"], capture_output=True, timeout=300, check=True)
    diffs = compare_models(meant_model(model, cover, part, rows), read_mps(stem + ".mps.gz"))
    if diffs:
        return "error: model read back differs: " + "; ".join(diffs[:3]), None, 0.0
    args = ["cbc", stem + ".lp", "-threads", "1", "-sec", str(seconds)]
    if not heuristics:
        args += ["-heuristicsOnOff", "off"]
    if pivot:
        args += ["-primalpivot", pivot]
    args += ["-solve", "-solu", stem + ".sol"]
    start = time.time()
    try:
        proc = subprocess.run(args, capture_output=True, text=True,
                              timeout=wall or 1.2 * seconds + 30)
        text = proc.stdout
        if proc.returncode:
            said = " ".join(proc.stderr.split())[-300:]
            text += f"\ncbc exited with code {proc.returncode}: {said}\n"
    except subprocess.TimeoutExpired as e:
        text = (e.stdout or b"").decode() if isinstance(e.stdout, bytes) else (e.stdout or "")
        text += "\nwall clock stopped cbc\n"
    took = time.time() - start
    with open(stem + ".log", "w") as f:
        f.write(text)
    if "Result - Problem proven infeasible" in text:
        return "none", None, took
    head = open(stem + ".sol").readline() if os.path.exists(stem + ".sol") else ""
    solved = head.startswith("Optimal") or (
        head.startswith("Stopped on time") and "no integer solution" not in head)
    if solved and "objective value" in head:
        chosen = []
        with open(stem + ".sol") as f:
            f.readline()
            for line in f:
                tok = line.split()
                if len(tok) >= 3 and re.fullmatch(r"x\d+", tok[1]) and float(tok[2]) > 0.5:
                    chosen.append(int(tok[1][1:]))
        return "found", chosen, took
    if "Stopped on time" in text or "wall clock stopped" in text:
        return "stopped", None, took
    return "error: " + text.strip().splitlines()[-1] if text.strip() else "error", None, took
