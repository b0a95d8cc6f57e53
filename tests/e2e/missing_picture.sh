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
  # Watch for a window for as long as the program runs.
  while alive; do
    if xdotool search --onlyvisible --pid "$DEMO_PID" --name '^Vorlenta Raredu$' >/dev/null 2>&1; then
      fail "$name: a window appeared"
    fi
    sleep 0.02
  done
  wait_exit 1
  [[ $STATUS -eq 1 ]] || fail "$name: exit status $STATUS"
  printf 'Creating window...\n' | cmp -s - "$work/out" || fail "$name: standard output differs"
  printf '%s\n' "$expected" | cmp -s - "$work/err" || fail "$name: standard error is '$(cat "$work/err")'"
done
