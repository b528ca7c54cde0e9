#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs them side by side, one process each.
#   scripts/fuzz.sh [SECONDS] [TARGET...]    (600 seconds and every *_fuzz target by default)
# Each target starts from its committed corpus (the folder <target>_corpus beside its source) plus the
# <target>.dict and the extra flags of <target>.options found there, when present. New inputs go to
# build/fuzz/corpus/<target>, crashes to build/fuzz/artifacts/, each run's log to build/fuzz/logs/;
# the last lines of every log (executions, cov:, ft:) are printed at the end. A crashing input that
# is fixed belongs in the committed corpus, so the replay test keeps it fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
shift || true

scripts/setup.sh
build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRALVORIA_FUZZ=ON -DRALVORIA_BUILD_BENCH=OFF >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    mapfile -t targets < <(find src platform tests -type d -name '*_fuzz_corpus' -printf '%f\n' |
                           sed 's/_corpus$//' | sort)
fi
cmake --build "$build" -j4 --target "${targets[@]}"

mkdir -p "$build/artifacts" "$build/logs"
pids=()
for target in "${targets[@]}"; do
    corpus=$(find src platform tests -type d -name "${target}_corpus" | head -n 1)
    folder=$(dirname "$corpus")
    flags=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$build/artifacts/$target-")
    if [ -f "$folder/$target.dict" ]; then
        flags+=(-dict="$folder/$target.dict")
    fi
    if [ -f "$folder/$target.options" ]; then
        mapfile -t extra < <(grep -v '^#' "$folder/$target.options")
        flags+=("${extra[@]}")
    fi
    mkdir -p "$build/corpus/$target"
    # The first folder takes the new inputs; the committed corpus and any seed folders are only read.
    "$build/$target" "$build/corpus/$target" "$corpus" "${flags[@]}" >"$build/logs/$target.log" 2>&1 &
    pids+=($!)
done

status=0
for i in "${!pids[@]}"; do
    if ! wait "${pids[$i]}"; then
        echo "${targets[$i]}: FAILED (see $build/logs/${targets[$i]}.log)"
        status=1
    fi
done
for target in "${targets[@]}"; do
    echo "== $target"
    grep -E '^#[0-9]+.*(DONE|cov:)' "$build/logs/$target.log" | tail -n 1 || true
    grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$build/logs/$target.log" || true
done
exit $status
