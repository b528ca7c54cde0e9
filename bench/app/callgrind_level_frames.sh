#!/usr/bin/env bash
# Instructions of the level's logic in frames 1,200 to 1,300 of the level run (the engine's frame:
# updates, collisions, camera; no drawing, since the headless run skips those pictures), counted by
# callgrind. Two runs that collect only inside Engine::frame, one to frame 1,300 and one to 1,199;
# their difference is the 101 frames, the same on any machine for the same build.
set -euo pipefail
source "$(dirname "$0")/common.sh"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

instructions_to() {
    valgrind --tool=callgrind --callgrind-out-file="$out/$1.out" \
        --toggle-collect='platform::Engine::frame(*' \
        "$game" "${level_run[@]}" --window 1136x640 --frames "$1" >/dev/null 2>"$out/$1.log"
    callgrind_annotate "$out/$1.out" | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'
}

instructions_to 1300 >"$out/late" &
instructions_to 1199 >"$out/early" &
wait
late=$(cat "$out/late")
early=$(cat "$out/early")
echo "level logic, frames 1200-1300 (101 frames): $(( late - early )) instructions," \
     "$(( (late - early) / 101 )) a frame"
