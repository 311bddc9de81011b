#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer) and runs every one of them for SECONDS each
# (default 600), all at once, each on a copy of its seed corpus. Exits non-zero if any
# target finds a crash; the reproducer stays in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
bash scripts/build.sh fuzz
root="$(pwd)"
work="$root/build-fuzz/work"
findings="$root/build-fuzz/findings"
rm -rf "$work"
mkdir -p "$work" "$findings"

pids=()
names=()
for target in build-fuzz/fuzz/*; do
    [ -f "$target" ] && [ -x "$target" ] || continue
    name="$(basename "$target")"
    corpus="$work/$name"
    mkdir -p "$corpus"
    # Seeds: fuzz/<component>/corpus/<target>/ wherever it is.
    for seeds in fuzz/*/corpus/"$name"; do
        [ -d "$seeds" ] && cp -r "$seeds"/. "$corpus"/
    done
    # The help pages themselves seed the renderer, the built resource libraries their reader.
    if [ "$name" = help_render_fuzz ]; then
        cp help/html/*.htm "$corpus"/
    fi
    if [ "$name" = pe_library_fuzz ]; then
        cp build-fuzz/bin/IxTreskoRes.dll "$corpus"/
        cp build-fuzz/tests/core_fixture/PeFixture.dll "$corpus"/ 2>/dev/null || true
    fi
    "$target" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$findings/$name-" -print_final_stats=1 \
        >"$work/$name.log" 2>&1 &
    pids+=($!)
    names+=("$name")
done

status=0
for i in "${!pids[@]}"; do
    if wait "${pids[$i]}"; then
        echo "fuzz ${names[$i]}: clean for ${seconds}s ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$work/${names[$i]}.log" | grep -o '[0-9]*$' || echo '?') runs)"
    else
        echo "fuzz ${names[$i]}: FAILED, see $work/${names[$i]}.log"
        tail -n 30 "$work/${names[$i]}.log"
        status=1
    fi
done
echo "${#names[@]} fuzz targets run"
exit $status
