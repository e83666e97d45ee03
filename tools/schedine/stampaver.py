#!/usr/bin/env python3
"""Writes data/vosk/stampaver.txt, the box positions of Numelio's own built-in play slip.

The slip is the program's own design, laid out by this rule on the slip page (20000 across,
28700 down the printable area); the box positions below are the top-left corners of the marks:

  play columns p = 1..5   left edge L(p) = 900 + 3700 (p - 1); number n = 1..49 in a grid of
                          7 across and 7 down: x = L(p) + 500 ((n - 1) mod 7),
                          y = 2000 + 600 ((n - 1) div 7)
  column SuperStar box    x = L(p) + 1500, y = 6400
  SuperStar numbers       number n = 1..49 in a grid of 10 across and 5 down:
                          x = 900 + 500 ((n - 1) mod 10), y = 7600 + 600 ((n - 1) div 10)
  subscription boxes      box j = 1..8 (subscription code j + 1): x = 7000 + 600 (j - 1), y = 7600

The marking (src/print/MarcaturaSchedina.h) adds to the x of number n the running offset
100 (1 + (n - 1) mod 15), to the column SuperStar boxes 1600, to subscription box j
300 + 100 (j + 1), and takes 460 from every y; so the file holds each position less its offset
and 460 below it. The file: seven zeros, then for panel p = 1..7 and number n = 0..49 the x and
the y, one value a line in the print style, CR LF; entries that no box uses are 0.
"""

import pathlib

MASSIMO = 49


def posizioni():
    x = [[0] * (MASSIMO + 1) for _ in range(8)]
    y = [[0] * (MASSIMO + 1) for _ in range(8)]
    for p in range(1, 6):
        sinistra = 900 + 3700 * (p - 1)
        for n in range(1, MASSIMO + 1):
            x[p][n] = sinistra + 500 * ((n - 1) % 7) - 100 * (1 + (n - 1) % 15)
            y[p][n] = 2000 + 600 * ((n - 1) // 7) + 460
        x[p][0] = sinistra + 1500 - 1600
        y[p][0] = 6400 + 460
    for n in range(1, MASSIMO + 1):
        x[6][n] = 900 + 500 * ((n - 1) % 10) - 100 * (1 + (n - 1) % 15)
        y[6][n] = 7600 + 600 * ((n - 1) // 10) + 460
    for j in range(1, 9):
        x[7][j] = 7000 + 600 * (j - 1) - 300 - 100 * (j + 1)
        y[7][j] = 7600 + 460
    return x, y


def stile(v):
    return (" " if v >= 0 else "") + str(v) + " "


def main():
    x, y = posizioni()
    valori = [0] * 7
    for p in range(1, 8):
        for n in range(0, MASSIMO + 1):
            valori += [x[p][n], y[p][n]]
    testo = "".join(stile(v) + "\r\n" for v in valori)
    destinazione = pathlib.Path(__file__).resolve().parents[2] / "data" / "vosk" / "stampaver.txt"
    destinazione.write_bytes(testo.encode("ascii"))


if __name__ == "__main__":
    main()
