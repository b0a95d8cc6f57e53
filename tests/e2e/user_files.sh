#!/usr/bin/env bash
# Whatever a user puts under a picture's name either loads, whatever its format (the
# window appears and ESC ends the demo with 0), or ends start-up with the load error's
# line and status 1, never showing a window.
source "$(dirname "$0")/lib.sh"
: "${SEEDS:?directory of the picture seeds}"
names=(tex_b1_textwall_grey.png tex_b4_tamlinparty.png tex_b5_aneveningofgrandeur.png tex_b5_credits.png
  tex_b5_vorlentaweb.png)

# name|how the file is made|expected: "loads" or the reason of the error line
cases=(
  "jpeg|seed baseline.jpg|loads"
  "bmp|seed picture.bmp|loads"
  "gif|seed picture.gif|loads"
  "tga|seed picture.tga|loads"
  "psd|seed picture.psd|loads"
  "png_16_bit|seed rgba16.png|loads"
  "png_palette|seed palette.png|loads"
  "jpeg_table_bytes_in_metadata|seed progressive.jpg|loads"
  "pnm_leading_zeros|seed padded.pgm|loads"
  "empty|empty|Image not of any known type, or corrupt"
  "zeros|zeros|Image not of any known type, or corrupt"
  "truncated_png|seed truncated_rgba.png|Corrupt PNG"
  "bit_flipped_png|seed flipped_rgb.png|Corrupt PNG"
  "png_of_100000_squared|seed huge.png|Image too large to decode"
  "truncated_hdr|seed truncated_picture.hdr|bad RLE data in HDR"
  "html_error_page|bytes <!DOCTYPE html><html><head><title>404 Not Found</title></head><body>Not Found</body></html>|Image not of any known type, or corrupt"
  "svg|bytes <?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>|Image not of any known type, or corrupt"
  "symlink_loop|loop|IO error: invalid argument"
  "dangling_symlink|dangling|IO error: does not exist"
  "named_pipe|fifo|IO error: inappropriate type"
)

start_x
i=0
for c in "${cases[@]}"; do
  IFS='|' read -r name how expected <<<"$c"
  file="${names[i % ${#names[@]}]}"
  i=$((i + 1))
  dir="$work/$name"
  cp -r "$PICTURES" "$dir"
  rm -f "$dir/$file"
  case $how in
    seed\ *) cp "$SEEDS/${how#seed }" "$dir/$file" ;;
    bytes\ *) printf '%s\n' "${how#bytes }" >"$dir/$file" ;;
    empty) : >"$dir/$file" ;;
    zeros) head -c 65536 /dev/zero >"$dir/$file" ;;
    loop) ln -s "$file" "$dir/$file" ;;
    dangling) ln -s "nowhere/$file" "$dir/$file" ;;
    fifo) mkfifo "$dir/$file" ;;
  esac
  start_demo "$dir"
  if [[ $expected == loads ]]; then
    wait_window
    send_final_key Escape
    wait_exit 20
    [[ $STATUS -eq 0 ]] || fail "$name in $file: exit status $STATUS"
    [[ ! -s $work/err ]] || fail "$name in $file: standard error is not empty"
  else
    expect_start_failure "$name in $file" "vorlenta: user error ($expected)"
  fi
  echo "$name in $file: ok ($expected)"
done
