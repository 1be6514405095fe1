#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite; fails when
# any test fails. With SANITIZE=1 it builds and tests under AddressSanitizer
# and UndefinedBehaviorSanitizer in build-asan as well.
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
if [[ "${SANITIZE:-0}" == 1 ]]; then
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    run_suite build-asan -DLOVERTA_SANITIZE=ON
fi
