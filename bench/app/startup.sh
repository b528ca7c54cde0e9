#!/usr/bin/env bash
# Process start to the first drawn frame, the game beside a minimal SDL2 program (bench/app/
# MinimalSdlStart.cpp, built here: the same libraries and sound device opened, one cleared frame
# written as a PNG). Each run draws frame 1 and writes it to a screenshot; its figure is the time from
# the launch to that file's last write. The two programs run in turn, RUNS times each (default 10);
# the figures are min / median / max of each, and the ratio of the medians, with the load at the end.
set -euo pipefail
source "$(dirname "$0")/common.sh"
runs="${RUNS:-10}"
cmake --build "$build_dir" --target minimal_sdl_start >/dev/null
peer="$build_dir/minimal_sdl_start"
shot="$(mktemp -d)/first.png"
trap 'rm -rf "$(dirname "$shot")"' EXIT

# Milliseconds from the launch of the command to the screenshot's last write.
time_to_shot() {
    rm -f "$shot"
    local start written
    start=$(date +%s%N)
    "$@" >/dev/null
    written=$(stat -c %.9Y "$shot" | tr -d .)
    echo $(( (written - start) / 1000000 ))
}

# min / median / max of the arguments.
spread() {
    printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {printf "%d / %d / %d", v[1], v[int((NR + 1) / 2)], v[NR]}'
}

game_times=()
peer_times=()
for _ in $(seq "$runs"); do
    game_times+=("$(time_to_shot "$game" --headless --fixed-step --seed 4 --window 1136x640 --frames 1 --screenshot "1:$shot")")
    peer_times+=("$(time_to_shot "$peer" 1136x640 "$shot")")
done
median() { printf '%s\n' "$@" | sort -n | sed -n "$(( (runs + 1) / 2 ))p"; }
game_median=$(median "${game_times[@]}")
peer_median=$(median "${peer_times[@]}")
echo "start-up to the first drawn frame, 1136x640, min / median / max of $runs runs each, interleaved:"
echo "  game:                 $(spread "${game_times[@]}") ms"
echo "  minimal SDL2 program: $(spread "${peer_times[@]}") ms"
echo "  ratio of the medians: $(awk -v g="$game_median" -v p="$peer_median" 'BEGIN {printf "%.2f", g / p}')x"
echo "  load: $(uptime | sed 's/.*load average/load average/')"
