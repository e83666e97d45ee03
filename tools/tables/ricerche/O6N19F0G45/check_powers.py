"""Check the lines of closed_types.txt that close a type by a power, apart from
add_closed.py: build a permutation of the type on 19 points, compose it with itself k
times, read the cycle type of the result, and compare it with the type named, which
must itself be listed above that line.

    /usr/bin/python3 check_powers.py closed_types.txt

Prints one line a power line and the number of mismatches; exits 1 if there are any.
"""
import re
import sys


def permutation(lengths):
    p, start = list(range(19)), 0
    for length in lengths:
        for i in range(length):
            p[start + i] = start + (i + 1) % length
        start += length
    return p


def cycle_lengths(p):
    seen, out = set(), []
    for i in range(len(p)):
        j, length = i, 0
        while j not in seen:
            seen.add(j)
            j, length = p[j], length + 1
        if length > 1:
            out.append(length)
    return ",".join(map(str, sorted(out, reverse=True)))


def main():
    listed, bad = set(), 0
    for line in open(sys.argv[1]):
        if not line.strip() or line.startswith("#"):
            continue
        m = re.match(r"(\S+) by its power (\d+), of type (\S+)$", line.strip())
        if m:
            p = permutation([int(c) for c in m.group(1).split(",")])
            q = list(range(19))
            for _ in range(int(m.group(2))):
                q = [p[x] for x in q]
            got = cycle_lengths(q)
            ok = got == m.group(3) and m.group(3) in listed
            bad += not ok
            print(m.group(1), m.group(2), got, m.group(3), "ok" if ok else "MISMATCH")
        listed.add(line.split()[0])
    print("mismatches", bad)
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
