#!/usr/bin/env bash
# Peak resident memory of the level run (1,400 frames: splash -> menu -> level select -> level) at
# 1136 x 640 and at 2048 x 1536, drawing every frame as a window does.
set -euo pipefail
source "$(dirname "$0")/common.sh"

# The touches of the level run at 1136 x 640, and the same way through the screens at 2048 x 1536
# (the menu and the joystick sit elsewhere on that screen).
touches_for() {
    if [ "$1" = 1136x640 ]; then echo "$touches"; else echo "$(dirname "$0")/level_run_$1.touches"; fi
}

peak_of() {
    /usr/bin/time -f %M "$game" --headless --fixed-step --seed 4 --touches "$(touches_for "$1")" \
        --window "$1" --frames 1400 --draw-every-frame 2>&1 >/dev/null | tail -1
}

for size in 1136x640 2048x1536; do
    kilobytes=$(peak_of "$size")
    awk -v s="$size" -v k="$kilobytes" 'BEGIN { printf "peak resident memory, level run at %s: %.1f MB\n", s, k / 1024 }'
done
