"""Ask whether a table of at most B rows of 6 on 19 positions, every five meeting a
row in four, is kept by a permutation of a given cycle type; split by classes of
orbits and asked of `cbc` part by part.

The split: a table kept by s holds a full orbit or none.  If it holds one, a map
keeping s carries it so that it holds the first orbit A of the first class (under
the maps keeping s) it meets, and none of the earlier classes: one question a
class.  Within a class the table holds another full orbit, carried by a map
keeping s and A onto the first of its class under those maps (earlier classes
barred), or no other full orbit; then the same over the shorter orbits.  Tables
of shorter orbits alone split the same way under the maps keeping s.  A part that
`cbc` leaves open in its time is split again under the maps keeping its orbits.

Each part is first bounded by its linear relaxation (HiGHS); a part whose
relaxation needs more than the room left has no table (HiGHS's word), the others
are asked of `cbc` (its word: "Problem proven infeasible").  Before HiGHS is run,
the duals of its parent's relaxation and of the latest of its siblings' are tried
as a bound (none-dual: HiGHS's duals, made feasible for this part and summed).
Every table found is checked on every five by check_table.py and written to
FOUND-*.txt.

    /usr/bin/python3 search.py TYPE --out DIR [--bound 113] [--seconds 300] [--first-seconds S]
        [--classes 1,2 | --classes short | --part c2.p17,c2.p18] [--split-first] [--depth 3]
        [--jobs 3] [--stop-at HH:MM]

Writes DIR/TYPE.log, one line a part: its path (c2 = class 2, c2.p5 = part 5 of
it, c2.n = no other full orbit, c2.n.p3 = its part 3 of the shorter orbits, s =
shorter orbits alone), the orbits held, the number barred, the bound of the
relaxation, the word, seconds, and cbc's result line.
"""
import argparse
import datetime
import os
import subprocess
import sys
import threading
import time


from model import CoverMatrix, Model, Question, ask_cbc
from symmetry import TypeOrbits, parse_type, type_name

HERE = os.path.dirname(os.path.abspath(__file__))


class Node:
    def __init__(self, path, held, barred, maps, stage):
        self.path, self.held, self.barred, self.maps, self.stage = path, held, barred, maps, stage


class Search:
    def __init__(self, cycles, args):
        self.t = TypeOrbits(cycles)
        self.cover = CoverMatrix(self.t)
        self.args = args
        self.name = type_name(cycles)
        self.pools = [set(self.t.full), set(self.t.short)]
        self.log_path = os.path.join(args.out, f"{self.name}.log")
        self.lock = threading.Lock()
        self.tables = 0
        # the duals of the relaxations solved: by part, and ("last", path) for the
        # latest of a node's parts; any of them bounds another part (Model.dual_bound)
        self.prices = {}
        self.found_parts = {}  # path: parts, of the nodes passed by find
        self.stop_at = None
        if args.stop_at:
            h, m = map(int, args.stop_at.split(":"))
            now = datetime.datetime.utcnow()
            self.stop_at = now.replace(hour=h, minute=m, second=0, microsecond=0)

    def log(self, text):
        with self.lock:
            with open(self.log_path, "a") as f:
                f.write(text + "\n")
            print(text, flush=True)

    def children(self, node):
        """The parts of a node: one per class of the candidates of its pool under its
        maps, and one holding none of them (on to the next pool)."""
        pool = self.pools[node.stage]
        cand = sorted(pool - set(node.held) - node.barred)
        # the root's group is all maps keeping s: its generators give the same classes
        maps = self.t.normalizer_generators() if not node.path else node.maps
        classes = self.t.classes(cand, maps)
        out, barred = [], set(node.barred)
        for j, cls in enumerate(classes, 1):
            first = cls[0]
            kept = self.t.keeping(node.maps, first)
            out.append(Node(f"{node.path}.p{j}" if node.path else f"c{j}",
                            node.held + [first], frozenset(barred), kept, node.stage))
            barred |= set(cls)
        if node.stage + 1 < len(self.pools):
            tag = "n" if node.path else "s"
            out.append(Node(f"{node.path}.{tag}" if node.path else tag, list(node.held),
                            frozenset(barred), node.maps, node.stage + 1))
        else:
            out.append(Node(f"{node.path}.end" if node.path else "end", list(node.held),
                            frozenset(barred), node.maps, node.stage + 1))
        return out

    def find(self, path, top):
        """The node named by path (c2.p17), walked down to from the root's parts; the parts
        of each node passed are kept, so later paths under it split it no more."""
        steps = path.split(".")
        nodes = top
        for depth in range(1, len(steps) + 1):
            prefix = ".".join(steps[:depth])
            node = next((n for n in nodes if n.path == prefix), None)
            if node is None:
                raise SystemExit(f"no part {prefix} (asked for {path})")
            if depth < len(steps):
                if node.path not in self.found_parts:
                    self.found_parts[node.path] = self.children(node)
                nodes = self.found_parts[node.path]
        return node

    def too_late(self):
        return self.stop_at is not None and datetime.datetime.utcnow() >= self.stop_at

    def ask(self, node, seconds):
        """Bound the node by its relaxation, then ask cbc.  Returns the word."""
        model = Model(self.cover, Question(node.held, node.barred), self.args.bound)
        head = (f"{self.name} {node.path} held={node.held} barred={len(node.barred)} "
                f"vars={len(model.vars)} rows={len(model.rows)} room={model.room}")
        if model.trivial is not None:
            word = "table" if model.trivial.startswith("feasible") else "none-trivial"
            if word == "table":
                self.found(node.held)
            self.log(f"{head} lp=- word={word} secs=0 ({model.trivial})")
            return word
        parent = node.path.rpartition(".")[0]
        with self.lock:
            known = [self.prices.get(parent), self.prices.get(("last", parent))]
        for prices in known:
            if prices is not None:
                bound = model.dual_bound(prices)
                if bound > model.room + 1e-6:
                    self.log(f"{head} lp>={bound:.3f} word=none-dual secs=0")
                    return "none-dual"
        lp, prices = model.lp_with_duals()
        if prices is not None:
            with self.lock:
                self.prices[node.path] = self.prices[("last", parent)] = prices
        if lp is None or lp > model.room + 1e-6:  # nan (no answer in time) compares False
            self.log(f"{head} lp={lp if lp is None else round(lp, 3)} word=none-highs secs=0")
            return "none-highs"
        if self.too_late():
            self.log(f"{head} lp={lp:.3f} word=not-asked secs=0 (past the stop time)")
            return "not-asked"
        stem = os.path.join(self.args.out, "models", f"{self.name}.{node.path}")
        word, chosen, took, result = ask_cbc(model, stem, seconds)
        if word == "table":
            self.found(node.held + chosen)
        elif word == "infeasible":
            word = "none-cbc"
        for suffix in (".lp", ".mps", ".sol"):
            if os.path.exists(stem + suffix) and word != "misread":
                os.remove(stem + suffix)
        self.log(f"{head} lp={lp:.3f} word={word} secs={took:.1f} ({result})")
        return word

    def found(self, orbits):
        rows = sorted(tuple(int(p) + 1 for p in self.t.rows.sets[s])
                      for o in orbits for s in self.t.row_orbits[o])
        with self.lock:
            self.tables += 1
            path = os.path.join(self.args.out, f"table-{self.name}-{len(rows)}-{self.tables}.txt")
        with open(path + ".tmp", "w") as f:
            f.write("".join(" ".join(map(str, r)) + "\n" for r in rows))
        os.replace(path + ".tmp", path)
        check = subprocess.run([sys.executable, os.path.join(HERE, "check_table.py"), path],
                               capture_output=True, text=True)
        self.log(f"{self.name} TABLE {len(rows)} rows in {path}: {check.stdout.strip()}")
        if check.returncode == 0 and len(rows) <= self.args.bound and self.args.bound <= 113:
            found = os.path.join(self.args.out, f"FOUND-{self.name}-{len(rows)}.txt")
            with open(found + ".tmp", "w") as f:
                f.write(open(path).read())
            os.replace(found + ".tmp", found)

    def run(self, nodes, depth, split_first):
        """Settle the nodes with `jobs` workers: ask a node, and if cbc leaves it open and
        depth is left, queue its parts.  Returns the word of each node given."""
        queue = [(n, depth, split_first, self.args.first_seconds or self.args.seconds)
                 for n in nodes]
        parts, words = {}, {}
        cond = threading.Condition()
        busy = [0]

        def worker():
            while True:
                with cond:
                    while not queue and busy[0]:
                        cond.wait()
                    if not queue:
                        cond.notify_all()
                        return
                    node, left, split, seconds = queue.pop(0)
                    busy[0] += 1
                word = "split" if split else self.ask(node, seconds)
                kids = []
                if (split or word in ("open", "unknown")) and left > 0 \
                        and node.stage < len(self.pools):
                    kids = self.children(node)
                    self.log(f"{self.name} {node.path} split into {len(kids)} parts")
                with cond:
                    words[node.path] = word
                    parts[node.path] = [k.path for k in kids]
                    queue[0:0] = [(k, left - 1, False, self.args.seconds) for k in kids]
                    busy[0] -= 1
                    cond.notify_all()

        threads = [threading.Thread(target=worker) for _ in range(self.args.jobs)]
        for th in threads:
            th.start()
        for th in threads:
            th.join()

        def settled(path):
            if parts.get(path):
                got = [settled(k) for k in parts[path]]
                return "none-split" if all(g.startswith("none") for g in got) else \
                    ("table" if "table" in got else "open")
            return words[path]
        return [settled(n.path) for n in nodes]


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("type")
    ap.add_argument("--out", required=True)
    ap.add_argument("--bound", type=int, default=113)
    ap.add_argument("--seconds", type=int, default=300)
    ap.add_argument("--first-seconds", type=int, default=0,
                    help="cbc's time for the classes (or --part) themselves; default --seconds")
    ap.add_argument("--classes", default="", help="class numbers, 'short', or empty for all")
    ap.add_argument("--depth", type=int, default=3, help="splits below a class")
    ap.add_argument("--split-first", action="store_true",
                    help="split each class before asking it whole")
    ap.add_argument("--part", default="", help="ask only these parts, e.g. c2.p17 or c1.n,s.p3")
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--stop-at", default="", help="UTC HH:MM after which no cbc run starts")
    args = ap.parse_args()
    started = time.time()
    os.makedirs(os.path.join(args.out, "models"), exist_ok=True)
    s = Search(parse_type(args.type), args)
    root = Node("", [], frozenset(), s.t.normalizer(), 0)
    top = s.children(root)
    s.log(f"{s.name}: {len(s.t.row_orbits)} orbits ({len(s.t.full)} full), "
          f"{len(top) - 1} classes of full orbits, bound {args.bound}")
    wanted = top
    if args.classes == "short":
        wanted = [top[-1]]
    elif args.classes:
        picks = [int(c) for c in args.classes.split(",")]
        wanted = [top[c - 1] for c in picks]
    if args.part:
        wanted = [s.find(path, top) for path in args.part.split(",")]
    results = s.run(wanted, args.depth, args.split_first)
    for node, word in zip(wanted, results):
        s.log(f"{s.name} {node.path or 'all'} RESULT {word}")
    closed = all(w.startswith("none") for w in results)
    s.log(f"{s.name} TYPE {'CLOSED' if closed and len(wanted) == len(top) else 'not closed'}"
          f" ({sum(w.startswith('none') for w in results)} of {len(wanted)} asked nodes none,"
          f" {time.time() - started:.0f} seconds)")


if __name__ == "__main__":
    main()
