#!/usr/bin/env bash
# Without a display the program ends with status 1 and one line on standard error.
source "$(dirname "$0")/lib.sh"
for display in unset ":987"; do
  status=0
  if [[ $display == unset ]]; then
    (cd "$PICTURES" && env -u DISPLAY "$VORLENTA") >"$work/out" 2>"$work/err" || status=$?
  else
    (cd "$PICTURES" && DISPLAY="$display" "$VORLENTA") >"$work/out" 2>"$work/err" || status=$?
  fi
  [[ $status -eq 1 ]] || fail "DISPLAY $display: exit status $status"
  [[ $(wc -l <"$work/err") -eq 1 ]] || fail "DISPLAY $display: not one line on standard error"
  grep -qx "vorlenta: failed to open display '.*'" "$work/err" || fail "DISPLAY $display: $(cat "$work/err")"
done
