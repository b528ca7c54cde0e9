#!/usr/bin/env bash
# Page faults a drawn frame of the level run at 2048 x 1536 (or the size given), drawing every
# frame: over the whole run of 1,400 frames, and over the level's own frames (1,100 to 1,400, the
# difference of a run stopped at frame 1,100 and the whole run), with the whole run's system time.
set -euo pipefail
source "$(dirname "$0")/common.sh"
size="${1:-2048x1536}"
if [ "$size" = 1136x640 ]; then run_touches="$touches"; else run_touches="$(dirname "$0")/level_run_$size.touches"; fi

faults_until() {
    /usr/bin/time -f "%R %F %S" "$game" --headless --fixed-step --seed 4 --touches "$run_touches" \
        --window "$size" --frames "$1" --draw-every-frame 2>&1 >/dev/null | tail -1
}

read -r minor major system < <(faults_until 1400)
read -r minorBefore majorBefore _ < <(faults_until 1100)
awk -v s="$size" -v all="$((minor + major))" -v before="$((minorBefore + majorBefore))" -v t="$system" \
    'BEGIN { printf "page faults a drawn frame at %s: %.0f over the run, %.0f over the level frames 1,100-1,400 (run system time %.1f s)\n", s, all / 1400, (all - before) / 300, t }'
