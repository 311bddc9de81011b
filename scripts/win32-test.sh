#!/usr/bin/env bash
# Runs the win32 build's tests under Wine: on a display of its own (Xvfb), with one Wine server
# kept for the whole run so that each program starts warm. Both end with the script, whatever
# the tests give. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
build="$PWD/build-win32"
prefix="$build/wine-prefix"

xvfb_pid=""
server_started=""
finish() {
    if [ -n "$server_started" ]; then
        wineserver -k 2>/dev/null || true
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
}
trap finish EXIT

# Xvfb picks a free display and writes its number.
display_file="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
done
if [ ! -s "$display_file" ]; then
    echo "Xvfb did not start" >&2
    exit 1
fi
export DISPLAY=":$(head -n1 "$display_file")"
rm -f "$display_file"

# The prefix is made once; a server left from making it (or from earlier runs) gives way to
# one that stays until the end.
bash scripts/wine-run.sh "$prefix"
export WINEPREFIX="$prefix"
wineserver -k 2>/dev/null || true
wineserver -w
wineserver -p >/dev/null 2>&1
server_started=1
# Wine's own services start with the first program and stay with the server: started here,
# they hold no test's output open (ctest waits for a test's output to end).
bash scripts/wine-run.sh "$prefix" cmd /c rem </dev/null >/dev/null 2>&1

ctest --preset win32 "$@"
