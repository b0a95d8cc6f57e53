#!/usr/bin/env bash
# The README's run command, on copies of the checkout in the test's own directory, so that
# it builds nothing but theirs: the demo runs without a window manager and standard output
# holds its three lines alone. Its set-up recovers a build directory left without a build
# system, starts afresh one that came with a moved or copied checkout, refuses to clear one
# that holds more than a build, and without sudo names what to install as root.
source "$(dirname "$0")/lib.sh"
: "${ROOT:?source directory of the project}"

# Nothing is installed: every package is there already, and whoever asks for one fails.
stubs="$work/stubs"
mkdir "$stubs"
for tool in apt-get sudo; do
  printf '#!/bin/sh\necho "%s $*" >>"%s"\necho "%s called" >&2\nexit 1\n' "$tool" "$work/installs" "$tool" >"$stubs/$tool"
  chmod +x "$stubs/$tool"
done
export PATH="$stubs:$PATH"

# A copy of the checkout without its build directories (those holding a CMake cache).
checkout() {
  mkdir "$1"
  local entry
  for entry in "$ROOT"/* "$ROOT"/.[!.]*; do
    [[ ${entry##*/} == .git || -f $entry/CMakeCache.txt ]] || cp -a "$entry" "$1/"
  done
}

# Runs a checkout's run.sh, waits for the window (the set-up may build first), ends the
# demo with ESC, and checks that it ended well and said its three lines.
run_demo() {
  local dir="$1" label="$2"
  (exec "$dir/run.sh") >"$work/out" 2>"$work/err" &
  # run.sh ends by exec'ing the demo, which keeps its process.
  DEMO_PID=$!
  pids+=("$DEMO_PID")
  for _ in $(seq 1200); do
    xdotool search --onlyvisible --pid "$DEMO_PID" --name '^Vorlenta Raredu$' >/dev/null 2>&1 && break
    alive || break
    sleep 0.5
  done
  alive || { wait_exit 1; fail "$label: ended with status $STATUS before its window"; }
  wait_window
  send_final_key Escape
  wait_exit 20
  [[ $STATUS -eq 0 ]] || fail "$label: exit status $STATUS"
  printf '%s\nEntering mainloop...\nESC pressed, exiting...\n' "${3:-Creating window...}" | cmp -s - "$work/out" ||
    fail "$label: standard output is not the demo's own"
}

cache_entry() { sed -n "s/^$2:[A-Z]*=//p" "$1/build/CMakeCache.txt"; }
afresh_lines() { grep -c 'afresh' "$work/err" || true; }

start_x bare

# A moved checkout: its build directory, configured where it was, starts afresh, without tests.
checkout "$work/a"
cmake -S "$work/a" -B "$work/a/build" -DBUILD_TESTING=OFF >/dev/null
mv "$work/a" "$work/b"
run_demo "$work/b" moved
[[ $(afresh_lines) -eq 1 ]] && grep -Fqx "Starting $work/b/build afresh: it was configured for $work/a in $work/a/build" "$work/err" ||
  fail "moved: not one line on starting afresh"
[[ $(cache_entry "$work/b" CMAKE_HOME_DIRECTORY) == "$work/b" ]] || fail "moved: the cache names another source directory"
[[ $(cache_entry "$work/b" BUILD_TESTING) == OFF ]] || fail "moved: a new build directory has tests"

# A configure that failed or was interrupted leaves a cache and no build system; the
# directory keeps its choice of tests.
cmake -S "$work/b" -B "$work/b/build" -DBUILD_TESTING=ON >/dev/null
rm "$work/b/build/Makefile"
run_demo "$work/b" "no build system"
[[ $(afresh_lines) -eq 0 ]] || fail "no build system: started afresh"
[[ $(cache_entry "$work/b" BUILD_TESTING) == ON ]] || fail "no build system: the tests were dropped"

# A copy with its build directory builds its own sources.
cp -a "$work/b" "$work/c"
sed -i 's/"Creating window\.\.\."/"Creating the copy'\''s window..."/' "$work/c/core/program.cpp"
run_demo "$work/c" copied "Creating the copy's window..."
[[ $(afresh_lines) -eq 1 ]] && grep -Fqx "Starting $work/c/build afresh: it was configured for $work/b in $work/b/build" "$work/err" ||
  fail "copied: not one line on starting afresh"
run_demo "$work/b" "original of the copy"

# Build directories that are not plainly this project's build stay as they are: another
# checkout's and a copy made within this one, each holding a file no build makes, and a
# build of another project.
cmake -S "$work/c" -B "$work/theirs" -DBUILD_TESTING=OFF >/dev/null
cp -a "$work/c/build" "$work/c/build-copy"
cp -a "$work/c/build" "$work/foreign"
sed -i 's/^CMAKE_PROJECT_NAME:STATIC=.*/CMAKE_PROJECT_NAME:STATIC=other/' "$work/foreign/CMakeCache.txt"
echo notes >"$work/theirs/notes.txt"
echo notes >"$work/c/build-copy/notes.txt"
for case in "b theirs c theirs" "c c/build-copy c c/build" "c foreign c c/build"; do
  read -r from dir home made_in <<<"$case"
  status=0
  "$work/$from/scripts/setup.sh" --demo "$work/$dir" >"$work/out" 2>"$work/err" || status=$?
  [[ $status -eq 1 ]] || fail "$dir: exit status $status"
  printf '%s was configured for %s in %s, and holds more than a build of this project: %s\n' "$work/$dir" "$work/$home" \
    "$work/$made_in" "remove it or choose another build directory" | cmp -s - "$work/err" || fail "$dir: standard error differs"
  [[ -f $work/$dir/CMakeCache.txt && -d $work/$dir/CMakeFiles ]] || fail "$dir: files were deleted"
done

# A plain user without sudo, a package missing: one line before anything is built.
checkout "$work/plain"
nosudo="$work/nosudo"
mkdir "$nosudo"
IFS=: read -ra path_dirs <<<"$PATH"
for d in "${path_dirs[@]}"; do cp -sn "$d"/* "$nosudo/" 2>/dev/null || true; done
rm -f "$nosudo/sudo" "$nosudo/dpkg-query"
printf '#!/bin/sh\n[ "$3" = libstb-dev ] && exit 1\necho "install ok installed"\n' >"$nosudo/dpkg-query"
chmod +x "$nosudo/dpkg-query"
chmod a+rx "$work"
as_plain_user=()
[[ $(id -u) -ne 0 ]] || as_plain_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
status=0
PATH="$nosudo" "${as_plain_user[@]}" "$work/plain/run.sh" >"$work/out" 2>"$work/err" || status=$?
[[ $status -eq 1 ]] || fail "without sudo: exit status $status"
printf 'Missing packages: libstb-dev; without sudo, install them as root with: %s\n' \
  "apt-get update && apt-get install --no-install-recommends libstb-dev" | cmp -s - "$work/err" ||
  fail "without sudo: standard error differs"
[[ ! -s $work/out && ! -e $work/plain/build ]] || fail "without sudo: it went on past the missing package"

[[ ! -e $work/installs ]] || fail "the set-up tried to install: $(cat "$work/installs")"
