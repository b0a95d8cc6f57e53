#!/usr/bin/env bash
# Started with standard input, output or error closed (as some launchers and service
# managers do), the demo runs as it would with them on /dev/null: the window comes and
# ESC ends it with 0, and a missing picture still ends start-up with status 1.
source "$(dirname "$0")/lib.sh"
start_x

# Starts the demo in $2 with stream $1 (0, 1, 2 or all) closed; the others go to files.
start_closed() {
  local dir="$2"
  : >"$work/out"
  : >"$work/err"
  case $1 in
    0) (cd "$dir" && exec "$VORLENTA" <&- >"$work/out" 2>"$work/err") & ;;
    1) (cd "$dir" && exec "$VORLENTA" >&- 2>"$work/err") & ;;
    2) (cd "$dir" && exec "$VORLENTA" >"$work/out" 2>&-) & ;;
    all) (cd "$dir" && exec "$VORLENTA" <&- >&- 2>&-) & ;;
  esac
  DEMO_PID=$!
  pids+=("$DEMO_PID")
}

missing="$work/missing"
cp -r "$PICTURES" "$missing"
rm "$missing/tex_b4_tamlinparty.png"

for stream in 0 1 2 all; do
  start_closed "$stream" "$PICTURES"
  wait_window
  send_final_key Escape
  wait_exit 10
  [[ $STATUS -eq 0 ]] || fail "stream $stream closed: exit status $STATUS"
  if [[ $stream == 0 || $stream == 2 ]]; then
    printf 'Creating window...\nEntering mainloop...\nESC pressed, exiting...\n' | cmp -s - "$work/out" ||
      fail "stream $stream closed: standard output differs"
  fi
  [[ ! -s $work/err ]] || fail "stream $stream closed: standard error is not empty"

  start_closed "$stream" "$missing"
  wait_exit 20
  [[ $STATUS -eq 1 ]] || fail "stream $stream closed, a picture missing: exit status $STATUS"
  if [[ $stream == 0 || $stream == 2 ]]; then
    printf 'Creating window...\n' | cmp -s - "$work/out" || fail "stream $stream closed, a picture missing: standard output differs"
  fi
  if [[ $stream == 0 || $stream == 1 ]]; then
    printf 'vorlenta: user error (IO error: does not exist)\n' | cmp -s - "$work/err" ||
      fail "stream $stream closed, a picture missing: standard error is '$(cat "$work/err")'"
  fi
  echo "stream $stream closed: ok"
done

# Where /dev/null cannot be opened (a mount namespace whose /dev is empty), a closed stream
# ends the start-up at once with a line saying so, on standard error where it is open.
if ! unshare -m true 2>/dev/null; then
  echo "no /dev/null: not tried, this user cannot make a mount namespace"
  exit 0
fi
status=0
unshare -m sh -c 'mount -t tmpfs none /dev && cd "$1" && exec "$2" <&-' - "$PICTURES" "$VORLENTA" \
  >"$work/out" 2>"$work/err" || status=$?
[[ $status -eq 1 ]] || fail "no /dev/null, stream 0 closed: exit status $status"
[[ ! -s $work/out ]] || fail "no /dev/null, stream 0 closed: standard output is '$(cat "$work/out")'"
printf 'vorlenta: cannot open /dev/null for a closed standard stream: No such file or directory\n' |
  cmp -s - "$work/err" || fail "no /dev/null, stream 0 closed: standard error is '$(cat "$work/err")'"
echo "no /dev/null: ok"
