#!/usr/bin/python3
"""Solve the linear relaxation of a covering program written by orbit_search --lp.

The file has a line "rowsLeft R", then a line per candidate orbit: its rows, then the
elements (orbits of fours and pairs) left open that it meets.  Minimises the rows of the
orbits taken, each between 0 and 1, every element met, with scipy's HiGHS, and prints the
optimum beside the rows left.

    /usr/bin/python3 cover_lp.py MODEL.lp
"""
import sys

import numpy as np
from scipy.optimize import linprog
from scipy.sparse import csr_matrix


def main():
    with open(sys.argv[1]) as f:
        rows_left = int(f.readline().split()[1])
        costs, entries = [], []
        for j, line in enumerate(f):
            values = [int(x) for x in line.split()]
            costs.append(values[0])
            entries.extend((e, j) for e in values[1:])
    elements = sorted({e for e, _ in entries})
    index = {e: i for i, e in enumerate(elements)}
    data = np.full(len(entries), -1.0)
    matrix = csr_matrix((data, ([index[e] for e, _ in entries], [j for _, j in entries])),
                        shape=(len(elements), len(costs)))
    result = linprog(costs, A_ub=matrix, b_ub=-np.ones(len(elements)), bounds=(0, 1),
                     method='highs')
    print(f'{len(costs)} orbits, {len(elements)} elements, rows left {rows_left}, '
          f'LP {result.fun:.4f} ({result.message})')


if __name__ == '__main__':
    main()
