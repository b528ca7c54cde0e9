#!/usr/bin/env bash
# Process start to the first drawn frame: the run draws frame 1 and writes it to a screenshot; the
# figure is the time from the launch to that file's last write. Median of RUNS runs (default 10).
set -euo pipefail
source "$(dirname "$0")/common.sh"
runs="${RUNS:-10}"
shot="$(mktemp -d)/first.png"
trap 'rm -rf "$(dirname "$shot")"' EXIT

times=()
for _ in $(seq "$runs"); do
    rm -f "$shot"
    start=$(date +%s%N)
    "$game" --headless --fixed-step --seed 4 --window 1136x640 --frames 1 --screenshot "1:$shot" >/dev/null
    written=$(stat -c %.9Y "$shot" | tr -d .)
    times+=("$(( (written - start) / 1000000 ))")
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p")
echo "start-up to the first drawn frame, 1136x640, median of $runs: $median ms (runs: ${times[*]} ms)"
