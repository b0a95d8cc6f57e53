#!/usr/bin/env bash
# An error raised inside a window callback (here the frame driver's) ends the program
# through its error line: the progress lines first, one line on standard error, status 1.
source "$(dirname "$0")/lib.sh"
: "${FAILING_RENDER:?path of vorlenta-failing-render}"
start_x
(cd "$PICTURES" && exec "$FAILING_RENDER") >"$work/out" 2>"$work/err" &
DEMO_PID=$!
pids+=("$DEMO_PID")
wait_exit 60
[[ $STATUS -eq 1 ]] || fail "exit status $STATUS"
printf 'Creating window...\nEntering mainloop...\n' | cmp -s - "$work/out" || fail "standard output differs"
printf 'vorlenta-failing-render: the frame could not be built\n' | cmp -s - "$work/err" ||
  fail "standard error is '$(cat "$work/err")'"
