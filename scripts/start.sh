#!/usr/bin/env bash
# Starts the host with Korvel loaded on the shipped support folder, after installing what
# building and running them needs and building them (only them: no tests) where needed.
# Arguments go to the host, e.g. a drawing file or --headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh start

# A folder that the tests' preset configured already is used as it is.
if [ ! -f build/Makefile ]; then
    echo "== configuring build/ for the host and the module"
    cmake --preset start
fi

# CMake's own progress lines show what is being built; when nothing is, nothing is shown.
# The whole output is kept in build/last-build.log.
if ! cmake --build --preset start -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" 2>&1 | tee build/last-build.log |
    { grep --line-buffered -v '\] Built target ' || true; }; then
    echo "The build failed; its whole output is in build/last-build.log." >&2
    exit 1
fi
exec build/bin/zorn "$@"
