#!/usr/bin/env bash
# Runs a widget test on an X display of its own (Xvfb) instead of offscreen,
# for what the offscreen platform lacks, such as the selection that the middle
# button pastes:
#
#   tools/onxvfb.sh TEST [ARGUMENTS...]
#
# Exits with 77 (skipped) when xvfb-run is missing, except on CI.
set -euo pipefail

if ! command -v xvfb-run >/dev/null; then
    if [[ "${CI:-}" == true ]]; then
        echo "xvfb-run is missing (tools/deps.sh installs it)" >&2
        exit 1
    fi
    echo "skipped: xvfb-run is missing (tools/deps.sh installs it)"
    exit 77
fi
# The test's support then leaves the platform to Qt, which finds the display.
export LOVERTA_TEST_DISPLAY=xvfb
unset QT_QPA_PLATFORM
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
