"""Settle the top nodes of a type (its classes c1.. and the shorter orbits alone, s) from
one or more logs of search.py, and list what is left to ask.

A node is none when its own word in some log is a none, or when it was split and every
one of its parts is in the logs and settled none.  Logs of different runs combine only
when they number the same: the script stops with an error if the logs count the type's
classes differently, or if a part named in two logs holds different orbits or bars a
different count.

    /usr/bin/python3 settle.py TYPE LOG [LOG ...] [--left]

Prints one line a top node (none, open, not-asked, missing) and a summary line naming the
top nodes not none (classes by number, s as the number after the last class).  With
--left it prints instead the nodes to ask next, one a line: each leaf that is not none
(open, not asked, or never logged though its parent was split), for search.py --part.
"""
import argparse
import re

NODE = re.compile(r"^(\S+) (\S+) (held=\[[^]]*\] barred=\d+) .* word=(\S+)")
SPLIT = re.compile(r"^(\S+) (\S+) split into (\d+) parts")
HEAD = re.compile(r"^(\S+): .* (\d+) classes of full orbits")


def read_logs(name, paths):
    """The word of each node (a none from any log stands), the part count of each node
    split, and the type's class count."""
    words, parts, question, classes = {}, {}, {}, None
    for path in paths:
        for line in open(path):
            m = HEAD.match(line)
            if m and m.group(1) == name:
                if classes not in (None, int(m.group(2))):
                    raise SystemExit(f"{path}: {m.group(2)} classes, {classes} in another log")
                classes = int(m.group(2))
            m = SPLIT.match(line)
            if m and m.group(1) == name:
                if parts.setdefault(m.group(2), int(m.group(3))) != int(m.group(3)):
                    raise SystemExit(f"{path}: {m.group(2)} split into a different count")
                continue
            m = NODE.match(line)
            if m and m.group(1) == name:
                p, q, w = m.group(2), m.group(3), m.group(4)
                if question.setdefault(p, q) != q:
                    raise SystemExit(f"{path}: {p}: {q} here, {question[p]} in another log")
                if not words.get(p, "").startswith("none"):
                    words[p] = w
    if classes is None:
        raise SystemExit(f"no log gives the class count of {name}")
    return words, parts, classes


def part_names(path, count):
    """The names search.py gives the parts of a node split into `count`: p1.. for the
    classes, then the part holding none of them (n among full orbits, end among the
    shorter ones)."""
    shorter = path == "s" or path.startswith("s.") or ".n" in path
    return [f"{path}.p{j}" for j in range(1, count)] + [f"{path}.{'end' if shorter else 'n'}"]


class Settler:
    def __init__(self, words, parts):
        self.words, self.parts = words, parts

    def state(self, path):
        word = self.words.get(path, "")
        if word.startswith("none"):
            return "none"
        if path in self.parts:
            kids = [self.state(k) for k in part_names(path, self.parts[path])]
            return "none" if all(k == "none" for k in kids) else "open"
        if not word:
            return "missing"
        return "open" if word in ("open", "unknown", "split") else word

    def left(self, path):
        """The leaves below path that are not none."""
        if self.words.get(path, "").startswith("none"):
            return []
        if path in self.parts:
            return [leaf for k in part_names(path, self.parts[path]) for leaf in self.left(k)]
        return [path]


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("type")
    ap.add_argument("logs", nargs="+")
    ap.add_argument("--left", action="store_true", help="list the leaves still to ask")
    args = ap.parse_args()
    words, parts, classes = read_logs(args.type, args.logs)
    settler = Settler(words, parts)
    tops = [f"c{k}" for k in range(1, classes + 1)] + ["s"]
    if args.left:
        for top in tops:
            for leaf in settler.left(top):
                print(leaf)
        return
    states = {top: settler.state(top) for top in tops}
    for top in tops:
        print(args.type, top, states[top])
    left = [top[1:] if top != "s" else str(classes + 1) for top in tops if states[top] != "none"]
    print(f"{args.type} SUMMARY {sum(s == 'none' for s in states.values())} of {len(tops)} none;"
          f" not none: {','.join(left) or '-'}")


if __name__ == "__main__":
    main()
