#!/usr/bin/env bash
# A picture larger than the context's texture limit, either way, ends the demo before its
# first frame with one line saying which size is too large and what the context allows,
# status 1, in the window and in vorlenta-frame. A picture exactly at the limit loads and
# shows. The limit is asked of a context like the demo's on the same screen.
source "$(dirname "$0")/lib.sh"
: "${VORLENTA_FRAME:?path of vorlenta-frame}"
: "${SOLID_PNG:?path of solid_png}"
: "${GL_LIMITS:?path of gl_limits}"
file=tex_b5_vorlentaweb.png

# A copy of the pictures whose closing picture is red and of the given size; sets DIR.
pictures_with() {
  DIR="$work/$1x$2"
  cp -r "$PICTURES" "$DIR"
  "$SOLID_PNG" "$1" "$2" ff0000 "$DIR/$file" || fail "solid_png $1x$2 failed"
}

# "R,G,B" of one pixel of a PNG.
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }

start_x
read -r limit _ <<<"$("$GL_LIMITS")" || fail "gl_limits failed"
for size in "$((limit + 16))x600" "600x$((limit + 16))"; do
  pictures_with "${size%x*}" "${size#*x}"
  line="a texture of $size pixels is too large; this context allows $limit pixels a side"
  start_demo "$DIR"
  wait_exit 60
  [[ $STATUS -eq 1 ]] || fail "$size: exit status $STATUS"
  printf 'Creating window...\nEntering mainloop...\n' | cmp -s - "$work/out" || fail "$size: standard output differs"
  printf 'vorlenta: %s\n' "$line" | cmp -s - "$work/err" || fail "$size: standard error is '$(cat "$work/err")'"

  status=0
  (cd "$DIR" && exec "$VORLENTA_FRAME" 62000 "$work/frame.png" 64x64) 2>"$work/err" || status=$?
  [[ $status -eq 1 ]] || fail "$size: vorlenta-frame's exit status $status"
  printf 'vorlenta-frame: %s\n' "$line" | cmp -s - "$work/err" || fail "$size: vorlenta-frame says '$(cat "$work/err")'"
  rm -rf "$DIR"
  echo "$size: refused"
done

# At the limit the closing picture, 2 wide at the centre, is a red band across the screen.
pictures_with "$limit" 600
start_demo "$DIR"
wait_window
sleep 0.5
import -window root "$work/shot.png"
read -r w h <<<"${SCREEN_SIZE/x/ }"
for x in 20 $((w / 2)) $((w - 20)); do
  [[ $(pixel "$work/shot.png" "$x" $((h / 2))) == 255,0,0 ]] ||
    fail "$limit x 600: the window shows $(pixel "$work/shot.png" "$x" $((h / 2))) at $x,$((h / 2))"
done
send_final_key Escape
wait_exit 10
[[ $STATUS -eq 0 ]] || fail "$limit x 600: exit status $STATUS"
[[ ! -s $work/err ]] || fail "$limit x 600: standard error is '$(cat "$work/err")'"
(cd "$DIR" && exec "$VORLENTA_FRAME" 62000 "$work/frame.png" 320x180) || fail "$limit x 600: vorlenta-frame failed"
[[ $(pixel "$work/frame.png" 160 90) == 255,0,0 ]] || fail "$limit x 600: vorlenta-frame draws $(pixel "$work/frame.png" 160 90)"
echo "${limit}x600: shown"
