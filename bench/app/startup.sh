#!/usr/bin/env bash
# Process start to the first drawn frame, the game beside a minimal SDL2 program (bench/app/
# MinimalSdlStart.cpp, built here: the same libraries and sound device opened, one cleared frame
# written as a PNG). Each run draws frame 1, reads it back and writes it to a screenshot. Two marks
# per run, from the launch: the screenshot file's creation, just after the frame was drawn and read
# back (the figure), and its last write, once the PNG is encoded (the game's frame, full of detail,
# costs far more to encode than the peer's one colour). The two programs run in turn, RUNS times each
# (default 10); the figures are min / median / max, and the ratios of the medians, with the load.
set -euo pipefail
source "$(dirname "$0")/common.sh"
runs="${RUNS:-10}"
cmake --build "$build_dir" --target minimal_sdl_start >/dev/null
peer="$build_dir/minimal_sdl_start"
shot="$(mktemp -d)/first.png"
trap 'rm -rf "$(dirname "$shot")"' EXIT
if [ "$(stat -c %W "$(dirname "$shot")")" = 0 ]; then
    echo "this file system does not record creation times, which the figure needs" >&2
    exit 1
fi

# "DRAWN WRITTEN": milliseconds from the launch of the command to the screenshot's creation and to
# its last write. The game writes a file beside the path and renames it, which keeps both times.
time_to_shot() {
    rm -f "$shot"
    local start
    start=$(date +%s%N)
    "$@" >/dev/null
    stat -c '%.9W %.9Y' "$shot" | tr -d . | awk -v start="$start" '{printf "%d %d\n", ($1 - start) / 1e6, ($2 - start) / 1e6}'
}

# "min / median / max" of the arguments.
spread() {
    printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {printf "%d / %d / %d", v[1], v[int((NR + 1) / 2)], v[NR]}'
}
median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

game_drawn=() game_written=() peer_drawn=() peer_written=()
for _ in $(seq "$runs"); do
    read -r drawn written < <(time_to_shot "$game" --headless --fixed-step --seed 4 --window 1136x640 --frames 1 --screenshot "1:$shot")
    game_drawn+=("$drawn") game_written+=("$written")
    read -r drawn written < <(time_to_shot "$peer" 1136x640 "$shot")
    peer_drawn+=("$drawn") peer_written+=("$written")
done
echo "start-up, 1136x640, min / median / max of $runs runs each, interleaved (ms):"
echo "  to the first drawn frame:  game $(spread "${game_drawn[@]}"), minimal SDL2 program $(spread "${peer_drawn[@]}"), ratio $(ratio "$(median "${game_drawn[@]}")" "$(median "${peer_drawn[@]}")")x"
echo "  to its PNG written:        game $(spread "${game_written[@]}"), minimal SDL2 program $(spread "${peer_written[@]}"), ratio $(ratio "$(median "${game_written[@]}")" "$(median "${peer_written[@]}")")x"
echo "  load: $(uptime | sed 's/.*load average/load average/')"
