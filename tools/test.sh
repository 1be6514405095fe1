#!/usr/bin/env bash
# Installs what is missing, builds and runs everything that CI runs, and fails
# when anything fails:
# 1. the normal build (build/) and its whole test suite: the unit and widget
#    tests, the soak test of the window, the replay of the fuzz corpus, the
#    real-window check under Xvfb and the check of the Windows resources;
# 2. the fuzz target of the calculation core built with clang and libFuzzer
#    (build-fuzz/), replaying its saved corpus;
# 3. the whole suite again under AddressSanitizer, UndefinedBehaviorSanitizer
#    and LeakSanitizer (build-asan/), where the real-window check is also the
#    leak check of the program.
# SANITIZE=0 runs the first only.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh

run_suite() {
    local dir="$1"
    shift
    BUILD_DIR="$dir" bash tools/build.sh "$@"
    (cd "$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
}

run_suite build
if [[ "${SANITIZE:-1}" == 1 ]]; then
    bash tools/fuzz.sh --replay
    run_suite build-asan -DLOVERTA_SANITIZE=ON
fi
