#!/usr/bin/env bash
# With standard output or error on a pipe whose reader has left (`vorlenta | head -c1`),
# the demo runs on as with a closed stream: a line that cannot be written is dropped, ESC
# still ends with 0, a failed start-up with 1. vorlenta-frame writing its picture into
# such a pipe reports the failed write with status 1.
source "$(dirname "$0")/lib.sh"
: "${VORLENTA_FRAME:?path of vorlenta-frame}"
start_x

# Opens descriptor 4 as the write end of a pipe that nobody reads: a FIFO opened for
# reading and writing, then for writing, then the reading end closed.
broken_pipe() {
  rm -f "$work/fifo"
  mkfifo "$work/fifo"
  exec 3<>"$work/fifo" 4>"$work/fifo" 3<&-
  rm "$work/fifo"
}

# Starts the demo in $2 with stream $1 (1 or 2) on the broken pipe, the other on a file.
start_piped() {
  local dir="$2"
  broken_pipe
  : >"$work/out"
  : >"$work/err"
  case $1 in
    1) (cd "$dir" && exec "$VORLENTA" >&4 4>&- 2>"$work/err") & ;;
    2) (cd "$dir" && exec "$VORLENTA" >"$work/out" 2>&4 4>&-) & ;;
  esac
  DEMO_PID=$!
  pids+=("$DEMO_PID")
  exec 4>&-
}

missing="$work/missing"
cp -r "$PICTURES" "$missing"
rm "$missing/tex_b4_tamlinparty.png"

for stream in 1 2; do
  start_piped "$stream" "$PICTURES"
  wait_window
  send_final_key Escape
  wait_exit 10
  [[ $STATUS -eq 0 ]] || fail "stream $stream on a broken pipe: exit status $STATUS"
  if [[ $stream == 2 ]]; then
    printf 'Creating window...\nEntering mainloop...\nESC pressed, exiting...\n' | cmp -s - "$work/out" ||
      fail "stream $stream on a broken pipe: standard output differs"
  fi
  [[ $stream == 2 || ! -s $work/err ]] || fail "stream $stream on a broken pipe: standard error is '$(cat "$work/err")'"

  start_piped "$stream" "$missing"
  wait_exit 20
  [[ $STATUS -eq 1 ]] || fail "stream $stream on a broken pipe, a picture missing: exit status $STATUS"
  if [[ $stream == 1 ]]; then
    printf 'vorlenta: user error (IO error: does not exist)\n' | cmp -s - "$work/err" ||
      fail "stream $stream on a broken pipe, a picture missing: standard error is '$(cat "$work/err")'"
  fi
  echo "stream $stream on a broken pipe: ok"
done

# A reader that takes one byte and leaves: the frame, larger than the pipe holds, is
# still being written when it has gone. (The tool opens /dev/stdout anew, which on a FIFO
# without a reader would wait, so this one is a plain pipe.)
set +e
(cd "$PICTURES" && exec "$VORLENTA_FRAME" 44000 /dev/stdout) 2>"$work/err" | head -c1 >/dev/null
status=${PIPESTATUS[0]}
set -e
[[ $status -eq 1 ]] || fail "vorlenta-frame into a pipe left early: exit status $status"
printf 'vorlenta-frame: cannot write /dev/stdout: Broken pipe\n' | cmp -s - "$work/err" ||
  fail "vorlenta-frame into a pipe left early says '$(cat "$work/err")'"
echo "vorlenta-frame into a pipe left early: ok"
