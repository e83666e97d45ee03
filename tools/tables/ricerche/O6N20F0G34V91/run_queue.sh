#!/bin/sh
# Runs runtype.py on the types named, one after another, each stopped at its first open part
# (a subpart open at 300 seconds of `cbc` is asked again for 1,500 first; a part of orbits of
# six with two or more further orbits of six that the bound leaves open is split at once).
#
#     sh run_queue.sh HHMM OUT PIDS TYPE...
#
# Several queues may share a list and OUT: a type is claimed by creating OUT/TYPE.stdout (its
# standard output), and a type whose file exists is left out.  No type is started at or after
# HHMM (UTC, e.g. 0210).  The process id of each run is appended to the file PIDS.
here=$(cd "$(dirname "$0")" && pwd)
stop=$1 out=$2 pids=$3
shift 3
mkdir -p "$out"
for t in "$@"; do
  [ "$(date -u +%H%M)" -ge "$stop" ] && break
  ( set -C; : > "$out/$t.stdout" ) 2>/dev/null || continue
  nice -n 10 /usr/bin/python3 "$here/runtype.py" "$t" --whole 60 --sub 300 --retry 1500 \
    --split-at-once 6:2 --stop-open --out "$out" >> "$out/$t.stdout" 2>&1 &
  echo "$! runtype $t $(date -u +%H:%M:%S)" >> "$pids"
  wait $!
done
