#!/bin/bash
# run_queue.sh - run orbit_search over a list of classes, a few at once, each capped by wall clock.
#
# Each line of JOBS is "CYCLES CLASS" (for one full orbit at 40 rows). Each class runs in a
# process of its own (nice -n 10, timeout CAP seconds), its output in LOGDIR/CYCLES_CLASS.txt;
# a class stopped by the cap says "stopped" there. No class starts after the time STOPAT
# (HH:MM, UTC; 24:00, the default, never). Every pid started is appended to PIDS.
#
#   run_queue.sh JOBS LOGDIR PIDS [PARALLEL=3] [CAP=1200] [STOPAT=24:00]
set -u
jobs_file=$1 logdir=$2 pids=$3 parallel=${4:-3} cap=${5:-1200} stopat=${6:-24:00}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$logdir"
run_one() {
    local cycles=$1 class=$2 log="$logdir/${1}_$2.txt"
    if [[ $(date -u +%H:%M) > $stopat || $(date -u +%H:%M) == "$stopat" ]]; then
        echo "not started (after $stopat)" > "$log"; return
    fi
    nice -n 10 timeout "$cap" "$here/orbit_search" "$cycles" 40 "$class" --one-full \
        --table "$logdir/FOUND-${cycles}_$class.txt" > "$log.tmp" 2>&1 &
    local pid=$!
    echo "$pid orbit_search $cycles 40 $class (timeout $cap)" >> "$pids"
    wait $pid
    local rc=$?
    [[ $rc == 124 ]] && echo "class $class: stopped at $cap seconds" >> "$log.tmp"
    mv "$log.tmp" "$log"
}
export -f run_one
export logdir pids cap stopat here
xargs -P "$parallel" -L 1 bash -c 'run_one $0 $1' < "$jobs_file"
