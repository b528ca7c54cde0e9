#!/usr/bin/env bash
# The level run's screenshots of this build against another build's (PEER_DIR, default main's),
# pixel by pixel, at 1136 x 640 and at 2048 x 1536: every 16th frame of the level and the screens
# before it, drawing every frame. Prints, per screenshot, how many pixels differ and by how much.
set -euo pipefail
source "$(dirname "$0")/../app/common.sh"
peer_game="${PEER_DIR:-/work/main/build/default}/ralvoria"
diff_tool="$build_dir/screenshot_diff"
shots="$(mktemp -d)"
trap 'rm -rf "$shots"' EXIT

touches_for() {
    if [ "$1" = 1136x640 ]; then echo "$touches"; else echo "$root/bench/app/level_run_$1.touches"; fi
}

run_with_shots() {
    local executable=$1 size=$2 name=$3 arguments=()
    for frame in $(seq 200 16 1399); do
        arguments+=(--screenshot "$frame:$shots/${name}_${size}_$frame.png")
    done
    "$executable" --headless --fixed-step --seed 4 --touches "$(touches_for "$size")" --window "$size" \
        --frames 1400 --draw-every-frame "${arguments[@]}" >/dev/null
}

for size in 1136x640 2048x1536; do
    run_with_shots "$game" "$size" ours
    run_with_shots "$peer_game" "$size" peer
    same=0 total=0
    for ours in "$shots"/ours_"$size"_*.png; do
        verdict=$("$diff_tool" "$ours" "${ours/ours_/peer_}")
        total=$((total + 1))
        case "$verdict" in
            "0 differing"*) same=$((same + 1)) ;;
            *) echo "$size frame $(basename "$ours" .png | sed 's/.*_//'): $verdict" ;;
        esac
    done
    echo "$size: $same of $total screenshots the same byte for byte"
done
