#!/usr/bin/env bash
# Builds the benchmarks (Release, in build-bench/) and runs every one of them: start-up
# loading, the whole start-up under its own Xvfb and openbox, frame cost and steady state.
# Usage: scripts/bench.sh [start-up runs, default 9]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-bench"
runs="${1:-9}"
"$root/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DVORLENTA_BENCH=ON -DBUILD_TESTING=OFF
bin="$build/bin"
pictures="$build/pictures"

section() { printf '\n## %s\n\n' "$*"; }

section "Machine"
echo "CPU: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //'), $(nproc) cores"
echo "Mesa: $(dpkg-query -W -f='${Version}' libgl1-mesa-dri 2>/dev/null)"

section "Start-up loading"
"$bin/load_bench" --benchmark_enable_random_interleaving=true --benchmark_repetitions=12 --benchmark_min_time=0.3 --benchmark_report_aggregates_only=true || true

section "Whole start-up under Xvfb + openbox (exec to \"Entering mainloop...\" and to the first swap)"
# The e2e helpers start the X server and the window manager, and stop them on exit.
VORLENTA="$bin/vorlenta" PICTURES="$pictures" source "$root/tests/e2e/lib.sh"
start_x
"$bin/startup_timer" "$runs" "$pictures" "$build/bench/libfirst_swap.so" -- "$bin/bare_glut"
"$bin/startup_timer" "$runs" "$pictures" "$build/bench/libfirst_swap.so" -- "$bin/loaded_glut"
"$bin/startup_timer" "$runs" "$pictures" "$build/bench/libfirst_swap.so" -- "$bin/vorlenta"
# Where the demo's start-up time goes, step by step, in fresh processes.
for _ in 1 2 3; do "$bin/startup_phases"; echo; done
stop_x

section "Frame cost (headless EGL, llvmpipe)"
# Interleaved repetitions: a burst of load on the shared machine then falls on a frame and
# its yardsticks alike instead of on one of them.
"$bin/frame_bench" --benchmark_enable_random_interleaving=true --benchmark_repetitions=9 --benchmark_report_aggregates_only=true || true

section "Steady state over 10,000 frames"
"$bin/steady_state" 10000 || true
