#!/usr/bin/env bash
# Builds and runs every test: plainly, then under AddressSanitizer with UBSan, then every
# fuzz target briefly (FUZZ_SECONDS each, default 20), then the Windows build under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"
tests_jobs=$(( jobs > 8 ? 8 : jobs ))

echo "== build and test (plain)"
bash scripts/build.sh default
ctest --preset default -j "$tests_jobs"

echo "== build and test (AddressSanitizer, UBSan)"
bash scripts/build.sh asan
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --preset asan -j "$tests_jobs"

echo "== fuzz targets"
bash scripts/fuzz.sh "${FUZZ_SECONDS:-20}"

echo "== build and test (Windows, under Wine)"
bash scripts/build.sh win32
bash scripts/win32-test.sh -j "$tests_jobs"
