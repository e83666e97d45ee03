"""What the logs of earlier runs of runtype.py settled, for a run resumed from them.

A run resumed at size S, class N (runtype.py --resume LOG... --from-size S --from-class N) asks
only the classes N and on of size S and the sizes below S, so it may count the type as closed only
where the logs show every class of the sizes above S and classes 1 to N-1 of size S settled.
Nothing is taken from a log before these checks pass:

- every entry is of the type run;
- the rows it was asked at are the rows asked now: the bounds it logged allow them (a part the
  bound left open had its bound at most rows + margin, one it closed more; bounds are logged to
  4 places), and its size and summary entries name them or, where they name none, the bounds
  allow no other count;
- the numbering is the same: for every size a part is logged of, the log names that size's count
  of classes and it is the model's, and every split relied on has the count of subparts the same
  split gives now.

A label (a part or a subpart) is settled where some entry of it says none: under the same
numbering one label is one question, whichever run asked it.  A part that was split is settled
where every one of its subparts is; a class, where its entry as a whole says none or its parts
with 0 to rows // size - 1 further orbits of that size all are.

Library only; see runtype.py.
"""
import json
import math
from collections import defaultdict

ROUNDING = 5e-5      # bounds are logged rounded to 4 places


class ResumeError(Exception):
    pass


def read_log(path, name):
    entries = []
    try:
        with open(path) as f:
            for n, line in enumerate(f, 1):
                if not line.strip():
                    continue
                try:
                    entry = json.loads(line)
                except json.JSONDecodeError:
                    raise ResumeError(f"{path}:{n}: not a line of JSON") from None
                if entry.get("type") != name:
                    raise ResumeError(f"{path}:{n}: type {entry.get('type')!r}, not {name!r}")
                entries.append(entry)
    except OSError as e:
        raise ResumeError(f"{path}: {e.strerror}") from None
    return entries


def check_rows(path, entries, rows, margin):
    """Raises ResumeError unless the log was asked at `rows`."""
    named = {e["rows"] for e in entries if ("size" in e or e.get("summary")) and "rows" in e}
    low, high = -math.inf, math.inf
    for e in entries:
        bound = e.get("bound")
        if bound is None or not math.isfinite(bound):
            continue
        if e.get("by") == "bound" and e.get("result") == "none":
            high = min(high, math.ceil(bound + ROUNDING - margin) - 1)
        elif "by" in e:
            low = max(low, math.ceil(bound - ROUNDING - margin))
    if named - {rows} or not low <= rows <= high:
        raise ResumeError(f"{path}: asked at {sorted(named) or 'other'} rows, not {rows}")
    if not named and not low == high == rows:
        raise ResumeError(f"{path}: names no count of rows and its bounds allow {low} to {high}")


def label_size(label):
    return int(label.split("-")[0])


class Resume:
    """The labels settled in the logs given, after the checks above."""

    def __init__(self, paths, model, rows, margin):
        self.model, self.rows = model, rows
        self.none = set()
        self.splits = defaultdict(set)
        counts = {}
        for s in sorted(set(model.orbit_size.tolist())):
            counts[s] = len(set(model.class_of_orbit[model.orbit_size == s].tolist()))
        for path in paths:
            entries = read_log(path, model.name)
            check_rows(path, entries, rows, margin)
            named = {e["size"]: e["classes"] for e in entries if "size" in e}
            for s, n in named.items():
                if counts.get(s) != n:
                    raise ResumeError(f"{path}: {n} classes of size {s}, the model has "
                                      f"{counts.get(s, 0)}")
            for e in entries:
                label = e.get("part")
                if label is None:
                    continue
                if label_size(label) not in named:
                    raise ResumeError(f"{path}: part {label} of a size the log does not name")
                if "split" in e:
                    self.splits[label].add(e["split"])
                elif e.get("result") == "none":
                    self.none.add(label)

    def part_settled(self, label, split_count):
        """split_count(): the count of subparts the split of this part gives now."""
        if label in self.none:
            return True
        logged = self.splits.get(label)
        if not logged:
            return False
        now = split_count()
        if logged != {now}:
            raise ResumeError(f"part {label} split into {sorted(logged)} in the logs, "
                              f"into {now} now")
        return all(f"{label}/{j}" in self.none for j in range(1, now + 1))

    def class_settled(self, s, c, split_count):
        """split_count(k): the count of subparts of the part with k further orbits."""
        if f"{s}-{c}" in self.none:
            return True
        return all(self.part_settled(f"{s}-{c}-{k}", lambda k=k: split_count(k))
                   for k in range(self.rows // s))
