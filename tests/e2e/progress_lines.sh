#!/usr/bin/env bash
# With standard output on a file, each progress line is there as soon as it is written:
# both while the demo runs, and still after a signal has ended it.
source "$(dirname "$0")/lib.sh"
start_x
start_demo
wait_window
sleep 0.5
printf 'Creating window...\nEntering mainloop...\n' | cmp -s - "$work/out" ||
  fail "while running, standard output holds '$(cat "$work/out")'"
kill -TERM "$DEMO_PID"
wait_exit 10
[[ $STATUS -eq 143 ]] || fail "exit status $STATUS after SIGTERM"
printf 'Creating window...\nEntering mainloop...\n' | cmp -s - "$work/out" ||
  fail "after SIGTERM, standard output holds '$(cat "$work/out")'"
