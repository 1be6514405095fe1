#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks (Release, in build-bench),
# runs every benchmark and prints one table of figures. Run as root; never asks
# questions.
#
#   bash tools/bench.sh               timings (a few minutes)
#   bash tools/bench.sh --callgrind   timings, then the instructions of each
#                                     measured operation counted by callgrind,
#                                     which repeat exactly from run to run
#
# JOBS sets the build's parallel jobs (default: all cores), STARTUP_ROUNDS the
# rounds of the start-up benchmark (default 15). The raw results and logs stay
# in build-bench/bench-results.
set -euo pipefail
cd "$(dirname "$0")/.."

callgrind=0
for arg in "$@"; do
    case "$arg" in
    --callgrind) callgrind=1 ;;
    *)
        echo "usage: bash tools/bench.sh [--callgrind]" >&2
        exit 2
        ;;
    esac
done

extras=(libbenchmark-dev python3)
if ((callgrind)); then
    extras+=(valgrind)
fi
bash tools/deps.sh "${extras[@]}"

build_dir=build-bench
results="$build_dir/bench-results"
mkdir -p "$results"
rm -f "$results"/*

echo "Building the benchmarks in $build_dir (Release)..." >&2
if ! { cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DLOVERTA_BUILD_BENCH=ON \
    -DLOVERTA_BUILD_TESTS=OFF && cmake --build "$build_dir" -j"${JOBS:-$(nproc)}"; } \
    >"$results/build.log" 2>&1; then
    cat "$results/build.log" >&2
    exit 1
fi

bench="$build_dir/bench"
export QT_QPA_PLATFORM=offscreen

# run NAME COMMAND...: runs one benchmark program with its output in a log.
run() {
    local name="$1"
    shift
    if ! "$@" >"$results/$name.log" 2>&1; then
        cat "$results/$name.log" >&2
        echo "$name failed" >&2
        exit 1
    fi
}

echo "Keystroke benchmarks..." >&2
run keystroke "$bench/bench_keystroke" --benchmark_out="$results/keystroke.json" \
    --benchmark_out_format=json
echo "Chart benchmarks..." >&2
run chart "$bench/bench_chart" --benchmark_enable_random_interleaving=true \
    --benchmark_out="$results/chart.json" --benchmark_out_format=json
echo "Start-up benchmark..." >&2
run startup "$bench/bench_startup" --rounds "${STARTUP_ROUNDS:-15}" \
    --out "$results/startup.json"

if ((callgrind)); then
    # count LABEL DIVISOR VALGRIND-OPTIONS... -- COMMAND...: the instructions
    # that callgrind counts, divided by the number of operations counted. The
    # array client_env holds extra environment for the counted program. The
    # counts run in the background, as many at once as JOBS allows; the
    # machine's load does not change them.
    client_env=()
    count() {
        while (($(jobs -rp | wc -l) >= ${JOBS:-$(nproc)})); do
            wait -n
        done
        count_now "$@" &
    }
    count_now() {
        local label="$1" divisor="$2"
        shift 2
        local options=()
        while [[ "$1" != -- ]]; do
            options+=("$1")
            shift
        done
        shift
        local out="$results/callgrind.$label.out"
        env LOVERTA_BENCH_ONCE=1 QT_HASH_SEED=0 "${client_env[@]}" valgrind --tool=callgrind "${options[@]}" \
            --callgrind-out-file="$out" "$@" >"$results/callgrind.$label.log" 2>&1
        local total
        total=$(awk '/^(summary|totals):/ { print $2; exit }' "$out" 2>/dev/null || true)
        if [[ -z "$total" ]]; then
            echo "callgrind count of $label failed; see $results/callgrind.$label.log" >&2
            return 0
        fi
        echo "$label $((total / divisor))" >>"$results/callgrind.tsv"
    }

    echo "Counting instructions under callgrind..." >&2
    timed=(--collect-atstart=no)
    for tab in shaping_tab chart_tab; do
        count "keystroke_$tab" 2 "${timed[@]}" --toggle-collect='*timedKeystroke*' -- \
            "$bench/bench_keystroke" --benchmark_filter="^keystroke/$tab/"
    done
    for chart in default_text shown_text grid10_text grid100_text grid1000_text \
        grid2000_text grid2000_chart; do
        count "chart_${chart}_program" 1 "${timed[@]}" --toggle-collect='*timedProgramPaint*' -- \
            "$bench/bench_chart" --benchmark_filter="^chart/$chart/"
        count "chart_${chart}_floor" 1 "${timed[@]}" --toggle-collect='*timedFloorPaint*' -- \
            "$bench/bench_chart" --benchmark_filter="^chart/$chart/"
    done
    # Start-up: every instruction from the first to the idle window.
    client_env=(LD_PRELOAD="$(realpath "$bench/libidleprobe.so")" LOVERTA_PROBE_EXIT_AT_IDLE=1)
    for program in "$build_dir/src/window/loverta" "$bench/formonly" "$bench/emptywindow"; do
        count "startup_$(basename "$program")" 1 -- "$program"
    done
    wait
fi

python3 bench/report.py "$results"
