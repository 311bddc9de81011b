#!/usr/bin/env bash
# Builds (if needed) and starts the host with Korvel loaded on the shipped support folder.
# Arguments go to the host, e.g. a drawing file or --headless.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build
if ! bash scripts/build.sh default >build/last-build.log 2>&1; then
    cat build/last-build.log
    echo "The build failed; see above." >&2
    exit 1
fi
exec build/bin/zorn "$@"
