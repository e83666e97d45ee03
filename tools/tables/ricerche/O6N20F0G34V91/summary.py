"""Summary of the runs of runtype.py: for each log DIR/TYPE.jsonl, the parts and subparts
closed by the bound and by `cbc`, those left open, the blocks found, the time taken, and for each
orbit size the classes settled none (all their parts none, the run gone on past them).

    /usr/bin/python3 summary.py DIR/*.jsonl
"""
import json
import sys


def summarise(path):
    parts = {}
    splits, closed, first, last, classes = {}, None, None, None, {}
    with open(path) as f:
        for line in f:
            e = json.loads(line)
            first = first or e["time"]
            last = e["time"]
            if "split" in e:
                splits[e["part"]] = e["split"]
            elif "summary" in e:
                closed = e["closed"]
            elif "size" in e:
                classes[e["size"]] = e["classes"]
            elif "part" in e:
                parts[e["part"]] = e
    split_parts = set(splits)
    still_open = [p for p, e in parts.items() if e["result"] == "stopped" and p not in split_parts]
    by_bound = sum(1 for e in parts.values() if e["result"] == "none" and e["by"] == "bound")
    by_cbc = sum(1 for e in parts.values() if e["result"] == "none" and e["by"] == "cbc")
    found = [(p, e.get("rows"), e.get("checked"))
             for p, e in parts.items() if e["result"] == "found"]
    sizes_done = ",".join(f"{s}:{n}" for s, n in classes.items())
    order = []                                   # (size, class) in the order the run took them
    for p in parts:
        key = tuple(int(x) for x in p.split("/")[0].split("-")[:2])
        if key not in order:
            order.append(key)
    bad = {tuple(int(x) for x in p.split("/")[0].split("-")[:2])
           for p in still_open}
    settled = {}
    for key in (order if closed else order[:-1]):
        if key not in bad:
            settled[key[0]] = settled.get(key[0], 0) + 1
    sizes_done += "; settled none by size " + ",".join(f"{s}:{n}" for s, n in settled.items())
    return (f"{path}: {first}-{last}; classes by size {sizes_done}; {len(parts)} parts and "
            f"subparts logged, none by the bound {by_bound}, by cbc {by_cbc}; split {splits}; "
            f"open {still_open}; found {found}; closed {closed}")


if __name__ == "__main__":
    for p in sys.argv[1:]:
        print(summarise(p))
