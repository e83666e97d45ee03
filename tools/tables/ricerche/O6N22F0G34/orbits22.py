"""Orbits of one permutation on the six-sets, fours and pairs of 22 positions.

Library for the search of the 3 if 4 table of 22 positions (every four positions meet a row in
three, every pair lies in a row) kept by one permutation.  A cycle type is written as its cycle
lengths above 1, longest first ("5,3,3,2"); the permutation puts its cycles on consecutive
positions from 0 on and leaves the rest in place.

What it gives, for one cycle type:
  - the orbits of six-sets, fours and pairs under the permutation (sets as bit masks);
  - the short orbits that may stand in a table with no full orbit: an orbit that is a full orbit
    of a power of order 13 or more is left out, every type of order 13 to 46 being known to keep
    no table of 46 rows or fewer holding a full orbit (order 47 or more cannot hold one);
  - the classes of those orbits under the maps normalising the permutation (a cycle turned
    alone, two cycles of one length swapped, fixed positions swapped, a power prime to the order),
    in the order of their least six-set;
  - for each four and pair orbit, the six-set orbits that meet it.

Run directly it prints the counts used as checks:  /usr/bin/python3 orbits22.py [type ...]
"""
import sys
from functools import reduce
from itertools import combinations
from math import gcd

import numpy as np

N = 22
SETTLED_ORDER = 13          # powers of this order or more keep no table holding a full orbit


def lcm(a, b):
    return a * b // gcd(a, b)


def partitions(n, largest=None):
    largest = n if largest is None else largest
    if n == 0:
        yield ()
        return
    for p in range(min(n, largest), 0, -1):
        for rest in partitions(n - p, p):
            yield (p,) + rest


def cycle_types():
    """Every cycle type of a permutation of 22 positions, with its order."""
    for p in partitions(N):
        cycles = tuple(x for x in p if x > 1)
        yield cycles, reduce(lcm, cycles, 1)


def parse_type(text):
    cycles = tuple(sorted((int(x) for x in text.split(",")), reverse=True))
    if any(c < 2 for c in cycles) or sum(cycles) > N:
        raise ValueError(f"not a cycle type on {N} positions: {text}")
    return cycles


def type_name(cycles):
    return ",".join(map(str, cycles))


def cycles_of(cycles):
    """The cycles as lists of positions, fixed positions as cycles of one."""
    out, start = [], 0
    for c in cycles:
        out.append(list(range(start, start + c)))
        start += c
    out += [[x] for x in range(start, N)]
    return out


def permutation_of(cycle_list):
    p = list(range(N))
    for cyc in cycle_list:
        for i, x in enumerate(cyc):
            p[x] = cyc[(i + 1) % len(cyc)]
    return p


_POPCOUNT_11 = np.array([bin(i).count("1") for i in range(1 << 11)], dtype=np.int8)


def popcount(masks):
    return _POPCOUNT_11[masks & 2047] + _POPCOUNT_11[masks >> 11]


class SetFamily:
    """All k-sets of the 22 positions as masks, with their index by mask."""

    def __init__(self, k):
        self.masks = np.array([sum(1 << x for x in c) for c in combinations(range(N), k)],
                              dtype=np.int64)
        self.lookup = np.full(1 << N, -1, dtype=np.int32)
        self.lookup[self.masks] = np.arange(len(self.masks), dtype=np.int32)

    def image(self, perm):
        """Index of the image of every set under the position map perm."""
        img = np.zeros_like(self.masks)
        for x in range(N):
            img |= ((self.masks >> x) & 1) << perm[x]
        return self.lookup[img]


SIXES, FOURS, PAIRS = SetFamily(6), SetFamily(4), SetFamily(2)


def orbit_ids(family, perm, order):
    """For every set the least index in its orbit, and the orbit's length."""
    step = family.image(perm)
    start = np.arange(len(family.masks))
    least, cur = start.copy(), start.copy()
    fixing = np.ones(len(cur), dtype=np.int64)      # powers 0 .. order-1 keeping the set
    for _ in range(order - 1):
        cur = step[cur]
        least = np.minimum(least, cur)
        fixing += cur == start
    return least, order // fixing


def normaliser_generators(cycles):
    """Position maps generating the permutations that normalise the permutation."""
    cyc = cycles_of(cycles)
    order = reduce(lcm, cycles, 1)
    gens = []
    for c in cyc:
        if len(c) > 1:
            p = list(range(N))
            for i, x in enumerate(c):
                p[x] = c[(i + 1) % len(c)]
            gens.append(p)
    for a, b in zip(cyc, cyc[1:]):
        if len(a) == len(b):
            p = list(range(N))
            for x, y in zip(a, b):
                p[x], p[y] = y, x
            gens.append(p)
    for a in range(2, order):
        if gcd(a, order) == 1:
            p = list(range(N))
            for c in cyc:
                for i, x in enumerate(c):
                    p[x] = c[(i * a) % len(c)]
            gens.append(p)
    return gens


class TypeOrbits:
    """Orbits, allowed short orbits, classes and covers for one cycle type."""

    def __init__(self, cycles):
        self.cycles = cycles
        self.order = reduce(lcm, cycles, 1)
        self.perm = permutation_of(cycles_of(cycles))
        six_least, six_size = orbit_ids(SIXES, self.perm, self.order)
        reps = np.unique(six_least)
        self.six_reps = reps                     # least six-set index of each orbit
        self.six_size = six_size[reps]
        self.six_orbit = np.searchsorted(reps, six_least)   # orbit number of every six-set
        four_least, _ = orbit_ids(FOURS, self.perm, self.order)
        pair_least, _ = orbit_ids(PAIRS, self.perm, self.order)
        self.four_reps = np.unique(four_least)
        self.pair_reps = np.unique(pair_least)
        self.allowed = np.array([self._allowed(int(d)) for d in self.six_size])
        self.six_class = self.classes(self.allowed)

    def _allowed(self, d):
        if d == self.order:
            return False
        for e in range(1, self.order):
            if self.order % e == 0 and self.order // e >= SETTLED_ORDER:
                if d // gcd(d, e) == self.order // e:
                    return False
        return True

    def classes(self, chosen):
        """Class number under the normaliser of every orbit chosen (-1 for the others), the
        classes in the order of their least six-set."""
        n = len(self.six_reps)
        parent = list(range(n))

        def find(x):
            while parent[x] != x:
                parent[x] = parent[parent[x]]
                x = parent[x]
            return x
        for g in normaliser_generators(self.cycles):
            img = self.six_orbit[SIXES.image(g)[self.six_reps]]
            for a, b in zip(range(n), img):
                ra, rb = find(a), find(int(b))
                if ra != rb:
                    parent[max(ra, rb)] = min(ra, rb)
        roots = [find(x) for x in range(n)]
        number, cls = {}, np.full(n, -1, dtype=np.int64)
        for x in range(n):          # orbits are in the order of their least six-set
            if chosen[x]:
                cls[x] = number.setdefault(roots[x], len(number))
        return cls

    def covers(self):
        """For each four orbit and each pair orbit, the array of six-set orbits meeting it
        (holding three of the four, or the pair)."""
        out = []
        for f in FOURS.masks[self.four_reps]:
            hit = popcount(SIXES.masks & f) >= 3
            out.append(np.unique(self.six_orbit[hit]))
        for p in PAIRS.masks[self.pair_reps]:
            hit = (SIXES.masks & p) == p
            out.append(np.unique(self.six_orbit[hit]))
        return out

    def orbit_rows(self, o):
        """The six-sets of orbit o as sorted tuples of positions 1..22."""
        idx = np.nonzero(self.six_orbit == o)[0]
        return [tuple(x + 1 for x in range(N) if (int(SIXES.masks[i]) >> x) & 1) for i in idx]


def main(args):
    if not args:
        types = list(cycle_types())
        print("types", len(types))
        for lo, hi in ((13, 15), (16, 23), (24, 46), (16, 46), (47, 420)):
            print(f"order {lo} to {hi}:", sum(1 for _, o in types if lo <= o <= hi))
        return
    for text in args:
        t = TypeOrbits(parse_type(text))
        short = int(np.count_nonzero(t.six_size < t.order))
        print(f"{text}: order {t.order}, {len(t.six_reps)} six-set orbits ({short} short, "
              f"{int(t.allowed.sum())} allowed), {len(t.four_reps)} four orbits, "
              f"{len(t.pair_reps)} pair orbits, {int(t.six_class.max()) + 1} classes")


if __name__ == "__main__":
    main(sys.argv[1:])
