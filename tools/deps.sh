#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, and
# any further packages named as arguments; only those that are missing. Run as
# root; never asks questions.
set -euo pipefail

packages=(
    cmake make g++
    qtbase5-dev qtbase5-dev-tools qt5-style-plugins
    xvfb xauth fonts-dejavu-core
    # the fuzz target of the calculation core: clang with libFuzzer and the
    # sanitizer runtimes
    clang libclang-rt-14-dev
    # the real-window check under Xvfb: real key events and the close request
    xdotool libx11-dev
    # the check of the Windows resource script: LLVM's resource compiler
    # llvm-rc, which preprocesses with clang
    llvm
    "$@"
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
fi
