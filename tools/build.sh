#!/usr/bin/env bash
# Configures and builds into BUILD_DIR (default: build). Extra arguments go to
# CMake's configure step. TARGETS (blank-separated) builds only those targets
# and what they need; by default everything is built.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${BUILD_DIR:-build}"
targets=()
for target in ${TARGETS:-}; do
    targets+=(--target "$target")
done
cmake -S . -B "$build_dir" "$@"
cmake --build "$build_dir" -j"$(nproc)" "${targets[@]}"
