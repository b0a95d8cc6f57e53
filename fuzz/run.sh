#!/usr/bin/env bash
# Builds the picture fuzzer with clang (libFuzzer, ASan, UBSan) in its own tree and runs
# it from the seed corpus. Any crash, hang, memory blow-up or sanitizer report fails; the
# input that caused it is left in the build tree's findings.
#
# By default the run is repeatable: a fresh corpus, the seeds in name order, a fixed seed
# and a fixed number of executions, and no comparison-guided mutations (they feed on
# addresses, which differ from run to run). CI thus replays exactly what a developer ran.
# FUZZ_SECONDS=N explores instead: N seconds with every mutation, a random seed (or
# FUZZ_SEED) and the corpus kept from earlier explorations.
# Usage: fuzz/run.sh [build-dir] [executions]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-fuzz}"
runs="${2:-500000}"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DVORLENTA_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target picture_fuzz

findings="$build/findings"
mkdir -p "$findings"
# Directory order differs between file systems, and libFuzzer keeps the order of seeds
# of equal size, so the seeds go in as one list in name order.
find "$build/seeds" "$root/fuzz/regressions" -type f | LC_ALL=C sort | paste -sd, - >"$build/seed-list"
if [[ -n "${FUZZ_SECONDS:-}" ]]; then
  corpus="$build/corpus"
  mode=(-seed="${FUZZ_SEED:-0}" -max_total_time="$FUZZ_SECONDS")
else
  corpus="$build/replay-corpus"
  rm -rf "$corpus"
  # The time bound only guards a slow machine: what it cuts is the end of the same run.
  mode=(-seed=1 -runs="$runs" -use_cmp=0 -reload=0 -max_total_time=600)
fi
mkdir -p "$corpus"
# Pictures may be large by their headers alone: a failing allocation is the decoder's
# "Out of memory", not a crash.
export ASAN_OPTIONS="allocator_may_return_null=1:halt_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
cd "$findings"
status=0
"$build/bin/picture_fuzz" "$corpus" -seed_inputs=@"$build/seed-list" "${mode[@]}" \
  -timeout=10 -rss_limit_mb=2048 -max_len=16384 -print_final_stats=1 >"$build/fuzz.log" 2>&1 || status=$?
# The progress lines stay in the log; the start, the end and any finding are shown.
grep -v '^#[0-9]*[[:space:]]*\(NEW\|REDUCE\|pulse\)' "$build/fuzz.log" | tail -n 60
grep '^#[0-9]' "$build/fuzz.log" | tail -n 1
exit "$status"
