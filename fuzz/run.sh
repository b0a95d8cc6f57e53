#!/usr/bin/env bash
# Builds the picture fuzzer with clang (libFuzzer, ASan, UBSan) in its own tree and runs
# it for a bounded time from the seed corpus. Any crash, hang, memory blow-up or
# sanitizer report fails; the input that caused it is left in the build tree.
# A fixed seed (FUZZ_SEED, default 1) makes a run from a fresh corpus repeatable, so a
# CI run replays what a developer ran; set another seed to explore further.
# Usage: fuzz/run.sh [build-dir] [seconds]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-fuzz}"
seconds="${2:-60}"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DVORLENTA_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target picture_fuzz

corpus="$build/corpus"
findings="$build/findings"
mkdir -p "$corpus" "$findings"
# Pictures may be large by their headers alone: a failing allocation is the decoder's
# "Out of memory", not a crash.
export ASAN_OPTIONS="allocator_may_return_null=1:halt_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
cd "$findings"
status=0
"$build/bin/picture_fuzz" "$corpus" "$build/seeds" "$root/fuzz/regressions" \
  -seed="${FUZZ_SEED:-1}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 -print_final_stats=1 \
  >"$build/fuzz.log" 2>&1 || status=$?
# The progress lines stay in the log; the start, the end and any finding are shown.
grep -v '^#[0-9]*[[:space:]]*\(NEW\|REDUCE\|pulse\)' "$build/fuzz.log" | tail -n 60
grep '^#[0-9]' "$build/fuzz.log" | tail -n 1
exit "$status"
