#!/bin/sh
# Settle whole cycle types one after another: each type's classes asked of cbc
# (SECONDS_A_CLASS each), a class left open split into its parts (SECONDS_A_PART
# each, a part left open split once more), the type's
# run held to TYPE_SECONDS of wall clock; no run starts after STOP (UTC HH:MM).
#
#   OUT=DIR STOP=23:15 sh run_types.sh 18 9,2 10,4 ...
#
# One log a type in OUT/TYPE.log; its last line says whether the type closed.
OUT=${OUT:?set OUT}; STOP=${STOP:?set STOP}
SECONDS_A_CLASS=${SECONDS_A_CLASS:-20}
SECONDS_A_PART=${SECONDS_A_PART:-60}
TYPE_SECONDS=${TYPE_SECONDS:-900}
HERE=$(dirname "$0")
for t in "$@"; do
    now=$(date -u +%H:%M)
    if [ "$now" \> "$STOP" ] || [ "$now" = "$STOP" ]; then
        echo "$t not started (past $STOP)"; continue
    fi
    timeout "$TYPE_SECONDS" /usr/bin/python3 "$HERE/search.py" "$t" --out "$OUT" --jobs 1 \
        --first-seconds "$SECONDS_A_CLASS" --seconds "$SECONDS_A_PART" --depth 2 \
        --stop-at "$STOP" > /dev/null 2>&1
    echo "$t exit $? $(tail -1 "$OUT/$t.log" 2>/dev/null)"
done
