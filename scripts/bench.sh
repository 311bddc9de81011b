#!/usr/bin/env bash
# Builds the default preset, runs every benchmark program of build/bench a few times and
# prints one table: each measure beside the peer it is held against in the same run, the
# ratio, its target and whether it is met. bench/measures.txt describes the measures.
#
#   BENCH_REPETITIONS=N  repetitions of each benchmark (default 3); the median counts
#   BENCH_ONLY=REGEX     run only the programs whose name matches (for a quick look)
#   BENCH_BUILD_DIR=DIR  build and use DIR (RelWithDebInfo) instead of the default preset
#   BENCH_KEEP=DIR       keep each program's JSON output and log in DIR
#
# Exit status: 0 every target met, 1 a target missed, 2 a measure without a result, 3 the
# build failed.
set -euo pipefail
shopt -s nullglob
cd "$(dirname "$0")/.."

repetitions="${BENCH_REPETITIONS:-3}"
only="${BENCH_ONLY:-}"
build="${BENCH_BUILD_DIR:-}"

# The build's and the programs' chatter goes to standard error: standard output is the table.
if [ -z "$build" ]; then
    build_all() { bash scripts/build.sh default >&2; }
    build=build
else
    build_all() {
        bash scripts/deps.sh test >&2 &&
            cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null &&
            cmake --build "$build" -j "$(nproc)" >&2
    }
fi
if ! build_all; then
    echo "The build failed: no benchmarks run." >&2
    exit 3
fi

results="${BENCH_KEEP:-}"
if [ -z "$results" ]; then
    results="$(mktemp -d)"
    trap 'rm -rf "$results"' EXIT
fi
mkdir -p "$results"

load_before="$(uptime)"
started="$(date +%s)"
built=()
programs=()
outputs=()
failed=()
for program in "$build"/bench/*; do
    name="$(basename "$program")"
    if [ ! -f "$program" ] || [ ! -x "$program" ]; then
        continue
    fi
    built+=("$name")
    if [ -n "$only" ] && ! [[ "$name" =~ $only ]]; then
        continue
    fi
    programs+=("$name")
    outputs+=("$results/$name.json")
    rm -f "$results/$name.json"
    echo "Running $name ..." >&2
    if ! "$program" --benchmark_repetitions="$repetitions" \
        --benchmark_report_aggregates_only=true \
        --benchmark_out="$results/$name.json" --benchmark_out_format=json \
        >"$results/$name.log" 2>&1; then
        failed+=("$name")
        echo "  $name did not end normally; the end of its log (BENCH_KEEP keeps it all):" >&2
        tail -n 5 "$results/$name.log" >&2 || true
    fi
done
load_after="$(uptime)"

echo
runs="1 run each"
if [ "$repetitions" -gt 1 ]; then
    runs="the median of $repetitions runs each"
fi
echo "Benchmarks of $(git describe --always --dirty 2>/dev/null || echo "this tree"), $runs;" \
    "$(nproc) processors; $(($(date +%s) - started)) s"
echo "Load before: ${load_before#*load average: }; after: ${load_after#*load average: }"
echo
status=0
existing=()
for output in "${outputs[@]}"; do
    if [ -f "$output" ]; then
        existing+=("$output")
    fi
done
awk -v built="${built[*]-}" -v programs="${programs[*]-}" -v failed="${failed[*]-}" \
    -f scripts/bench_table.awk bench/measures.txt "${existing[@]}" || status=$?
exit "$status"
