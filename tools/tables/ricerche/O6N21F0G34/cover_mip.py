#!/usr/bin/python3
"""Solve the covering program written by orbit_search --lp as a 0-1 program with scipy's HiGHS.

Minimises the rows of the orbits taken, every element (orbit of fours or pairs left open)
met, each orbit taken or not; prints the optimum or the bound reached within the time limit
(seconds, default 300) beside the rows left.  A bound above the rows left is HiGHS's word
that no table of that class exists.

    /usr/bin/python3 cover_mip.py MODEL.lp [SECONDS]
"""
import sys

import numpy as np
from scipy.optimize import Bounds, LinearConstraint, milp

from cover_lp import read_program


def main():
    limit = float(sys.argv[2]) if len(sys.argv) > 2 else 300.0
    rows_left, costs, matrix = read_program(sys.argv[1])
    elements = matrix.shape[0]
    result = milp(costs, constraints=LinearConstraint(matrix, lb=1),
                  integrality=np.ones(len(costs)), bounds=Bounds(0, 1),
                  options={'time_limit': limit, 'disp': False})
    bound = getattr(result, 'mip_dual_bound', float('nan'))
    print(f'{len(costs)} orbits, {elements} elements, rows left {rows_left}: '
          f'status {result.status} ({result.message}), best {result.fun}, bound {bound}')


if __name__ == '__main__':
    main()
