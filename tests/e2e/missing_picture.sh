#!/usr/bin/env bash
# A picture missing or broken: "Creating window..." alone on standard output, the error
# line on standard error, status 1, and no window ever shown.
source "$(dirname "$0")/lib.sh"
start_x
cases=(
  "missing|tex_b4_tamlinparty.png|rm|vorlenta: user error (IO error: does not exist)"
  "directory|tex_b1_textwall_grey.png|dir|vorlenta: user error (IO error: inappropriate type)"
  "text|tex_b5_credits.png|text|vorlenta: user error (Image not of any known type, or corrupt)"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name file how expected <<<"$c"
  dir="$work/$name"
  cp -r "$PICTURES" "$dir"
  rm -f "$dir/$file"
  case $how in
    dir) mkdir "$dir/$file" ;;
    text) echo "this is not a picture" >"$dir/$file" ;;
  esac
  start_demo "$dir"
  expect_start_failure "$name" "$expected"
done
