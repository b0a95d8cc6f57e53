# Shared helpers of the end-to-end tests: each test gets its own Xvfb screen with a
# window manager (as a desktop has), runs the real program and drives it with xdotool.
set -euo pipefail

: "${VORLENTA:?path of the vorlenta program}"
: "${PICTURES:?directory holding the demo pictures}"
SCREEN_SIZE="${SCREEN_SIZE:-1600x900}"
work="$(mktemp -d)"
pids=()

cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  for f in "$work"/out "$work"/err; do [[ -f $f ]] && { echo "--- $f" >&2; cat "$f" >&2; }; done
  exit 1
}

# Starts Xvfb on a free display number, then openbox unless given "bare", and
# exports DISPLAY.
start_x() {
  wm="${1:-openbox}"
  # Tries display numbers from a random start until one server comes up; tests run
  # side by side, each with its own server.
  local n
  for n in $(shuf -i 100-999 -n 40); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
    # Without -noreset the server resets when its last client leaves (the probe below),
    # and refuses whoever connects during the reset.
    Xvfb ":$n" -screen 0 "${SCREEN_SIZE}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    pids+=("$xvfb_pid")
    # A loaded machine can take seconds to compile the server's keymap.
    # Two tests may pick one number at once: the server is ours only if its lock names it.
    for _ in $(seq 600); do
      kill -0 "$xvfb_pid" 2>/dev/null || continue 2
      [[ -S /tmp/.X11-unix/X$n && "$(tr -d ' ' <"/tmp/.X$n-lock" 2>/dev/null)" == "$xvfb_pid" ]] &&
        DISPLAY=":$n" xprop -root >/dev/null 2>&1 && break 2
      sleep 0.05
    done
    kill "$xvfb_pid" 2>/dev/null || true
  done
  DISPLAY=":$n" xprop -root >/dev/null 2>&1 || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
  export DISPLAY=":$n"
  openbox_pid=""
  [[ $wm == bare ]] && return 0
  openbox --config-file "$(dirname "${BASH_SOURCE[0]}")/openbox-rc.xml" >"$work/openbox.log" 2>&1 &
  openbox_pid=$!
  pids+=($!)
  for _ in $(seq 600); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.05
  done
  cat "$work/openbox.log" "$work/xvfb.log" >&2
  fail "openbox did not start on $DISPLAY"
}

# Ends the X server of start_x and its window manager.
stop_x() {
  kill "$openbox_pid" "$xvfb_pid" 2>/dev/null || true
  wait "$openbox_pid" "$xvfb_pid" 2>/dev/null || true
}

# Runs the demo in the given directory (the pictures by default); sets DEMO_PID.
start_demo() {
  local dir="${1:-$PICTURES}"
  (cd "$dir" && exec "$VORLENTA") >"$work/out" 2>"$work/err" &
  DEMO_PID=$!
  pids+=("$DEMO_PID")
}

# Waits for the demo's window to be mapped; sets WIN.
wait_window() {
  WIN="$(timeout 30 xdotool search --sync --onlyvisible --pid "$DEMO_PID" --name '^Vorlenta Raredu$' 2>/dev/null | head -n1)" ||
    fail "no window appeared"
  [[ -n $WIN ]] || fail "no window appeared"
  # Without a window manager nothing else gives the window the focus.
  if [[ $wm == bare ]]; then
    xdotool windowfocus --sync "$WIN" 2>/dev/null || fail "could not focus the window"
  fi
  # Keys sent while the window is still switching to full screen or the focus is still
  # moving can get lost; wait until it has settled, with or without a window manager.
  for _ in $(seq 200); do
    [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$WIN" ]] && [[ "$(geometry)" == "0,0 $SCREEN_SIZE" ]] && return 0
    sleep 0.05
  done
  fail "the window never got the focus and the whole screen: $(geometry)"
}

# "X,Y WIDTHxHEIGHT" of the demo's window.
geometry() {
  xwininfo -id "$WIN" 2>/dev/null | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
    /Width:/{w=$NF} /Height:/{h=$NF} END{print x "," y " " w "x" h}'
}

# Waits up to $1 seconds for the demo to end; sets STATUS.
wait_exit() {
  local limit="$1"
  for _ in $(seq $((limit * 20))); do
    kill -0 "$DEMO_PID" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$DEMO_PID" 2>/dev/null && fail "the demo is still running after ${limit}s"
  STATUS=0
  wait "$DEMO_PID" || STATUS=$?
}

alive() { kill -0 "$DEMO_PID" 2>/dev/null; }

# Largest channel value of a screenshot of the whole screen, 0 to 255.
screen_max() {
  import -window root "$work/shot.png"
  convert "$work/shot.png" -format '%[fx:int(255*maxima)]' info:
}

# Sends a key that may end the demo. xdotool then fails to send the release to the
# vanished window, which is no fault of the demo; the release goes to the server
# instead, or the key would stay held and auto-repeat into the next window.
send_final_key() {
  xdotool key --window "$WIN" "$1" >/dev/null 2>&1 || true
  xdotool keyup "$1" >/dev/null 2>&1 || true
}

# For a demo started with start_demo whose start-up must fail: no window while it runs,
# then status 1, "Creating window..." alone on standard output and the one error line.
# Usage: expect_start_failure LABEL ERROR-LINE
expect_start_failure() {
  local label="$1" line="$2"
  while alive; do
    if xdotool search --onlyvisible --pid "$DEMO_PID" --name '^Vorlenta Raredu$' >/dev/null 2>&1; then
      fail "$label: a window appeared"
    fi
    sleep 0.02
  done
  wait_exit 1
  [[ $STATUS -eq 1 ]] || fail "$label: exit status $STATUS"
  printf 'Creating window...\n' | cmp -s - "$work/out" || fail "$label: standard output differs"
  printf '%s\n' "$line" | cmp -s - "$work/err" || fail "$label: standard error is '$(cat "$work/err")'"
}
