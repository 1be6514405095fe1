#!/usr/bin/env bash
# Fuzzes the calculation core with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer for a bounded time, then adds the inputs that
# reached new code to the saved corpus fuzz/corpus/core (commit them).
#
#   FUZZ_SECONDS  how long to fuzz (default 60)
#   FUZZ_JOBS     parallel fuzzing processes (default 1)
#
# With --replay it only builds and runs every saved input once (as CI does).
#
# A crash, undefined behaviour or a broken invariant stops the run and leaves
# the input in build-fuzz/artifacts/; replay it with
#   build-fuzz/fuzz/fuzz_core build-fuzz/artifacts/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh

build_dir=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLOVERTA_BUILD_FUZZ=ON -DLOVERTA_SANITIZE=ON -DLOVERTA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build_dir" --target fuzz_core -j"$(nproc)"
if [[ "${1:-}" == --replay ]]; then
    (cd "$build_dir" && ctest --output-on-failure)
    exit
fi

fuzzer="$build_dir/fuzz/fuzz_core"
saved=fuzz/corpus/core
found="$build_dir/corpus-new"
mkdir -p "$found" "$build_dir/artifacts"

jobs="${FUZZ_JOBS:-1}"
parallel=()
if ((jobs > 1)); then
    parallel=(-fork="$jobs")
fi
# New inputs go to the first folder; the saved corpus is only read.
"$fuzzer" "${parallel[@]}" -max_total_time="${FUZZ_SECONDS:-60}" -timeout=10 \
    -artifact_prefix="$build_dir/artifacts/" -print_final_stats=1 "$found" "$saved"

before=$(find "$saved" -type f | wc -l)
"$fuzzer" -merge=1 "$saved" "$found"
after=$(find "$saved" -type f | wc -l)
rm -rf "$found"
echo "Saved corpus: $before inputs before, $after after the merge ($saved)."
