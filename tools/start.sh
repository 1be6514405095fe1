#!/usr/bin/env bash
# Installs what is missing, builds and starts the program. Without a display
# the program is started under Xvfb and a screenshot of its window is saved.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
bash tools/build.sh
program="$PWD/build/src/window/loverta"

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    exec "$program" "$@"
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
