#!/usr/bin/env bash
# Makes the program's three short sounds with sox: the end of a development (two of them, the
# player chooses one) and the removal of a file. Run it from anywhere; it writes beside itself.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
opts=(-r 22050 -c 1 -b 16)
# A rising two-note chime.
sox -n "${opts[@]}" notify.wav synth 0.18 sine 660 synth 0.18 sine 880 : synth 0.22 sine 990 \
    fade 0 0 0.08 vol 0.6
# A single bell-like note that dies away.
sox -n "${opts[@]}" ding.wav synth 0.5 sine 1320 fade l 0 0.5 0.45 vol 0.6
# A short crumple of noise, like paper thrown away.
sox -n "${opts[@]}" recycle.wav synth 0.35 brownnoise fade q 0.02 0.35 0.2 vol 0.5
