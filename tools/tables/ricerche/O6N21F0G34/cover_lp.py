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


def read_program(path):
    """The rows left, the rows of each candidate orbit and the 0-1 matrix of elements (one
    line each) by candidates, from a file written by orbit_search --lp."""
    with open(path) as f:
        rows_left = int(f.readline().split()[1])
        costs, entries = [], []
        for j, line in enumerate(f):
            values = [int(x) for x in line.split()]
            costs.append(values[0])
            entries.extend((e, j) for e in values[1:])
    elements = sorted({e for e, _ in entries})
    index = {e: i for i, e in enumerate(elements)}
    matrix = csr_matrix((np.ones(len(entries)), ([index[e] for e, _ in entries],
                                                 [j for _, j in entries])),
                        shape=(len(elements), len(costs)))
    return rows_left, costs, matrix


def main():
    rows_left, costs, matrix = read_program(sys.argv[1])
    elements = matrix.shape[0]
    result = linprog(costs, A_ub=-matrix, b_ub=-np.ones(elements), bounds=(0, 1),
                     method='highs')
    print(f'{len(costs)} orbits, {elements} elements, rows left {rows_left}, '
          f'LP {result.fun:.4f} ({result.message})')


if __name__ == '__main__':
    main()
