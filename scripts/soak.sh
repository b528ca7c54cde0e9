#!/usr/bin/env bash
# The long soak: the soak test's random play for MINUTES of game time (default 120), its resident
# memory at the start, at the end of the warm-up, at its peak and at the end appended to REPORT
# (default build/default/soak-report.txt) and printed.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes="${1:-120}"
report="${2:-build/default/soak-report.txt}"
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target ralvoria soak_e2e_tests
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
RALVORIA_SOAK_MINUTES="$minutes" RALVORIA_SOAK_REPORT="$(realpath -m "$report")" \
    build/default/soak_e2e_tests --gtest_filter='SoakRun.*'
tail -n 1 "$report"
