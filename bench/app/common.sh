# Shared by the run scripts of bench/app: the built executable and the level run's arguments.
# BUILD_DIR picks another build (default: build/default of this checkout).
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build_dir="${BUILD_DIR:-$root/build/default}"
game="$build_dir/ralvoria"
touches="$root/tests/e2e/level_run.touches"
if [ ! -x "$game" ]; then
    echo "no game at $game: build it first (cmake --build --preset default)" >&2
    exit 1
fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# The level run of the end-to-end tests: seed 4, fixed step, splash -> menu -> level select -> level.
level_run=(--headless --fixed-step --seed 4 --touches "$touches")
