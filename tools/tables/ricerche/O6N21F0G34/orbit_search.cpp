// orbit_search.cpp - exhaustive search for 3 if 4 tables of rows of six on 21 positions
// (every four positions meet a row in three, every pair stands in a row) kept by one
// permutation, with one full orbit of rows fixed first.
//
// The permutation has the given cycles on positions 1.. in order, the rest left in place. Rows
// fall into orbits under it; a full orbit has as many rows as the permutation's order. The full
// orbits are split into classes under the maps normalising the permutation, ordered by the least
// row of each class (positions ascending, compared lexicographically). For a class, the search
// takes the orbit of that least row, bars the full orbits of earlier classes (with --one-full,
// every other full orbit) and looks for short orbits (and, without --one-full, more full orbits)
// of at most the rows left that meet every orbit of fours and pairs. It is a branch and bound on
// the element (orbit of fours or pairs) of largest Lagrangian share: the Lagrangian cover bound
// (subgradient steps from the parent's shares) cuts a node past the rows left, bars orbits whose
// reduced cost passes them and takes those that must be in; a candidate whose elements left lie in
// those of another of no more rows is not tried at a branch; the maps normalising the permutation
// that keep the orbits taken keep one candidate of each of their orbits at a branch, the others
// barred after it. Those maps are taken as two factors: the maps moving only the moved positions
// that keep what each orbit taken holds of them (a list, at most 4,000), times the permutations of
// the positions left in place that keep the fixed positions of each orbit taken (those keeping
// each block of the fixed positions, split at each take by those of the orbit taken). The first
// shares are the least rows an element of any candidate; the volume step runs to depth three
// (10,000 steps at the root, 300 below), plain subgradient steps (60) deeper. A node's candidates
// and the elements each leaves open are its parent's with the elements newly covered taken out.
// The root's branches are numbered 1.. in the order they are tried (a branch whose orbit an
// earlier branch's bar took is passed); a branch's search does not depend on the earlier
// branches' searches but on their bars, so with --roots K-M branches 1..K-1 are barred untried,
// as a whole run bars them, and runs over ranges covering 1..n together ask the whole class.
// The same holds one level down: with --roots K-K and --subs K-M, the one root branch tried
// tries only its own branches K..M (numbered 1.. in the same way), the earlier ones barred
// untried, so runs over ranges covering 1..n of them together ask that root branch. --subs given
// again goes a level further each time: every range but the last is then one branch (K-K).
//
// Build: g++ -O3 -march=native -std=c++20 -o orbit_search orbit_search.cpp
// Run:   orbit_search CYCLES ROWS CLASS [options]
//          CYCLES  cycle lengths, e.g. 4,4,4,3 (positions after them stay in place)
//          ROWS    rows of the table looked for (at most)
//          CLASS   class number (1-based), "count" to print the classes, or "all"
//        --one-full       no full orbit but the first
//        --root-only      print the root bound and stop
//        --progress       print the root's bound and the nodes by depth to standard error
//        --roots K-M      try only the root's branches K..M (K- for K to the last), one class
//        --subs K-M       with --roots K-K, try only that root branch's branches K..M; again
//                         (after --subs K-K) the next level's, and so on
//        --lp FILE        write the root covering program (costs, element lists) to FILE
//        --table FILE     write a table found to FILE (rows, one a line)
// Output: one line a class: "class i/n: none|TABLE nodes=.. seconds=.. root=..", after it with
// --roots " roots K-M"; with --progress or --roots, before it the number of the root's
// branches ("root branches: n") and a line a branch tried or passed: "root branch i/n:
// none|TABLE nodes=.. rc=.." (nodes of its search), "passed rc=.." (taken by a bar) or, below K,
// "barred untried rc=..". With --subs the line ends " subs K-M" too, and the root branch's
// branches are told in the same way ("sub branches: n", "sub branch i/n: ..."); those of a
// deeper level d as "depth d branches: n", "depth d branch i/n: ...". A branch below the root
// whose own branches were cut to a range ends "part none" rather than "none".
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <numeric>
#include <set>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

using namespace std;
using Mask = uint32_t;
constexpr int NP = 21;
using Perm = array<uint8_t, NP>;

// the volume step's first step factor and the weight of each new point in its running mean
constexpr double VOLUME_LAMBDA = 1.0, VOLUME_MEAN = 0.02;

static Mask applyPerm(const Perm& p, Mask m) {
    Mask r = 0;
    while (m) {
        int b = __builtin_ctz(m);
        m &= m - 1;
        r |= 1u << p[b];
    }
    return r;
}

static uint64_t rowKey(Mask m) { // lexicographic key of the ascending positions
    uint64_t k = 0;
    int n = 0;
    for (int b = 0; b < NP; ++b)
        if (m >> b & 1) {
            k = (k << 5) | b;
            ++n;
        }
    return k << (5 * (6 - n));
}

struct PermHash {
    size_t operator()(const Perm& p) const {
        size_t h = 1469598103934665603ull;
        for (auto x : p)
            h = (h ^ x) * 1099511628211ull;
        return h;
    }
};

// ---------------------------------------------------------------- the orbits
struct Orbits {
    vector<int> cycles;
    int order = 1, moved = 0;
    Mask fixedMask = 0; // the positions left in place
    Perm g{};
    vector<int> rowIndex; // mask -> row number (6-sets)
    vector<Mask> rows;
    vector<int> orbitOfRow;
    vector<vector<int>> orbitRows;   // row numbers of each orbit
    vector<int> cost;                // rows of the orbit
    vector<vector<uint16_t>> covers; // elements each orbit meets
    vector<vector<int>> coverers;    // orbits meeting each element
    int elements = 0;
    vector<vector<int>> classes; // full orbits of each class, class order
    vector<int> classOfOrbit;    // -1 for short orbits
    vector<int> classRep;        // orbit of the least row of each class
    vector<Perm> gensMoved, gensFixed;

    void build(const vector<int>& cyc) {
        cycles = cyc;
        for (int i = 0; i < NP; ++i)
            g[i] = i;
        int pos = 0;
        for (int len : cycles) {
            for (int j = 0; j < len; ++j)
                g[pos + j] = pos + (j + 1) % len;
            order = lcm(order, len);
            pos += len;
        }
        moved = pos;
        fixedMask = ((1u << NP) - 1) & ~((1u << moved) - 1);
        if (moved > NP) {
            fprintf(stderr, "cycles exceed %d positions\n", NP);
            exit(2);
        }
        rowIndex.assign(1u << NP, -1);
        for (Mask m = 0; m < (1u << NP); ++m)
            if (__builtin_popcount(m) == 6) {
                rowIndex[m] = rows.size();
                rows.push_back(m);
            }
        orbitOfRow.assign(rows.size(), -1);
        for (size_t r = 0; r < rows.size(); ++r) {
            if (orbitOfRow[r] >= 0) continue;
            int o = orbitRows.size();
            orbitRows.push_back({});
            Mask m = rows[r];
            do {
                orbitOfRow[rowIndex[m]] = o;
                orbitRows[o].push_back(rowIndex[m]);
                m = applyPerm(g, m);
            } while (m != rows[r]);
            cost.push_back(orbitRows[o].size());
        }
        // elements: orbits of fours, then orbits of pairs
        vector<int> elemOf(1u << NP, -1);
        for (int size : {4, 2}) {
            for (Mask m = 0; m < (1u << NP); ++m) {
                if (__builtin_popcount(m) != size || elemOf[m] >= 0) continue;
                Mask x = m;
                do {
                    elemOf[x] = elements;
                    x = applyPerm(g, x);
                } while (x != m);
                ++elements;
            }
        }
        covers.resize(orbitRows.size());
        for (size_t o = 0; o < orbitRows.size(); ++o) {
            Mask r = rows[orbitRows[o][0]];
            vector<uint16_t> c;
            int in[6], k = 0;
            for (int b = 0; b < NP; ++b)
                if (r >> b & 1) in[k++] = b;
            for (int a = 0; a < 6; ++a)
                for (int b = a + 1; b < 6; ++b) {
                    c.push_back(elemOf[(1u << in[a]) | (1u << in[b])]);
                    for (int d = b + 1; d < 6; ++d) {
                        Mask t = (1u << in[a]) | (1u << in[b]) | (1u << in[d]);
                        for (int x = 0; x < NP; ++x)
                            if (!(t >> x & 1)) c.push_back(elemOf[t | (1u << x)]);
                    }
                }
            sort(c.begin(), c.end());
            c.erase(unique(c.begin(), c.end()), c.end());
            covers[o] = c;
        }
        coverers.resize(elements);
        for (size_t o = 0; o < orbitRows.size(); ++o)
            for (auto e : covers[o])
                coverers[e].push_back(o);
        buildGenerators();
        buildClasses();
    }

    void buildGenerators() {
        Perm id;
        for (int i = 0; i < NP; ++i)
            id[i] = i;
        int pos = 0;
        vector<int> start;
        for (int len : cycles) {
            start.push_back(pos);
            pos += len;
        }
        for (size_t c = 0; c < cycles.size(); ++c) { // turn one cycle
            Perm p = id;
            for (int j = 0; j < cycles[c]; ++j)
                p[start[c] + j] = start[c] + (j + 1) % cycles[c];
            gensMoved.push_back(p);
        }
        for (size_t c = 0; c + 1 < cycles.size(); ++c) // swap two equal cycles
            for (size_t d = c + 1; d < cycles.size(); ++d)
                if (cycles[c] == cycles[d]) {
                    Perm p = id;
                    for (int j = 0; j < cycles[c]; ++j) {
                        p[start[c] + j] = start[d] + j;
                        p[start[d] + j] = start[c] + j;
                    }
                    gensMoved.push_back(p);
                    break;
                }
        for (int k = 2; k < order; ++k) { // g -> g^k
            if (gcd(k, order) != 1) continue;
            Perm p = id;
            for (size_t c = 0; c < cycles.size(); ++c)
                for (int j = 0; j < cycles[c]; ++j)
                    p[start[c] + j] = start[c] + (int)((long)k * j % cycles[c]);
            gensMoved.push_back(p);
        }
        int fixed = NP - moved;
        if (fixed >= 2) {
            Perm t = id, z = id;
            swap(t[moved], t[moved + 1]);
            for (int j = 0; j < fixed; ++j)
                z[moved + j] = moved + (j + 1) % fixed;
            gensFixed.push_back(t);
            gensFixed.push_back(z);
        }
    }

    void buildClasses() {
        vector<int> parent(orbitRows.size());
        iota(parent.begin(), parent.end(), 0);
        auto find = [&](int x) {
            while (parent[x] != x)
                x = parent[x] = parent[parent[x]];
            return x;
        };
        vector<Perm> gens = gensMoved;
        gens.insert(gens.end(), gensFixed.begin(), gensFixed.end());
        for (size_t o = 0; o < orbitRows.size(); ++o) {
            if (cost[o] != order) continue;
            for (auto& p : gens) {
                int t = orbitOfRow[rowIndex[applyPerm(p, rows[orbitRows[o][0]])]];
                int a = find(o), b = find(t);
                if (a != b) parent[a] = b;
            }
        }
        vector<pair<uint64_t, int>> least(orbitRows.size(), {~0ull, -1});
        for (size_t o = 0; o < orbitRows.size(); ++o) {
            if (cost[o] != order) continue;
            int root = find(o);
            for (int r : orbitRows[o])
                least[root] = min(least[root], {rowKey(rows[r]), (int)o});
        }
        vector<pair<uint64_t, int>> order_;
        for (size_t o = 0; o < orbitRows.size(); ++o)
            if (cost[o] == order && find(o) == (int)o) order_.push_back({least[o].first, (int)o});
        sort(order_.begin(), order_.end());
        classOfOrbit.assign(orbitRows.size(), -1);
        vector<int> classOfRoot(orbitRows.size(), -1);
        for (size_t c = 0; c < order_.size(); ++c) {
            classOfRoot[order_[c].second] = c;
            classRep.push_back(least[order_[c].second].second);
        }
        classes.resize(order_.size());
        for (size_t o = 0; o < orbitRows.size(); ++o)
            if (cost[o] == order) {
                classOfOrbit[o] = classOfRoot[find(o)];
                classes[classOfOrbit[o]].push_back(o);
            }
    }
};

// ------------------------------------------------------------------- search
struct Options {
    bool oneFull = false, rootOnly = false, progress = false;
    string lpFile, tableFile;
    int rootSteps = 10000, shallowSteps = 300, deepSteps = 60; // Lagrangian steps a node
    int shallowDepth = 3; // the volume step to this depth, plain subgradient steps below
    int rootFrom = 1, rootTo = 0; // the root's branches tried (rootTo 0: to the last)
    bool rootRange = false;       // --roots given
    // with --subs, the branches tried at depths 1, 2, ..: each but the last one branch
    vector<array<int, 2>> subs;
};

enum : char { AVAIL = 0, GONE = 1, OUT = 2, TAKEN = 3 };

struct Node {
    vector<char> state;   // per orbit
    vector<char> covered; // per element
    vector<double> share; // per element (0 where covered)
    vector<int> maps;     // indices of the maps kept (they move only the moved positions)
    vector<Mask> blocks;  // the fixed positions, split by those of each orbit taken
    vector<int> taken;
    int rowsLeft = 0;
};

// the candidates of a node (the orbits left available, in orbit order) and the elements each
// leaves open; a child's are its parent's with the elements newly covered taken out
struct Lists {
    vector<int> cand;
    vector<int> start{0};
    vector<uint16_t> elems;
    span<const uint16_t> open(size_t i) const {
        return {elems.data() + start[i], elems.data() + start[i + 1]};
    }
};

struct Search {
    const Orbits& orb;
    Options opt;
    vector<vector<int>> act; // action of each map on the orbits
    long nodes = 0;
    double rootBound = 0;
    vector<int> found;
    static constexpr double EPS = 1e-6;

    Search(const Orbits& o, const Options& op) : orb(o), opt(op) {}

    // the maps normalising the permutation that move only the moved positions and keep the
    // orbit first; the permutations of the fixed positions are kept apart (Node::blocks)
    void buildMaps(int first) {
        const vector<Perm>& gens = orb.gensMoved;
        Perm id;
        for (int i = 0; i < NP; ++i)
            id[i] = i;
        unordered_set<Perm, PermHash> seen{id};
        vector<Perm> queue{id};
        const size_t cap = 2000000, mapsCap = 4000;
        set<vector<int>> actions;
        Mask rep = orb.rows[orb.orbitRows[first][0]];
        for (size_t q = 0; q < queue.size(); ++q) {
            const Perm p = queue[q];
            if (orb.orbitOfRow[orb.rowIndex[applyPerm(p, rep)]] == first &&
                actions.size() < mapsCap) {
                vector<int> a(orb.orbitRows.size());
                bool trivial = true;
                for (size_t o = 0; o < a.size(); ++o) {
                    a[o] =
                        orb.orbitOfRow[orb.rowIndex[applyPerm(p, orb.rows[orb.orbitRows[o][0]])]];
                    trivial &= a[o] == (int)o;
                }
                if (!trivial) actions.insert(std::move(a));
            }
            if (queue.size() >= cap) continue;
            for (auto& gen : gens) {
                Perm r;
                for (int i = 0; i < NP; ++i)
                    r[i] = gen[p[i]];
                if (seen.insert(r).second && queue.size() < cap) queue.push_back(r);
            }
        }
        act.assign(actions.begin(), actions.end());
    }

    void take(Node& nd, int o) {
        nd.state[o] = TAKEN;
        nd.taken.push_back(o);
        nd.rowsLeft -= orb.cost[o];
        for (auto e : orb.covers[o]) {
            nd.covered[e] = 1;
            nd.share[e] = 0;
        }
        vector<int> kept;
        for (int h : nd.maps)
            if (act[h][o] == o) kept.push_back(h);
        nd.maps.swap(kept);
        Mask in = orb.rows[orb.orbitRows[o][0]] & orb.fixedMask;
        vector<Mask> split;
        for (Mask b : nd.blocks)
            for (Mask x : {b & in, b & ~in})
                if (x) split.push_back(x);
        nd.blocks.swap(split);
    }

    // bar the orbit of o under the orbits taken's stabiliser: the maps kept (on the moved
    // positions) times the permutations of the fixed positions keeping each block (any fixed
    // positions with as many in each block as o's)
    void bar(Node& nd, int o) {
        Mask in = orb.rows[orb.orbitRows[o][0]] & orb.fixedMask;
        vector<Mask> fixedSets;
        for (Mask x = orb.fixedMask;; x = (x - 1) & orb.fixedMask) {
            bool same = true;
            for (Mask b : nd.blocks)
                same &= __builtin_popcount(x & b) == __builtin_popcount(in & b);
            if (same) fixedSets.push_back(x);
            if (x == 0) break;
        }
        vector<int> moved{o};
        unordered_set<int> seen{o};
        for (size_t k = 0; k < moved.size(); ++k)
            for (int h : nd.maps)
                if (seen.insert(act[h][moved[k]]).second) moved.push_back(act[h][moved[k]]);
        for (int y : moved) {
            Mask m = orb.rows[orb.orbitRows[y][0]] & ~orb.fixedMask;
            for (Mask x : fixedSets)
                nd.state[orb.orbitOfRow[orb.rowIndex[m | x]]] = GONE;
        }
    }

    // Lagrangian of the cover: sum of shares plus each candidate's negative reduced cost
    double evaluate(const Node& nd, const Lists& ls, vector<double>& rc) {
        const vector<int>& cand = ls.cand;
        double L = 0;
        for (int e = 0; e < orb.elements; ++e)
            if (!nd.covered[e]) L += nd.share[e];
        for (size_t i = 0; i < cand.size(); ++i) {
            double r = orb.cost[cand[i]];
            for (auto e : ls.open(i))
                r -= nd.share[e];
            rc[i] = r;
            if (r < 0) L += r;
        }
        return L;
    }

    // subgradient steps; between full evaluations (every ten steps and wherever the bound
    // would cut) only the candidates whose reduced cost was under 0.25 at the last one count
    double lagrangian(Node& nd, const Lists& ls, vector<double>& rc, int steps, int patience) {
        const vector<int>& cand = ls.cand;
        vector<double> best = nd.share, grad(orb.elements);
        vector<int> near;
        auto full = [&] {
            double L = evaluate(nd, ls, rc);
            near.clear();
            for (size_t i = 0; i < cand.size(); ++i)
                if (rc[i] < 0.25) near.push_back(i);
            return L;
        };
        auto partial = [&] {
            double L = 0;
            for (int e = 0; e < orb.elements; ++e)
                if (!nd.covered[e]) L += nd.share[e];
            for (int i : near) {
                double r = orb.cost[cand[i]];
                for (auto e : ls.open(i))
                    r -= nd.share[e];
                rc[i] = r;
                if (r < 0) L += r;
            }
            return L;
        };
        double bestL = full(), target = nd.rowsLeft + 1.0, lambda = 1.0;
        int still = 0;
        for (int s = 1; s < steps && bestL <= nd.rowsLeft + EPS && lambda > 1e-3; ++s) {
            double norm = 0;
            for (int e = 0; e < orb.elements; ++e)
                grad[e] = nd.covered[e] ? 0 : 1;
            for (int i : near)
                if (rc[i] < 0)
                    for (auto e : ls.open(i))
                        grad[e] -= 1;
            for (int e = 0; e < orb.elements; ++e) {
                if (nd.covered[e] || (nd.share[e] <= 0 && grad[e] < 0)) grad[e] = 0;
                norm += grad[e] * grad[e];
            }
            if (norm == 0) break;
            double t = lambda * (target - bestL) / norm;
            for (int e = 0; e < orb.elements; ++e)
                if (grad[e] != 0) nd.share[e] = max(0.0, nd.share[e] + t * grad[e]);
            double L = s % 10 == 0 ? full() : partial();
            if (L > nd.rowsLeft + EPS && s % 10 != 0) L = full();
            if (L > bestL + 1e-9) {
                bestL = L;
                best = nd.share;
                still = 0;
            } else if (++still >= patience) {
                lambda *= 0.7;
                still = 0;
            }
        }
        nd.share = best;
        return evaluate(nd, ls, rc);
    }

    // the volume step: from a centre moved only where a full evaluation gains, along one
    // minus the cover of a running mean of the Lagrangian's orbits
    double volume(Node& nd, const Lists& ls, vector<double>& rc, int steps, int patience) {
        const vector<int>& cand = ls.cand;
        vector<double> centre = nd.share, dir(orb.elements), mean(cand.size());
        double best = evaluate(nd, ls, rc), target = nd.rowsLeft + 1.0, lambda = VOLUME_LAMBDA;
        for (size_t i = 0; i < cand.size(); ++i)
            mean[i] = rc[i] < 0;
        int still = 0;
        for (int s = 1; s < steps && best <= nd.rowsLeft + EPS && lambda > 1e-3; ++s) {
            double norm = 0;
            for (int e = 0; e < orb.elements; ++e)
                dir[e] = nd.covered[e] ? 0 : 1;
            for (size_t i = 0; i < cand.size(); ++i)
                if (mean[i] > 1e-6)
                    for (auto e : ls.open(i))
                        dir[e] -= mean[i];
            for (int e = 0; e < orb.elements; ++e) {
                if (nd.covered[e] || (centre[e] <= 0 && dir[e] < 0)) dir[e] = 0;
                norm += dir[e] * dir[e];
            }
            if (norm < 1e-12) break;
            double t = lambda * (target - best) / norm;
            for (int e = 0; e < orb.elements; ++e)
                nd.share[e] = max(0.0, centre[e] + t * dir[e]);
            double L = evaluate(nd, ls, rc);
            for (size_t i = 0; i < cand.size(); ++i)
                mean[i] = (1 - VOLUME_MEAN) * mean[i] + VOLUME_MEAN * (rc[i] < 0);
            if (L > best + 1e-9) {
                best = L;
                centre = nd.share;
                still = 0;
            } else if (++still >= patience) {
                lambda *= 0.7;
                still = 0;
            }
        }
        nd.share = centre;
        return evaluate(nd, ls, rc);
    }

    vector<long> atDepth = vector<long>(64, 0);
    bool run(Node& nd, const Lists& from, int depth) {
        ++nodes;
        ++atDepth[min(depth, 63)];
        if (opt.progress && nodes % 2000 == 0) {
            fprintf(stderr, "nodes %ld by depth:", nodes);
            for (int d = 0; d < 12; ++d)
                fprintf(stderr, " %ld", atDepth[d]);
            fprintf(stderr, "\n");
        }
        Lists ls;
        const Lists* src = &from;
        vector<double> rc;
        vector<int> count(orb.elements), last(orb.elements);
        double L = 0;
        for (;;) {
            Lists next;
            fill(count.begin(), count.end(), 0);
            for (size_t i = 0; i < src->cand.size(); ++i) {
                int o = src->cand[i];
                if (nd.state[o] != AVAIL) continue;
                if (orb.cost[o] > nd.rowsLeft) {
                    nd.state[o] = OUT;
                    continue;
                }
                size_t before = next.elems.size();
                for (auto e : src->open(i))
                    if (!nd.covered[e]) {
                        next.elems.push_back(e);
                        ++count[e];
                        last[e] = o;
                    }
                if (next.elems.size() == before) {
                    nd.state[o] = OUT;
                    continue;
                }
                next.cand.push_back(o);
                next.start.push_back(next.elems.size());
            }
            ls = std::move(next);
            src = &ls;
            const vector<int>& cand = ls.cand;
            bool anyOpen = false;
            int forced = -1;
            for (int e = 0; e < orb.elements; ++e) {
                if (nd.covered[e]) continue;
                anyOpen = true;
                if (count[e] == 0) return false;
                if (count[e] == 1) forced = last[e];
            }
            if (!anyOpen) {
                found = nd.taken;
                return true;
            }
            if (forced >= 0) {
                take(nd, forced);
                continue;
            }
            if (depth == 0 && nodes == 1) { // first shares: the least rows an element each
                for (int e = 0; e < orb.elements; ++e)
                    nd.share[e] = nd.covered[e] ? 0 : 1e9;
                for (size_t i = 0; i < cand.size(); ++i) {
                    double each = (double)orb.cost[cand[i]] / ls.open(i).size();
                    for (auto e : ls.open(i))
                        nd.share[e] = min(nd.share[e], each);
                }
            }
            rc.assign(cand.size(), 0);
            int steps = depth == 0                  ? opt.rootSteps
                        : depth <= opt.shallowDepth ? opt.shallowSteps
                                                    : opt.deepSteps;
            L = depth <= opt.shallowDepth ? volume(nd, ls, rc, steps, depth == 0 ? 50 : 5)
                                          : lagrangian(nd, ls, rc, steps, 5);
            if (depth == 0 && rootBound == 0) {
                rootBound = L;
                if (opt.rootOnly) return false;
            }
            if (L > nd.rowsLeft + EPS) return false;
            int must = -1;
            for (size_t i = 0; i < cand.size(); ++i) {
                if (rc[i] >= 0 && L + rc[i] > nd.rowsLeft + EPS)
                    nd.state[cand[i]] = OUT;
                else if (rc[i] < 0 && L - rc[i] > nd.rowsLeft + EPS)
                    must = cand[i];
            }
            if (must >= 0) {
                take(nd, must);
                continue;
            }
            break;
        }
        if (depth == 0 && opt.progress) {
            const vector<int>& cand = ls.cand;
            int left = 0;
            for (int o : cand)
                left += nd.state[o] == AVAIL;
            fprintf(stderr, "root: %zu candidates, %d after the bars, bound %.3f\n", cand.size(),
                    left, L);
        }
        // branch on the open element of largest share
        int branch = -1;
        for (int e = 0; e < orb.elements; ++e)
            if (!nd.covered[e] && (branch < 0 || nd.share[e] > nd.share[branch])) branch = e;
        vector<double> rcOf(nd.state.size(), 0);
        for (size_t i = 0; i < ls.cand.size(); ++i)
            rcOf[ls.cand[i]] = rc[i];
        vector<pair<double, int>> choice;
        for (int o : undominated(nd, branch))
            choice.push_back({rcOf[o], o});
        sort(choice.begin(), choice.end());
        // the root's branches, and with --subs those of the one branch tried at each level
        // above, may be cut to a range: the branches before it are barred untried, as a whole
        // run bars them
        bool ranged = depth <= (int)opt.subs.size();
        int first = depth == 0 ? opt.rootFrom : ranged ? opt.subs[depth - 1][0] : 1;
        int to = depth == 0 ? opt.rootTo : ranged ? opt.subs[depth - 1][1] : 0;
        bool tell = ranged && (opt.progress || opt.rootRange);
        // the name is made only where lines are told, not at every node below the ranges
        string what = !tell        ? ""
                      : depth == 0 ? "root branch"
                      : depth == 1 ? "sub branch"
                                   : "depth " + to_string(depth) + " branch";
        // below the root, a branch whose own branches are cut ends "part none"
        const char* none = depth > 0 && depth < (int)opt.subs.size() ? "part none" : "none";
        size_t n = choice.size();
        if (tell) printf("%ses: %zu\n", what.c_str(), n);
        if (ranged && first > (long)n) {
            fprintf(stderr, "--%s %d-: the %s has %zu branches\n", depth == 0 ? "roots" : "subs",
                    first, depth == 0 ? "root" : "branch above", n);
            exit(2);
        }
        for (size_t i = 0; i < n; ++i) {
            auto [r, o] = choice[i];
            bool untried = ranged && (long)i + 1 < first;
            if (ranged && to > 0 && (long)i + 1 > to) break;
            if (nd.state[o] != AVAIL) {
                if (tell) printf("%s %zu/%zu: passed rc=%.3f\n", what.c_str(), i + 1, n, r);
                continue;
            }
            if (untried) {
                if (tell)
                    printf("%s %zu/%zu: barred untried rc=%.3f\n", what.c_str(), i + 1, n, r);
                bar(nd, o);
                continue;
            }
            long before = nodes;
            Node child = nd;
            take(child, o);
            bool ok = run(child, ls, depth + 1);
            if (tell) {
                printf("%s %zu/%zu: %s nodes=%ld rc=%.3f\n", what.c_str(), i + 1, n,
                       ok ? "TABLE" : none, nodes - before, r);
                fflush(stdout);
            }
            if (ok) return true;
            bar(nd, o);
        }
        return false;
    }

    // the candidates meeting the element that no other orbit meeting it, not barred, beats:
    // one whose open elements lie in those of another of fewer rows, or of no more rows and
    // more open elements, can give way to it in any table
    vector<int> undominated(const Node& nd, int element) {
        int words = (orb.elements + 63) / 64;
        vector<int> list;
        for (int o : orb.coverers[element])
            if (nd.state[o] == AVAIL || nd.state[o] == OUT) list.push_back(o);
        vector<uint64_t> bits(list.size() * words, 0);
        vector<int> size(list.size(), 0);
        for (size_t i = 0; i < list.size(); ++i)
            for (auto e : orb.covers[list[i]])
                if (!nd.covered[e]) {
                    bits[i * words + e / 64] |= 1ull << (e % 64);
                    ++size[i];
                }
        vector<int> kept;
        for (size_t i = 0; i < list.size(); ++i) {
            if (nd.state[list[i]] != AVAIL) continue;
            bool beaten = false;
            for (size_t k = 0; k < list.size() && !beaten; ++k) {
                if (k == i || size[k] < size[i] || orb.cost[list[k]] > orb.cost[list[i]]) continue;
                if (size[k] == size[i] && orb.cost[list[k]] == orb.cost[list[i]]) continue;
                bool in = true;
                for (int w = 0; w < words && in; ++w)
                    in = (bits[i * words + w] & ~bits[k * words + w]) == 0;
                beaten = in;
            }
            if (!beaten) kept.push_back(list[i]);
        }
        return kept;
    }
};

static vector<int> parseCycles(const char* s) {
    vector<int> c;
    for (const char* p = s; *p;) {
        char* end;
        long v = strtol(p, &end, 10);
        if (end == p || v < 2 || v > NP) {
            fprintf(stderr, "bad cycles '%s'\n", s);
            exit(2);
        }
        c.push_back(v);
        p = *end == ',' ? end + 1 : end;
        if (*end && *end != ',') {
            fprintf(stderr, "bad cycles '%s'\n", s);
            exit(2);
        }
    }
    return c;
}

// a range "K-M" or "K-" (to the last: M is 0), 1 <= K <= M
static bool parseRange(const char* option, const char* v, int& from, int& to) {
    char *end, *end2;
    long k = strtol(v, &end, 10), m = 0;
    bool good = end != v && *end == '-' && k >= 1;
    if (good && end[1]) {
        m = strtol(end + 1, &end2, 10);
        good = *end2 == 0 && m >= k;
    }
    if (!good) {
        fprintf(stderr, "bad %s '%s' (K-M or K-, 1 <= K <= M)\n", option, v);
        return false;
    }
    from = k;
    to = m;
    return true;
}

int main(int argc, char** argv) {
    if (argc < 4) {
        fprintf(stderr,
                "usage: %s CYCLES ROWS CLASS|count|all [--one-full] [--root-only] "
                "[--progress] [--roots K-M] [--subs K-M ...] [--lp FILE] "
                "[--table FILE]\n",
                argv[0]);
        return 2;
    }
    Options opt;
    for (int i = 4; i < argc; ++i) {
        string a = argv[i];
        if (a == "--one-full")
            opt.oneFull = true;
        else if (a == "--root-only")
            opt.rootOnly = true;
        else if (a == "--progress")
            opt.progress = true;
        else if (a == "--lp" && i + 1 < argc)
            opt.lpFile = argv[++i];
        else if (a == "--table" && i + 1 < argc)
            opt.tableFile = argv[++i];
        else if (a == "--roots" && i + 1 < argc) {
            if (!parseRange("--roots", argv[++i], opt.rootFrom, opt.rootTo)) return 2;
            opt.rootRange = true;
        }
        else if (a == "--subs" && i + 1 < argc) {
            array<int, 2> r;
            if (!parseRange("--subs", argv[++i], r[0], r[1])) return 2;
            opt.subs.push_back(r);
        }
        else {
            fprintf(stderr, "unknown option %s\n", a.c_str());
            return 2;
        }
    }
    Orbits orb;
    orb.build(parseCycles(argv[1]));
    int rows = atoi(argv[2]);
    int nc = orb.classes.size();
    string which = argv[3];
    if (which == "count") {
        printf("cycles %s order %d: %zu orbits, %d elements, %d classes\n", argv[1], orb.order,
               orb.orbitRows.size(), orb.elements, nc);
        return 0;
    }
    int lo = 1, hi = nc;
    if (which != "all") lo = hi = atoi(which.c_str());
    if (lo < 1 || hi > nc) {
        fprintf(stderr, "class out of 1..%d\n", nc);
        return 2;
    }
    if (opt.rootRange && lo != hi) {
        fprintf(stderr, "--roots asks one class\n");
        return 2;
    }
    if (!opt.subs.empty() && (!opt.rootRange || opt.rootTo != opt.rootFrom)) {
        fprintf(stderr, "--subs asks one root branch (--roots K-K)\n");
        return 2;
    }
    for (size_t d = 0; d + 1 < opt.subs.size(); ++d)
        if (opt.subs[d][1] != opt.subs[d][0]) {
            fprintf(stderr, "--subs again asks one branch above it (--subs K-K)\n");
            return 2;
        }
    Lists all; // every orbit with all its elements: the root's lists are built from it
    for (size_t o = 0; o < orb.orbitRows.size(); ++o) {
        all.cand.push_back(o);
        all.elems.insert(all.elems.end(), orb.covers[o].begin(), orb.covers[o].end());
        all.start.push_back(all.elems.size());
    }
    bool any = false;
    for (int c = lo; c <= hi; ++c) {
        auto t0 = chrono::steady_clock::now();
        int first = orb.classRep[c - 1];
        Search s(orb, opt);
        s.buildMaps(first);
        Node nd;
        nd.state.assign(orb.orbitRows.size(), AVAIL);
        nd.covered.assign(orb.elements, 0);
        nd.share.assign(orb.elements, 0);
        nd.rowsLeft = rows;
        nd.maps.resize(s.act.size());
        iota(nd.maps.begin(), nd.maps.end(), 0);
        if (orb.fixedMask) nd.blocks = {orb.fixedMask};
        for (size_t o = 0; o < orb.orbitRows.size(); ++o) {
            int k = orb.classOfOrbit[o];
            if (k >= 0 && (int)o != first && (k < c - 1 || opt.oneFull)) nd.state[o] = GONE;
        }
        s.take(nd, first);
        if (!opt.lpFile.empty()) {
            ofstream f(opt.lpFile);
            f << "rowsLeft " << nd.rowsLeft << "\n";
            for (size_t o = 0; o < nd.state.size(); ++o) {
                if (nd.state[o] != AVAIL || orb.cost[o] > nd.rowsLeft) continue;
                vector<int> open;
                for (auto e : orb.covers[o])
                    if (!nd.covered[e]) open.push_back(e);
                if (open.empty()) continue;
                f << orb.cost[o];
                for (int e : open)
                    f << ' ' << e;
                f << "\n";
            }
        }
        bool ok = s.run(nd, all, 0);
        double sec = chrono::duration<double>(chrono::steady_clock::now() - t0).count();
        printf("class %d/%d: %s nodes=%ld seconds=%.1f root=%.3f maps=%zu", c, nc,
               ok ? "TABLE" : "none", s.nodes, sec, s.rootBound, s.act.size());
        if (opt.rootRange) {
            printf(" roots %d-", opt.rootFrom);
            if (opt.rootTo > 0) printf("%d", opt.rootTo);
        }
        if (!opt.subs.empty()) printf(" subs");
        for (auto [from, to] : opt.subs) {
            printf(" %d-", from);
            if (to > 0) printf("%d", to);
        }
        printf("\n");
        fflush(stdout);
        if (ok) {
            any = true;
            int n = 0;
            string out;
            for (int o : s.found)
                for (int r : orb.orbitRows[o]) {
                    ++n;
                    for (int b = 0; b < NP; ++b)
                        if (orb.rows[r] >> b & 1) out += to_string(b + 1) + " ";
                    out.back() = '\n';
                }
            printf("table of %d rows\n%s", n, out.c_str());
            if (!opt.tableFile.empty()) {
                string tmp = opt.tableFile + ".tmp";
                {
                    ofstream f(tmp);
                    f << out;
                }
                rename(tmp.c_str(), opt.tableFile.c_str());
            }
        }
    }
    return any ? 0 : 1;
}
