#!/usr/bin/env bash
# Runs a Windows program of the win32 build under Wine: wine-run.sh PREFIX PROGRAM [ARGS...]
#
# The Wine prefix PREFIX belongs to the build folder and is made on first use (under a lock,
# since tests start in parallel). The libraries of the build's bin folder are found as beside
# the program. Mono and Gecko are never asked for; Wine's own messages stay quiet.
set -euo pipefail
prefix="$1"
shift

export WINEPREFIX="$prefix"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
export WINEDEBUG="${WINEDEBUG:--all}"
if [ -n "${KORVEL_BIN:-}" ]; then
    export WINEPATH="Z:${KORVEL_BIN//\//\\}"
fi

# Windows are left unmanaged: without a window manager (Xvfb) Wine otherwise waits about a
# second for one at every window shown or hidden.
ready="$prefix/.made-unmanaged"
if [ ! -f "$ready" ]; then
    mkdir -p "$(dirname "$prefix")"
    (
        flock 9
        if [ ! -f "$ready" ]; then
            wineboot -i >/dev/null 2>&1
            wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
            touch "$ready"
        fi
    ) 9>"$prefix.lock"
fi

if [ $# -eq 0 ]; then
    exit 0
fi

exec wine "$@"
