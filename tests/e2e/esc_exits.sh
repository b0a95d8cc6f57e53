#!/usr/bin/env bash
# ESC, alone or with a modifier held, ends the demo with status 0 after the three progress lines.
source "$(dirname "$0")/lib.sh"
# A fresh server for every key, so that no key state carries over, and no window
# manager, since openbox takes alt+Escape for itself.
for key in Escape shift+Escape ctrl+Escape alt+Escape; do
  start_x bare
  start_demo
  wait_window
  sleep 0.5
  send_final_key "$key"
  wait_exit 10
  [[ $STATUS -eq 0 ]] || fail "$key: exit status $STATUS"
  printf 'Creating window...\nEntering mainloop...\nESC pressed, exiting...\n' | cmp -s - "$work/out" ||
    fail "$key: standard output differs"
  [[ ! -s $work/err ]] || fail "$key: standard error is not empty"
  stop_x
done
