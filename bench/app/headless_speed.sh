#!/usr/bin/env bash
# Wall time of the 1,400-frame headless level run at 1136 x 640: skipping the pictures nobody asks
# for, against drawing every frame (the peer, as before the skip). Median of RUNS runs (default 3).
set -euo pipefail
source "$(dirname "$0")/common.sh"
runs="${RUNS:-3}"

seconds_of() {
    local times=()
    for _ in $(seq "$runs"); do
        local start end
        start=$(date +%s%N)
        "$game" "${level_run[@]}" --window 1136x640 --frames 1400 "$@" >/dev/null
        end=$(date +%s%N)
        times+=("$(( (end - start) / 1000000 ))")
    done
    printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p"
}

skipped=$(seconds_of)
every=$(seconds_of --draw-every-frame)
echo "level run, 1400 frames, 1136x640, median of $runs"
printf '  skipping undrawn frames: %6d ms\n' "$skipped"
printf '  drawing every frame:     %6d ms\n' "$every"
awk -v a="$every" -v b="$skipped" 'BEGIN { printf "  ratio: %.1fx\n", a / b }'
