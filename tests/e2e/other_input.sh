#!/usr/bin/env bash
# Any other key, an arrow or function key, or a mouse click leaves the demo running.
source "$(dirname "$0")/lib.sh"
start_x
start_demo
wait_window
sleep 0.5
for key in a Return space Left Up F1 F12 shift+a ctrl+c; do
  xdotool key --window "$WIN" "$key"
  sleep 0.1
  alive || fail "the demo ended after $key"
done
for button in 1 2 3 4 5; do
  xdotool mousemove --window "$WIN" 200 200 click --window "$WIN" "$button"
  sleep 0.1
  alive || fail "the demo ended after mouse button $button"
done
send_final_key Escape
wait_exit 10
[[ $STATUS -eq 0 ]] || fail "exit status $STATUS"
