#!/usr/bin/env bash
# The window is titled "Vorlenta Raredu", once full screen it covers the whole screen from
# its corner, with a window manager and on a bare X server alike, and the pointer over it
# shows no cursor.
source "$(dirname "$0")/lib.sh"
: "${CURSOR_IMAGE:?path of cursor_image}"
for wm in openbox bare; do
  start_x "$wm"
  # Over the bare screen the server shows a cursor of some pixels; the check below would
  # mean nothing if it showed none.
  xdotool mousemove 800 450
  read -r visible size < <("$CURSOR_IMAGE") || fail "$wm: cursor_image failed"
  ((visible > 0)) || fail "$wm: no cursor shows over the bare screen ($size)"
  start_demo
  # wait_window also waits for the window to cover the screen (SCREEN_SIZE is not 1280x720).
  wait_window
  [[ "$(xdotool getwindowname "$WIN")" == "Vorlenta Raredu" ]] || fail "$wm: title is '$(xdotool getwindowname "$WIN")'"
  xdotool mousemove --window "$WIN" 400 300
  sleep 0.2
  read -r visible size < <("$CURSOR_IMAGE") || fail "$wm: cursor_image failed"
  ((visible == 0)) || fail "$wm: a cursor of $visible pixels ($size) shows over the window"
  send_final_key Escape
  wait_exit 10
  stop_x
done
