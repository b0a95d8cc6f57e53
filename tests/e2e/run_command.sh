#!/usr/bin/env bash
# The README's run command on a set-up machine: nothing left to install or build, the
# demo runs without a window manager, and standard output holds the demo's three lines
# alone, the set-up's and the build's report going to standard error.
source "$(dirname "$0")/lib.sh"
: "${ROOT:?source directory of the project}"
start_x bare
(exec "$ROOT/run.sh") >"$work/out" 2>"$work/err" &
# run.sh ends by exec'ing the demo, which keeps its process.
DEMO_PID=$!
pids+=("$DEMO_PID")
wait_window
send_final_key Escape
wait_exit 20
[[ $STATUS -eq 0 ]] || fail "exit status $STATUS"
printf 'Creating window...\nEntering mainloop...\nESC pressed, exiting...\n' | cmp -s - "$work/out" ||
  fail "standard output is not the demo's own"
