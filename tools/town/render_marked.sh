#!/usr/bin/env bash
# Renders the town's background with its decor and every placement marked on it:
#   tools/town/render_marked.sh [OUT.png]     (default: build/town-marked/town_marked.png)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$root/build/town-marked"
out="${1:-$build/town_marked.png}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DRALVORIA_BUILD_TESTS=OFF -DRALVORIA_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target town_marked -j6 >/dev/null
"$build/town_marked" "$root" "$out"
