#!/usr/bin/env bash
# Installs the Debian packages that are missing for one purpose, and says which:
#
#   scripts/deps.sh start   building and running the host with the module (the default)
#   scripts/deps.sh test    that, and what the tests, the benchmarks and the fuzz targets add
set -euo pipefail
purpose="${1:-start}"

# Building and running the host and the module.
start_packages=(
    g++ cmake make pkg-config
    libicu-dev libncurses-dev
    libchm-dev fp-utils
    # The resource library is a PE DLL on Linux too: windres (with mingw-w64's preprocessor
    # and <windows.h>) and the PE linker make it.
    binutils-mingw-w64-i686 gcc-mingw-w64-i686-posix
)

# What the tests, the benchmarks and the fuzz targets add to that.
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
    clang libclang-rt-14-dev
    tmux
)

# The Windows build and its tests under Wine: mingw-w64, Wine (32-bit), a display for windows.
win32_packages=(
    g++-mingw-w64-i686-posix binutils-mingw-w64-i686
    wine wine32:i386 wine64 fonts-wine
    xvfb x11-apps imagemagick icoutils
)

case "$purpose" in
start) packages=("${start_packages[@]}") ;;
test) packages=("${start_packages[@]}" "${test_packages[@]}" "${win32_packages[@]}") ;;
*)
    echo "scripts/deps.sh: unknown purpose '$purpose' (start or test)" >&2
    exit 2
    ;;
esac

# One query for all: a second start must not wait on a dpkg call per package. A package of
# another architecture is asked for as NAME:ARCH and listed so.
declare -A installed=()
while read -r status name; do
    if [ "$status" = installed ]; then
        installed["$name"]=1
        installed["${name%:*}"]=1
    fi
done < <(dpkg-query -W -f='${db:Status-Status} ${binary:Package}\n' "${packages[@]}" 2>/dev/null || true)

missing=()
for p in "${packages[@]}"; do
    if [ -z "${installed[$p]:-}" ]; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "== installing the missing packages: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
# Wine's 32-bit half comes from the i386 architecture; the start needs none of it, and adding
# it changes what apt offers for the whole machine.
if printf '%s\n' "${missing[@]}" | grep -q ':i386$' &&
    ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo dpkg --add-architecture i386
fi
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
