#!/usr/bin/env bash
# A screen wider than the context's viewport limit: the full-screen window would be drawn
# only up to the limit, so the demo ends once its window has the screen's size, with one
# line naming the frame's size and the context's limit, status 1.
SCREEN_SIZE=20000x200
source "$(dirname "$0")/lib.sh"
: "${GL_LIMITS:?path of gl_limits}"

start_x bare
[[ $(xdpyinfo | awk '/dimensions:/{print $2}') == "$SCREEN_SIZE" ]] || fail "Xvfb did not take $SCREEN_SIZE"
read -r _ width height <<<"$("$GL_LIMITS")" || fail "gl_limits failed"
((width < 20000)) || fail "this context draws ${width} pixels wide, the screen must be wider"

start_demo
wait_exit 60
[[ $STATUS -eq 1 ]] || fail "exit status $STATUS"
printf 'Creating window...\nEntering mainloop...\n' | cmp -s - "$work/out" || fail "standard output differs"
line="a frame of $SCREEN_SIZE pixels is too large; this context draws at most ${width}x${height} pixels"
printf 'vorlenta: %s\n' "$line" | cmp -s - "$work/err" || fail "standard error is '$(cat "$work/err")'"
echo "$SCREEN_SIZE: refused"
