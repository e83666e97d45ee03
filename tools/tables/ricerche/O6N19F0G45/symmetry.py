"""Permutations of 19 positions, their orbits on six-sets and five-sets, and the
maps that keep them.

A table of rows of 6 on 19 positions that a permutation s keeps is a union of
orbits of six-sets under <s>.  The maps that keep the permutation (the
normalizer of <s>: g s g^-1 is a power of s generating <s>) carry such tables
onto such tables, so the orbits are grouped in classes under them.

Positions are 0..18 inside, 1..19 when printed.  The cycles of a type are laid
on consecutive positions from 0, longest first, the fixed positions last
(the 13-cycle is 1..13 with 14..19 in place).

    /usr/bin/python3 symmetry.py            # the 489 types, with orders
    /usr/bin/python3 symmetry.py 8,6,4      # orbit and class counts of one type
"""
import itertools
import math
import sys

import numpy as np
from scipy.sparse import coo_matrix
from scipy.sparse.csgraph import connected_components

N_POS = 19
ROW = 6
SET = 5


def partitions(n, largest=None):
    largest = n if largest is None else largest
    if n == 0:
        yield ()
        return
    for part in range(min(n, largest), 0, -1):
        for rest in partitions(n - part, part):
            yield (part,) + rest


def cycle_types(n=N_POS):
    """Every cycle type of a permutation of n positions but the identity, as the
    lengths of its cycles of two or more, longest first."""
    types = []
    for p in partitions(n):
        cycles = tuple(c for c in p if c > 1)
        if cycles:
            types.append(cycles)
    return types


def order(cycles):
    return math.lcm(*cycles)


def type_name(cycles):
    return ",".join(map(str, cycles))


def parse_type(text):
    cycles = tuple(sorted((int(t) for t in text.split(",")), reverse=True))
    if any(c < 2 for c in cycles) or sum(cycles) > N_POS:
        raise ValueError(f"not a cycle type of {N_POS} positions: {text}")
    return cycles


def cycle_positions(cycles):
    """The positions of each cycle, then one list per fixed position."""
    out, start = [], 0
    for length in cycles:
        out.append(list(range(start, start + length)))
        start += length
    fixed = list(range(start, N_POS))
    return out, fixed


def permutation(cycles):
    perm = np.arange(N_POS)
    for cyc in cycle_positions(cycles)[0]:
        for i, p in enumerate(cyc):
            perm[p] = cyc[(i + 1) % len(cyc)]
    return perm


def power_maps(cycles):
    """For each k prime to the order, the map c_j[i] -> c_j[i*k] that carries s onto s^k."""
    n = order(cycles)
    cycs, _ = cycle_positions(cycles)
    maps = []
    for k in range(1, n):
        if math.gcd(k, n) != 1:
            continue
        perm = np.arange(N_POS)
        for cyc in cycs:
            for i, p in enumerate(cyc):
                perm[p] = cyc[(i * k) % len(cyc)]
        maps.append(perm)
    if not maps:
        maps.append(np.arange(N_POS))
    return maps


def centralizer_generators(cycles):
    """Turning one cycle, swapping two neighbouring cycles of one length, swapping
    two neighbouring fixed positions."""
    cycs, fixed = cycle_positions(cycles)
    gens = []
    for cyc in cycs:
        perm = np.arange(N_POS)
        for i, p in enumerate(cyc):
            perm[p] = cyc[(i + 1) % len(cyc)]
        gens.append(perm)
    for a, b in zip(cycs, cycs[1:]):
        if len(a) == len(b):
            perm = np.arange(N_POS)
            perm[a], perm[b] = b, a
            gens.append(perm)
    for a, b in zip(fixed, fixed[1:]):
        perm = np.arange(N_POS)
        perm[a], perm[b] = b, a
        gens.append(perm)
    return gens


def normalizer_size(cycles):
    size = 1
    for length in set(cycles):
        m = cycles.count(length)
        size *= length ** m * math.factorial(m)
    size *= math.factorial(N_POS - sum(cycles))
    units = sum(1 for k in range(1, order(cycles)) if math.gcd(k, order(cycles)) == 1)
    return size * max(units, 1)


def normalizer_elements(cycles, limit=100_000, seed=1):
    """The maps keeping the permutation, as rows of an array: all of them when there
    are at most `limit`, else `limit` of them drawn at random (seeded).  Any set of
    such maps will do for splitting: the maps among them that keep an orbit generate
    a group keeping the permutation and that orbit, whose classes split soundly (more
    finely when the group is smaller)."""
    cycs, fixed = cycle_positions(cycles)
    groups = {}
    for cyc in cycs:
        groups.setdefault(len(cyc), []).append(cyc)
    powers = np.array(power_maps(cycles))
    if normalizer_size(cycles) > limit:
        rng = np.random.default_rng(seed)
        out = np.empty((limit, N_POS), dtype=np.int64)
        for n in range(limit):
            perm = np.arange(N_POS)
            for length, members in groups.items():
                order_ = rng.permutation(len(members))
                for j, cyc in enumerate(members):
                    turn = rng.integers(length)
                    perm[cyc] = np.roll(members[order_[j]], -turn)
            perm[fixed] = rng.permutation(fixed) if fixed else perm[fixed]
            out[n] = perm[powers[rng.integers(len(powers))]]
        return out
    factors = []
    for length, members in groups.items():
        choices = []
        for order_ in itertools.permutations(range(len(members))):
            for turns in itertools.product(range(length), repeat=len(members)):
                pairs = []
                for j, cyc in enumerate(members):
                    target = members[order_[j]]
                    pairs += [(cyc[i], target[(i + turns[j]) % length]) for i in range(length)]
                choices.append(pairs)
        factors.append(choices)
    factors.append([list(zip(fixed, img)) for img in itertools.permutations(fixed)])
    central = []
    for combo in itertools.product(*factors):
        perm = np.arange(N_POS)
        for pairs in combo:
            for a, b in pairs:
                perm[a] = b
        central.append(perm)
    central = np.array(central)
    # c after pi_k: position x goes to c[pi_k[x]]
    return central[:, powers].reshape(-1, N_POS)


class SetSpace:
    """All k-sets of the 19 positions, as sorted position arrays and bit masks."""

    def __init__(self, k):
        self.k = k
        self.sets = np.array(list(itertools.combinations(range(N_POS), k)), dtype=np.int64)
        self.masks = (1 << self.sets).sum(axis=1)
        self.index = np.full(1 << N_POS, -1, dtype=np.int64)
        self.index[self.masks] = np.arange(len(self.sets))

    def __len__(self):
        return len(self.sets)

    def image(self, perm, ids=None):
        sets = self.sets if ids is None else self.sets[ids]
        return self.index[(1 << perm[sets]).sum(axis=1)]


def components(n, edges_a, edges_b):
    graph = coo_matrix((np.ones(len(edges_a)), (edges_a, edges_b)), shape=(n, n))
    return connected_components(graph, directed=False)[1]


def ordered_groups(labels, key):
    """Group items by label; groups sorted by the least key of a member, members by key."""
    groups = {}
    for item in np.argsort(key, kind="stable"):
        groups.setdefault(labels[item], []).append(int(item))
    return sorted(groups.values(), key=lambda g: key[g[0]])


class TypeOrbits:
    """Orbits of six-sets and five-sets under <s> for one cycle type, and the
    classes of six-orbits under the maps keeping s."""

    def __init__(self, cycles, rows=None, fives=None):
        self.cycles = cycles
        self.order = order(cycles)
        self.perm = permutation(cycles)
        self.rows = rows or SetSpace(ROW)
        self.fives = fives or SetSpace(SET)
        self.row_orbit, self.row_orbits = self._orbits(self.rows)
        self.five_orbit, self.five_orbits = self._orbits(self.fives)
        self.size = np.array([len(o) for o in self.row_orbits])
        self.full = [o for o in range(len(self.row_orbits)) if self.size[o] == self.order]
        self.short = [o for o in range(len(self.row_orbits)) if self.size[o] < self.order]
        self._normalizer = None

    def _orbits(self, space):
        n = len(space)
        labels = components(n, np.arange(n), space.image(self.perm))
        # orbits in the order of their least set (sets are listed lexicographically)
        orbits = ordered_groups(labels, np.arange(n))
        orbit_of = np.empty(n, dtype=np.int64)
        for i, orb in enumerate(orbits):
            orbit_of[orb] = i
        return orbit_of, orbits

    def representative(self, orbit):
        return self.row_orbits[orbit][0]

    def orbit_images(self, perm, orbits):
        """The orbit each map carries each of the given orbits onto."""
        reps = np.array([self.row_orbits[o][0] for o in orbits], dtype=np.int64)
        return self.row_orbit[self.rows.image(perm, reps)]

    def classes(self, orbits, maps, chunk=2000):
        """Classes of the given orbits under the group the maps generate, ordered by their
        first orbit (the orbit of least six-set).  The maps are taken `chunk` at a time
        and only the distinct pairs (orbit, image) are kept, so memory stays small when
        there are many maps (up to 100,000 drawn from the normalizer)."""
        orbits = np.array(sorted(orbits), dtype=np.int64)
        n = len(orbits)
        if n == 0:
            return []
        where = np.full(len(self.row_orbits), -1, dtype=np.int64)
        where[orbits] = np.arange(n)
        pairs = np.arange(n) * (n + 1)  # each orbit with itself
        for start in range(0, len(maps), chunk):
            images = np.array([where[self.orbit_images(perm, orbits)]
                               for perm in maps[start:start + chunk]])
            if (images < 0).any():
                raise ValueError("a map carries one of the orbits outside the set given")
            pairs = np.unique(np.concatenate([pairs, (np.arange(n) * n + images).ravel()]))
        labels = components(n, pairs // n, pairs % n)
        return [[int(orbits[i]) for i in g] for g in ordered_groups(labels, orbits)]

    def normalizer_generators(self):
        return centralizer_generators(self.cycles) + power_maps(self.cycles)

    def normalizer(self):
        if self._normalizer is None:
            self._normalizer = normalizer_elements(self.cycles)
        return self._normalizer

    def keeping(self, maps, orbit):
        """The maps among those given that carry the orbit onto itself."""
        rep = self.row_orbits[orbit][0]
        images = self.rows.index[(1 << maps[:, self.rows.sets[rep]]).sum(axis=1)]
        return maps[self.row_orbit[images] == orbit]


def main(argv):
    if len(argv) == 1:
        types = cycle_types()
        for t in types:
            print(type_name(t), order(t))
        print(f"{len(types)} types", file=sys.stderr)
        return
    t = TypeOrbits(parse_type(argv[1]))
    full_classes = t.classes(t.full, t.normalizer_generators())
    short_classes = t.classes(t.short, t.normalizer_generators())
    print(f"type {type_name(t.cycles)} order {t.order}: {len(t.row_orbits)} six-orbits "
          f"({len(t.full)} full), {len(t.five_orbits)} five-orbits, "
          f"{len(full_classes)} classes of full orbits, {len(short_classes)} of shorter ones, "
          f"{normalizer_size(t.cycles)} maps keeping it")


if __name__ == "__main__":
    main(sys.argv)
