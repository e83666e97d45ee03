"""Checks of the rebuilt orbit search against the counts the tables README records.

Run:  /usr/bin/python3 checks22.py
Each line says what is compared, the value found and the value recorded, and ends "ok" or
"DIFFERS"; the script ends with 1 when any differs.
"""
import random
import sys
from math import gcd

import numpy as np

import checker22
import orbits22 as o22
import parts22


def part_count(cycles, unsettled_power=None):
    """Classes of the short orbits allowed; unsettled_power: a divisor e whose power g^e is
    taken as not yet settled (as when that count was recorded)."""
    t = o22.TypeOrbits(cycles)
    if unsettled_power is None:
        return int(t.six_class.max()) + 1
    n = t.order

    def allowed(d):
        if d == n:
            return False
        return not any(n % e == 0 and n // e >= o22.SETTLED_ORDER and e != unsettled_power
                       and d // gcd(d, e) == n // e for e in range(1, n))
    return int(t.classes(np.array([allowed(int(d)) for d in t.six_size])).max()) + 1


def open_elements_agree(cycles, draws, rng):
    """For random choices of orbits, the cover lists leave open exactly the orbits of the
    fours and pairs that the plain check finds open in their rows."""
    t = o22.TypeOrbits(cycles)
    covers = t.covers()
    four_orbit = orbit_index(o22.FOURS, t)
    pair_orbit = orbit_index(o22.PAIRS, t)
    for _ in range(draws):
        chosen = set(rng.sample(range(len(t.six_reps)), rng.randint(1, 12)))
        rows = [r for ob in chosen for r in t.orbit_rows(ob)]
        model_open = sum(1 for cov in covers if not chosen.intersection(cov.tolist()))
        plain_open = set()
        for fault in checker22.faults(rows):
            kind, rest = fault.split(" ", 1)
            points = rest[rest.index("(") + 1:rest.index(")")].split(",")
            mask = sum(1 << (int(x) - 1) for x in points)
            if kind == "four":
                plain_open.add(("four", four_orbit[o22.FOURS.lookup[mask]]))
            else:
                plain_open.add(("pair", pair_orbit[o22.PAIRS.lookup[mask]]))
        if model_open != len(plain_open):
            return False
    return True


def stabiliser_sound(cycles, class_numbers):
    """Every map splitting a part normalises the permutation and keeps the part's orbit."""
    t = o22.TypeOrbits(cycles)
    powers, cur = set(), list(range(o22.N))
    for _ in range(t.order):
        powers.add(tuple(cur))
        cur = [t.perm[x] for x in cur]
    for c in class_numbers:
        rep = int(np.nonzero(t.six_class == c)[0][0])
        for h in parts22.stabiliser_generators(t, rep):
            inverse = [0] * o22.N
            for x in range(o22.N):
                inverse[h[x]] = x
            if tuple(h[t.perm[inverse[x]]] for x in range(o22.N)) not in powers:
                return False
            if t.six_orbit[o22.SIXES.image(h)[t.six_reps[rep]]] != rep:
                return False
    return True


def subpart_node(t, covers, part, subpart):
    """Orbits given, orbits allowed and model of a subpart (numbered from 1), as parts22 does."""
    rep = int(np.nonzero(t.six_class == part - 1)[0][0])
    allowed = t.six_class >= part - 1
    sub, _ = parts22.sub_classes(t, rep, [v for v in np.nonzero(allowed)[0] if v != rep])
    sub_rep = min(v for v, c in sub.items() if c == subpart - 1)
    allowed = allowed.copy()
    allowed[[v for v, c in sub.items() if c < subpart - 1]] = False
    allowed[rep] = False
    return [rep, sub_rep], allowed, parts22.part_model(t, covers, [rep, sub_rep], allowed, 46)


def normalises(t, h):
    """Whether h takes the permutation p onto a power of it (h p h^-1 = p^a for some a)."""
    inverse = [0] * o22.N
    for x, y in enumerate(h):
        inverse[y] = x
    conjugate = [h[t.perm[inverse[y]]] for y in range(o22.N)]
    power = list(range(o22.N))
    for _ in range(t.order):
        power = [t.perm[y] for y in power]
        if power == conjugate:
            return True
    return False


def class_maps_sound(cycles, part, subpart, cycled=False):
    """Branching a subpart and then its first branch by classes: every map grouping the
    element's orbits commutes with the permutation (with cycled, the maps of the cycled
    positions normalise it), keeps each orbit given, the orbits allowed and the element's
    orbits, and takes each class onto itself.  Returns the class counts."""
    t = o22.TypeOrbits(cycles)
    covers = t.covers()
    given, allowed, model = subpart_node(t, covers, part, subpart)
    kept, counts, sources = [parts22.fixed_of_orbit(t, g) for g in given], [], []
    every = parts22.cycle_maps(t) if cycled else []
    for _ in range(2):
        e = min(range(len(model.elements)), key=lambda i: len(model.elements[i]))
        element = model.elements[e]
        kept = kept + [parts22.fixed_of_cover(t, model.sources[e])]
        sources.append(model.sources[e])
        more = parts22.keeping_maps(t, every, given, sources)
        groups = parts22.element_classes(t, element, kept, more)
        counts.append((len(element), len(groups)))
        fixed = parts22.fixed_maps(t, kept)
        if any(h[t.perm[x]] != t.perm[h[x]] for h in fixed for x in range(o22.N)):
            return None
        if not all(normalises(t, h) for h in more):
            return None
        for h in fixed + more:
            img = t.six_orbit[o22.SIXES.image(h)[t.six_reps]]
            if any(img[g] != g for g in given) or not np.array_equal(allowed[img], allowed):
                return None
            if sorted(int(img[v]) for v in covers[model.sources[e]]) != covers[
                    model.sources[e]].tolist():
                return None
            if any(sorted(int(img[v]) for v in g) != g for g in groups):
                return None
        orbit = groups[0][0]
        allowed = allowed.copy()
        allowed[groups[0]] = False
        given = given + [orbit]
        kept = kept + [parts22.fixed_of_orbit(t, orbit)]
        model = parts22.part_model(t, covers, given, allowed, 46)
    return counts


def orbit_index(family, t):
    least, _ = o22.orbit_ids(family, t.perm, t.order)
    return least


def main():
    results = []
    types = list(o22.cycle_types())
    results.append(("types of order 13 to 15", sum(13 <= o <= 15 for _, o in types), 33))
    results.append(("types of order 16 to 23", sum(16 <= o <= 23 for _, o in types), 93))
    results.append(("types of order 24 to 46", sum(24 <= o <= 46 for _, o in types), 272))
    results.append(("types of order 47 to 420", sum(47 <= o <= 420 for _, o in types), 273))
    for text, orbits, fours, pairs, classes in (("11,11", 6783, 665, 21, 46),
                                                ("7,7,7", 10659, 1045, 33, 32)):
        t = o22.TypeOrbits(o22.parse_type(text))
        every = np.ones(len(t.six_reps), dtype=bool)
        got = (len(t.six_reps), len(t.four_reps), len(t.pair_reps),
               int(t.classes(every).max()) + 1)
        results.append((f"{text}: orbits, fours, pairs, classes", got,
                        (orbits, fours, pairs, classes)))
    for text, parts, unsettled in (("5,5,4,3", 59, None), ("5,5,4,3,2", 118, None),
                                   ("5,5,5,4,3", 41, 4), ("10,5,3", 133, None),
                                   ("10,5,3,2", 225, None), ("10,3", 48, None),
                                   ("9,6,4", 177, None), ("10,4,4,4", 35, None)):
        results.append((f"{text}: parts", part_count(o22.parse_type(text), unsettled), parts))
    rng = random.Random(68)
    for text in ("5,3,3,2", "10,4", "7,7,7"):
        results.append((f"{text}: open fours and pairs as the plain check finds",
                        open_elements_agree(o22.parse_type(text), 4, rng), True))
    for text in ("5,3,3,2", "10,4", "8,3,3,2"):
        results.append((f"{text}: maps splitting a part keep its orbit",
                        stabiliser_sound(o22.parse_type(text), (0, 3, 10)), True))
    for text, part, subpart, cycled, counts in (
            ("8,3", 6, 8, False, [(424, 14), (423, 33)]),
            ("5,3,3,2", 1, 1, False, [(254, 18), (254, 18)]),
            ("5,5,3,2", 2, 1, True, [(108, 16), (136, 20)])):
        how = "by classes with the maps of the cycles" if cycled else "by classes"
        results.append((f"{text}: {part}.{subpart} {how}, orbits and classes, maps sound",
                        class_maps_sound(o22.parse_type(text), part, subpart, cycled), counts))
    bad = False
    for what, got, want in results:
        print(f"{what}: {got} (recorded {want}) {'ok' if got == want else 'DIFFERS'}")
        bad |= got != want
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
