#!/usr/bin/env bash
# The real program on a real X display (Xvfb): starts the built loverta, waits
# for its window "Ловерта 2.0", types into the first number field with real
# key events (XTEST, through xdotool) and takes a screenshot, goes on through
# every tab typing into each, closes the window as a window manager's close
# button does, and checks that the program exits with code 0. In a sanitizer
# build that exit code also carries LeakSanitizer's verdict on the memory the
# program lost on the way.
#
#   tools/windowcheck.sh [BUILD_DIR]        (default: build)
#
# The screenshots and the program's output go to BUILD_DIR/windowcheck/.
# Exits with 77 (skipped) when Xvfb or xdotool is missing, except on CI.
set -euo pipefail

fail() {
    echo "window check: $*" >&2
    exit 1
}

if [[ "${1:-}" != --inside ]]; then
    build_dir=$(cd "${1:-build}" && pwd)
    for tool in xvfb-run xdotool; do
        if ! command -v "$tool" >/dev/null; then
            [[ "${CI:-}" == true ]] && fail "$tool is missing (tools/deps.sh installs it)"
            echo "window check skipped: $tool is missing (tools/deps.sh installs it)"
            exit 77
        fi
    done
    out="$build_dir/windowcheck"
    rm -rf "$out"
    mkdir -p "$out"
    # The program must use the X display, not the offscreen platform the
    # widget tests use.
    unset QT_QPA_PLATFORM
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
    xvfb-run -a -s "-screen 0 1100x700x24" bash "$0" --inside "$build_dir" "$out"
    exit
fi

build_dir="$2"
out="$3"
program="$build_dir/src/window/loverta"
grab="$build_dir/tools/grabscreen"
close="$build_dir/tools/closewindow"
imagediff="$build_dir/tools/imagediff"
for file in "$program" "$grab" "$close" "$imagediff"; do
    [[ -x "$file" ]] || fail "$file is not built"
done

"$program" >"$out/program.log" 2>&1 &
pid=$!
stop_program() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    cat "$out/program.log" >&2
}

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Ловерта 2\.0$' | head -n 1 || true)
if [[ -z "$window" ]]; then
    stop_program
    fail "no window titled \"Ловерта 2.0\" within 60 s"
fi
echo "window $window: \"$(xdotool getwindowname "$window")\""
xdotool windowfocus --sync "$window"
sleep 1
"$grab" "$out/at-start.png"

# Takes screenshots until the screen differs from the given one in more
# pixels than a blinking text cursor would make, for at most 30 s.
wait_for_change() {
    local reference="$1" shot="$2" changed=0
    for _ in $(seq 60); do
        sleep 0.5
        "$grab" "$shot"
        changed=$("$imagediff" "$reference" "$shot")
        if ((changed > 200)); then
            echo "$shot: $changed pixels changed"
            return 0
        fi
    done
    stop_program
    fail "$shot: the typed keys changed only $changed pixels in 30 s"
}

# At start the tab bar has the focus; Tab leads into the first number field,
# which selects its text, so typing replaces it. Then the width of the sample:
# 22 stitches in 10 cm.
xdotool key --delay 100 Tab
xdotool type --delay 100 22
xdotool key --delay 100 Tab
xdotool type --delay 100 10
xdotool key --delay 100 Tab
wait_for_change "$out/at-start.png" "$out/sample-tab.png"

# Ctrl+Tab shows the next tab and moves the focus to its first field.
previous="$out/sample-tab.png"
for tab in shaping-tab chart-tab patterns-tab about-tab; do
    xdotool key --delay 100 ctrl+Tab ctrl+a
    xdotool type --delay 100 30
    xdotool key --delay 100 Tab ctrl+a
    xdotool type --delay 100 20
    xdotool key --delay 100 Tab
    wait_for_change "$previous" "$out/$tab.png"
    previous="$out/$tab.png"
done

"$close" "$window"
for _ in $(seq 600); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    stop_program
    fail "loverta did not exit within 60 s after its window was closed"
fi
status=0
wait "$pid" || status=$?
if ((status != 0)); then
    cat "$out/program.log" >&2
    fail "loverta exited with code $status"
fi
echo "loverta exited with code 0; screenshots in $out"
