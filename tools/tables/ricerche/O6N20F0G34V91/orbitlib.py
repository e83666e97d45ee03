"""Orbits of six-sets of 1..20 under one permutation keeping 18 19 20 as a set.

The block of 20 (O6N20F0G34V91) is a set of rows (six-sets of 1..20) such that every four of
1..20 except those holding 18 19 20 meets a row in three or more positions.  A block kept by a
permutation g is a union of orbits of six-sets under g.  This module builds, for one cycle type:
the permutation, the orbits of six-sets and of the fours asked, which orbits hold which fours,
the maps normalising g that keep 18 19 20 (a cycle turned alone, equal cycles swapped, powers of
g, kept points exchanged), the classes of orbits under those maps, and the stabiliser of an orbit.

A type is written as the cycle lengths on 1..17 and how 18 19 20 is moved: "6,4t" (turned),
"8,3s" (two of it swapped, 19 20), "8,3k" (kept); "4t" has one 4-cycle.  Points are 0-based
inside the code (0..19) and 1-based wherever printed.

Library only; see runtype.py.
"""
import itertools
import math

import numpy as np
from scipy.sparse import coo_matrix
from scipy.sparse.csgraph import connected_components

POINTS = 20
TRIPLE = (17, 18, 19)
MODES = {"k": "kept", "s": "swapped", "t": "turned"}


def partitions(n, largest=None):
    """Partitions of n into parts of at most `largest`, largest part first."""
    if largest is None:
        largest = n
    if n == 0:
        yield ()
        return
    for part in range(min(n, largest), 0, -1):
        for rest in partitions(n - part, part):
            yield (part,) + rest


def all_types():
    """Every cycle type of a permutation keeping 18 19 20 as a set, the identity left out."""
    types = []
    for part in partitions(17):
        cycles = tuple(p for p in part if p > 1)
        for mode in "kst":
            if cycles or mode != "k":
                types.append((cycles, mode))
    return types


def type_name(cycles, mode):
    return ",".join(map(str, cycles)) + mode if cycles else mode


def parse_type(text):
    mode = text[-1]
    if mode not in MODES:
        raise ValueError(f"type {text!r} must end in k, s or t")
    body = text[:-1]
    cycles = tuple(int(x) for x in body.split(",")) if body else ()
    if sum(cycles) > 17 or any(c < 2 for c in cycles):
        raise ValueError(f"type {text!r}: cycles of 2 or more on at most 17 points")
    return tuple(sorted(cycles, reverse=True)), mode


def cycles_of_type(cycles, mode):
    """The cycles of the permutation of a type: consecutive points from 1, then 18 19 20."""
    out, start = [], 0
    for length in cycles:
        out.append(list(range(start, start + length)))
        start += length
    if mode == "t":
        out.append([17, 18, 19])
    elif mode == "s":
        out.append([18, 19])
    return out


def perm_from_cycles(cycle_list):
    p = np.arange(POINTS)
    for cyc in cycle_list:
        for i, a in enumerate(cyc):
            p[a] = cyc[(i + 1) % len(cyc)]
    return p


def type_order(cycles, mode):
    lengths = list(cycles) + {"k": [], "s": [2], "t": [3]}[mode]
    return math.lcm(*lengths) if lengths else 1


class SetIndex:
    """All k-sets of 1..20 as bit masks, in lexicographic order of their sorted points."""

    def __init__(self, k):
        self.sets = np.array(list(itertools.combinations(range(POINTS), k)), dtype=np.int64)
        self.masks = np.zeros(len(self.sets), dtype=np.int64)
        for col in range(k):
            self.masks |= np.int64(1) << self.sets[:, col]
        self.order = np.argsort(self.masks)
        self.sorted_masks = self.masks[self.order]

    def index_of_masks(self, masks):
        pos = np.searchsorted(self.sorted_masks, masks)
        return self.order[pos]

    def image(self, perm):
        """Index of the image of every set under perm (an array of 20 points)."""
        new = np.zeros_like(self.masks)
        for i in range(POINTS):
            new |= ((self.masks >> i) & 1) << perm[i]
        return self.index_of_masks(new)


def orbit_ids(image, order):
    """Orbit of each element under the map `image` of the given order, as least element."""
    least = np.arange(len(image))
    cur = least.copy()
    for _ in range(order - 1):
        cur = image[cur]
        least = np.minimum(least, cur)
    return least


def cover_lists(six, four):
    """For each four, the indices of the six-sets meeting it in three or more positions."""
    member6 = np.zeros((len(six.sets), POINTS), dtype=np.float32)
    np.put_along_axis(member6, six.sets, 1.0, axis=1)
    member4 = np.zeros((len(four.sets), POINTS), dtype=np.float32)
    np.put_along_axis(member4, four.sets, 1.0, axis=1)
    lists = []
    for start in range(0, len(four.sets), 500):
        meet = member4[start:start + 500] @ member6.T
        for row in meet:
            lists.append(np.nonzero(row >= 3)[0])
    return lists


def components(n, maps, members=None):
    """Label of each of n elements for the classes joined by the maps (arrays of n images),
    the label being the least element of its class; only `members` are joined if given."""
    src = np.arange(n) if members is None else np.asarray(members)
    rows = np.concatenate([src for _ in maps]) if maps else src
    cols = np.concatenate([m[src] for m in maps]) if maps else src
    graph = coo_matrix((np.ones(len(rows), dtype=np.int8), (rows, cols)), shape=(n, n))
    _, label = connected_components(graph, directed=True, connection="weak")
    least = np.full(label.max() + 1, n)
    np.minimum.at(least, label, np.arange(n))
    return least[label]


def normaliser_generators(cycle_list):
    """Maps normalising <g> that keep 18 19 20 as a set: each cycle turned alone, equal cycles
    of one side (1..17 or 18 19 20) swapped, x -> g^m for each unit m, kept points exchanged."""
    gens = []
    for cyc in cycle_list:
        gens.append(perm_from_cycles([cyc]))
    sides = [[c for c in cycle_list if c[0] < 17], [c for c in cycle_list if c[0] >= 17]]
    for side in sides:
        for a, b in zip(side, side[1:]):
            if len(a) == len(b):
                p = np.arange(POINTS)
                p[a], p[b] = b, a
                gens.append(p)
    lengths = [len(c) for c in cycle_list]
    order = math.lcm(*lengths) if lengths else 1
    for m in range(2, order):
        if math.gcd(m, order) == 1:
            p = np.arange(POINTS)
            for cyc in cycle_list:
                for i, a in enumerate(cyc):
                    p[a] = cyc[(m * i) % len(cyc)]
            gens.append(p)
    moved = {a for c in cycle_list for a in c}
    for lo, hi in ((0, 17), (17, 20)):
        fixed = [a for a in range(lo, hi) if a not in moved]
        if len(fixed) >= 2:
            gens.append(perm_from_cycles([fixed[:2]]))
            gens.append(perm_from_cycles([fixed]))
    return gens


class TypeModel:
    """Everything about one type: orbits of six-sets and fours, cover matrix, classes."""

    def __init__(self, cycles, mode, six=None, four=None, covers=None):
        self.cycles, self.mode = cycles, mode
        self.name = type_name(cycles, mode)
        self.cycle_list = cycles_of_type(cycles, mode)
        self.perm = perm_from_cycles(self.cycle_list)
        self.order = type_order(cycles, mode)
        self.six = six or SetIndex(6)
        self.four = four or SetIndex(4)
        covers = covers if covers is not None else cover_lists(self.six, self.four)

        least6 = orbit_ids(self.six.image(self.perm), self.order)
        reps6, self.orbit_of_six = np.unique(least6, return_inverse=True)
        self.orbit_rep = reps6                    # least six-set index of each orbit
        self.orbit_size = np.bincount(self.orbit_of_six)
        self.n_orbits = len(reps6)

        least4 = orbit_ids(self.four.image(self.perm), self.order)
        triple_mask = sum(1 << t for t in TRIPLE)
        asked = (self.four.masks & triple_mask) != triple_mask
        reps4 = np.unique(least4[asked])
        self.four_reps = reps4
        rows, cols = [], []
        for q, rep in enumerate(reps4):
            holders = np.unique(self.orbit_of_six[covers[rep]])
            rows.append(np.full(len(holders), q))
            cols.append(holders)
        self.cover_rows = np.concatenate(rows)
        self.cover_cols = np.concatenate(cols)
        self.n_fours = len(reps4)

        self.gens = normaliser_generators(self.cycle_list)
        self.gen_orbit_maps = [self.orbit_map(h) for h in self.gens]
        roots = components(self.n_orbits, self.gen_orbit_maps)
        # classes numbered by their least orbit (orbits are numbered by their least six-set)
        self.class_reps, self.class_of_orbit = np.unique(roots, return_inverse=True)

    def orbit_map(self, perm):
        return self.orbit_of_six[self.six.image(perm)[self.orbit_rep]]

    def orbit_rows(self, o):
        """The six-sets (0-based point tuples) of orbit o."""
        return [tuple(self.six.sets[i]) for i in np.nonzero(self.orbit_of_six == o)[0]]

    def stabiliser_generators(self, o):
        """Schreier generators of the maps above that keep orbit o."""
        transversal = {o: np.arange(POINTS)}
        queue = [o]
        edges = []
        while queue:
            x = queue.pop()
            for h, omap in zip(self.gens, self.gen_orbit_maps):
                y = int(omap[x])
                if y not in transversal:
                    transversal[y] = h[transversal[x]]
                    queue.append(y)
                edges.append((x, h, y))
        seen, out = set(), []
        for x, h, y in edges:
            inv_y = np.argsort(transversal[y])
            s = inv_y[h[transversal[x]]]
            key = tuple(s)
            if key not in seen and not np.array_equal(s, np.arange(POINTS)):
                seen.add(key)
                out.append(s)
        return out

    def classes_under(self, gens, members, patience=3, batch=40):
        """Classes of the given orbits under the group of the maps gens (which must keep the set
        of them), as lists of orbits numbered by their least orbit.  The maps are taken in
        batches until `patience` batches in a row join nothing more; classes of fewer maps are
        finer, never wrong, for a split."""
        members = np.asarray(sorted(members))
        label = members.copy()
        maps, quiet = [], 0
        for start in range(0, len(gens), batch):
            maps += [self.orbit_map(h) for h in gens[start:start + batch]]
            new = components(self.n_orbits, maps, members)[members]
            quiet = quiet + 1 if np.array_equal(new, label) else 0
            label = new
            if quiet >= patience:
                break
        groups = {}
        for m, lab in zip(members, label):
            groups.setdefault(lab, []).append(int(m))
        return sorted(groups.values(), key=lambda g: g[0])
