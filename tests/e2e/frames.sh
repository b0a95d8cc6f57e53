#!/usr/bin/env bash
# The window shows what the renderer composes: in the first seconds the closing picture
# stands exactly as vorlenta-frame renders it for the same moment, and once the
# timeline has passed 76000 ms the window shows the cleared frame.
source "$(dirname "$0")/lib.sh"
: "${VORLENTA_FRAME:?path of vorlenta-frame}"
start_x
start_demo
wait_window
started=$SECONDS
sleep 1
import -window root "$work/window.png"
# The closing picture covers the middle band of the screen opaquely from 58000 to
# 67000 ms, whatever moves behind it; a run shows it until about 7 s after start.
(cd "$PICTURES" && "$VORLENTA_FRAME" 62000 "$work/expected.png" "$SCREEN_SIZE") || fail "vorlenta-frame failed"
band="1520x400+40+250"
convert "$work/window.png" -crop "$band" +repage -alpha off "$work/a.png"
convert "$work/expected.png" -background black -flatten -crop "$band" +repage -alpha off "$work/b.png"
difference="$(compare -metric AE -fuzz 2% "$work/a.png" "$work/b.png" null: 2>&1)" || true
[[ $difference =~ ^[0-9]+$ ]] || fail "compare: $difference"
((difference < 200)) || fail "$difference pixels of the closing picture differ from the rendered frame"

# 76000 ms of demo time is 16 s after GLUT's start, which came before the window.
while ((SECONDS - started < 17)); do sleep 0.5; done
alive || fail "the demo ended by itself"
max="$(screen_max)"
[[ $max -eq 0 ]] || fail "the frame after the timeline is not cleared (max channel $max)"
send_final_key Escape
wait_exit 10
[[ $STATUS -eq 0 ]] || fail "exit status $STATUS"
