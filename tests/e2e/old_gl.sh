#!/usr/bin/env bash
# A context below OpenGL 2.1 (Mesa told to offer less) ends the demo before its first
# painting: both progress lines, one line on standard error saying what is needed and
# what the context offers, status 1.
source "$(dirname "$0")/lib.sh"
start_x
for version in 1.4 2.0; do
  (cd "$PICTURES" && MESA_GL_VERSION_OVERRIDE=$version exec "$VORLENTA") >"$work/out" 2>"$work/err" &
  DEMO_PID=$!
  pids+=("$DEMO_PID")
  wait_exit 60
  [[ $STATUS -eq 1 ]] || fail "GL $version: exit status $STATUS"
  printf 'Creating window...\nEntering mainloop...\n' | cmp -s - "$work/out" || fail "GL $version: standard output differs"
  [[ $(wc -l <"$work/err") -eq 1 ]] || fail "GL $version: not one line on standard error"
  grep -Eqx "vorlenta: OpenGL 2\.1 with GLSL 1\.20 is needed; this context offers OpenGL ${version//./\\.}( .*)?" "$work/err" ||
    fail "GL $version: standard error is '$(cat "$work/err")'"
done
