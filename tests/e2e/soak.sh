#!/usr/bin/env bash
# A minute of random keys (all but ESC), arrows, function keys and mouse clicks: the demo
# stays alive, draws new frames while its timeline moves, keeps its resident memory under
# SOAK_RSS_LIMIT_MB, and ESC still ends it with status 0.
source "$(dirname "$0")/lib.sh"
: "${SOAK_RSS_LIMIT_MB:?resident memory bound in MiB}"
seconds="${SOAK_SECONDS:-60}"
seed="${SOAK_SEED:-$RANDOM}"
RANDOM=$seed
echo "soak: ${seconds}s of input, seed $seed, bound ${SOAK_RSS_LIMIT_MB} MiB"

keys=(a q z Z 1 0 space Return Tab BackSpace Delete Insert Home End Prior Next
  Left Right Up Down F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12
  shift+a ctrl+c ctrl+z ctrl+q shift+Left ctrl+F4 shift+F10 minus plus comma period slash
  Shift_L Control_L Super_L Menu Pause Print Scroll_Lock Num_Lock KP_Enter KP_5)

rss_kb() { awk '/^VmRSS:/{print $2}' "/proc/$DEMO_PID/status"; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$DEMO_PID/stat"; }

start_x
start_demo
started=$SECONDS
wait_window
alive || fail "the demo ended before the input began"

# The timeline moves visibly (picture wall, then blinking nicknames) for about 16 s after
# start: screenshots a second apart must differ there.
shots=0
previous=""
while ((SECONDS - started < 14 && shots < 5)); do
  import -window root "$work/shot$shots.png"
  if [[ -n $previous ]]; then
    diff="$(compare -metric AE "$previous" "$work/shot$shots.png" null: 2>&1 || true)"
    [[ ${diff%% *} != 0 ]] || fail "two screenshots a second apart are the same (at $((SECONDS - started)) s)"
  fi
  previous="$work/shot$shots.png"
  shots=$((shots + 1))
  sleep 1
done
((shots >= 3)) || fail "the window came too late to watch the timeline move ($((SECONDS - started)) s)"

peak=0
first=""
end=$((SECONDS + seconds))
while ((SECONDS < end)); do
  batch=()
  for _ in $(seq 10); do batch+=("${keys[RANDOM % ${#keys[@]}]}"); done
  xdotool key --window "$WIN" --delay 15 "${batch[@]}" 2>/dev/null || fail "could not send ${batch[*]}"
  for _ in 1 2; do
    xdotool mousemove --window "$WIN" $((RANDOM % 1600)) $((RANDOM % 900)) \
      click --window "$WIN" $((RANDOM % 5 + 1)) 2>/dev/null || fail "could not click"
  done
  alive || fail "the demo ended during the input (seed $seed)"
  rss="$(rss_kb)"
  [[ -n $first ]] || first=$rss
  ((rss > peak)) && peak=$rss
  ((rss <= SOAK_RSS_LIMIT_MB * 1024)) || fail "resident memory ${rss} kB over the bound (seed $seed)"
  sleep 0.2
done

# Still drawing: a redrawing demo keeps its processor busy.
ticks="$(cpu_ticks)"
sleep 2
(($(cpu_ticks) - ticks > 50)) || fail "the demo no longer draws: $(($(cpu_ticks) - ticks)) ticks in 2 s"
echo "soak: VmRSS first ${first} kB, peak ${peak} kB, last $(rss_kb) kB"

send_final_key Escape
wait_exit 20
[[ $STATUS -eq 0 ]] || fail "exit status $STATUS"
printf 'Creating window...\nEntering mainloop...\nESC pressed, exiting...\n' | cmp -s - "$work/out" ||
  fail "standard output differs"
[[ ! -s $work/err ]] || fail "standard error is not empty"
