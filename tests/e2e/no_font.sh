#!/usr/bin/env bash
# Where fontconfig has no font at all, the demo and vorlenta-frame end before their first
# frame with one line, status 1; where its only font is another one, "Monospace" falls
# back to it and both run with the texts drawn.
source "$(dirname "$0")/lib.sh"
: "${VORLENTA_FRAME:?path of vorlenta-frame}"
line='no font can draw the texts: fontconfig offers none for "Monospace 66"'

# A fontconfig configuration whose only font directory holds the given font files.
font_config() {
  local name="$1"
  shift
  mkdir -p "$work/$name/fonts" "$work/$name/cache"
  [[ $# -eq 0 ]] || cp "$@" "$work/$name/fonts/"
  printf '<fontconfig><dir>%s</dir><cachedir>%s</cachedir></fontconfig>\n' \
    "$work/$name/fonts" "$work/$name/cache" >"$work/$name.conf"
  echo "$work/$name.conf"
}

# vorlenta-frame at 71000 ms, where only the nicknames stand; sets STATUS.
frame() {
  STATUS=0
  (cd "$PICTURES" && exec "$VORLENTA_FRAME" 71000 "$work/frame.png" 320x180) 2>"$work/err" || STATUS=$?
}

start_x
# The window manager keeps the machine's fonts; only the programs get the configuration.
export FONTCONFIG_FILE
FONTCONFIG_FILE="$(font_config none)"
start_demo
expect_start_failure "no font" "vorlenta: $line"
frame
[[ $STATUS -eq 1 ]] || fail "no font: vorlenta-frame's exit status $STATUS"
printf 'vorlenta-frame: %s\n' "$line" | cmp -s - "$work/err" || fail "no font: vorlenta-frame says '$(cat "$work/err")'"
[[ ! -e $work/frame.png ]] || fail "no font: vorlenta-frame wrote a frame"
echo "no font: refused"

FONTCONFIG_FILE="$(font_config serif /usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf)"
start_demo
wait_window
sleep 0.5
send_final_key Escape
wait_exit 10
[[ $STATUS -eq 0 ]] || fail "serif only: exit status $STATUS"
[[ ! -s $work/err ]] || fail "serif only: standard error is '$(cat "$work/err")'"
frame
[[ $STATUS -eq 0 ]] || fail "serif only: vorlenta-frame's exit status $STATUS"
max="$(convert "$work/frame.png" -format '%[fx:int(255*maxima)]' info:)"
[[ $max -gt 0 ]] || fail "serif only: vorlenta-frame's frame is empty"
echo "serif only: texts drawn"
