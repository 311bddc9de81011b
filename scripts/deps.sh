#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, where they are missing.
set -euo pipefail

packages=(
    g++ cmake make pkg-config
    libicu-dev libncurses-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libchm-dev fp-utils
    clang libclang-rt-14-dev
    tmux
)

# The Windows build and its tests under Wine: mingw-w64, Wine (32-bit), a display for windows.
win32_packages=(
    g++-mingw-w64-i686-posix binutils-mingw-w64-i686
    wine wine32:i386 wine64 fonts-wine
    xvfb x11-apps imagemagick icoutils
)
packages+=("${win32_packages[@]}")

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
# Wine's 32-bit half comes from the i386 architecture.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo dpkg --add-architecture i386
fi
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
