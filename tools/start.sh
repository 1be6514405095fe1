#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. Without a display
# the program is started under Xvfb and a screenshot of its window is saved.
# Only the program (and, without a display, the screenshot tool) is built, not
# the tests and benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh

display=0
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    display=1
fi
if ((display)); then
    TARGETS=loverta bash tools/build.sh
else
    TARGETS="loverta grabscreen" bash tools/build.sh
fi
program="$PWD/build/src/window/loverta"

# Qt keeps its runtime files in XDG_RUNTIME_DIR, which a login session sets;
# where it is not set (a root shell, a container), a private folder of this run.
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

if ((display)); then
    "$program" "$@"
    exit
fi

shot="$PWD/screenshots/loverta-window.png"
mkdir -p "$(dirname "$shot")"
echo "No display found: starting loverta under Xvfb."
xvfb-run -a -s "-screen 0 1100x640x24" bash -c '
    "$1" & pid=$!
    sleep 3
    if ! kill -0 "$pid" 2>/dev/null; then wait "$pid"; exit 1; fi
    "$2" "$3"
    kill "$pid"; wait "$pid" 2>/dev/null || true
' _ "$program" "$PWD/build/tools/grabscreen" "$shot"
echo "Screenshot of the window saved to $shot"
