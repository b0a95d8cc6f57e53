#!/usr/bin/env bash
# The window is titled "Vorlenta Raredu" and, once full screen, covers the whole screen.
source "$(dirname "$0")/lib.sh"
start_x
start_demo
# wait_window also waits for the window to cover the screen (SCREEN_SIZE is not 1280x720).
wait_window
[[ "$(xdotool getwindowname "$WIN")" == "Vorlenta Raredu" ]] || fail "title is '$(xdotool getwindowname "$WIN")'"
send_final_key Escape
wait_exit 10
