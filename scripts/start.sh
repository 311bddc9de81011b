#!/usr/bin/env bash
# Starts the host with Korvel loaded on the shipped support folder, after installing what
# building and running them needs and building them (only them: no tests) where needed.
# Arguments go to the host, e.g. a drawing file or --headless.
set -euo pipefail
cd "$(dirname "$0")/.."
# What the start itself says goes to standard error: standard output is the host's alone, as
# the automation protocol of --headless wants it.
bash scripts/deps.sh start >&2

# A folder that the tests' preset configured already is used as it is.
if [ ! -f build/Makefile ]; then
    echo "== configuring build/ for the host and the module" >&2
    cmake --preset start >&2
fi

# CMake's own progress lines show what is being built; when nothing is, nothing is shown.
# The whole output is kept in build/last-build.log.
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
if ! cmake --build --preset start -j "$jobs" 2>&1 | tee build/last-build.log |
    { grep --line-buffered -v '\] Built target ' >&2 || true; }; then
    echo "The build failed; its whole output is in build/last-build.log." >&2
    exit 1
fi
exec build/bin/zorn "$@"
