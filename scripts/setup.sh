#!/usr/bin/env bash
# Installs what is missing (Debian 12), then configures and builds. Quick when everything
# is already there: it installs only missing packages and rebuilds only what changed.
# Usage: scripts/setup.sh [--demo] [build-dir] [extra cmake args...]
# With --demo, only what building and running the demo needs, and only the demo and its
# pictures are built; without it, also everything the tests, benchmarks and fuzzer need.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
demo=false
if [[ ${1:-} == --demo ]]; then
  demo=true
  shift
fi
build="${1:-$root/build}"
shift || true

packages=(
  cmake g++ make pkg-config
  libepoxy-dev libegl-dev libgl-dev libgl1-mesa-dri freeglut3-dev
  libpango1.0-dev libcairo2-dev libstb-dev fonts-dejavu-core
)
$demo || packages+=(
  libegl-mesa0 libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
  xvfb xauth xdotool x11-utils openbox imagemagick libx11-dev libxfixes-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=()
  if [[ $(id -u) -ne 0 ]]; then
    # Debian installed with a root password has no sudo.
    if ! command -v sudo >/dev/null; then
      echo "Missing packages: ${missing[*]}; without sudo, install them as root with:" \
        "apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cache="$build/CMakeCache.txt"
# The value of an entry of the build directory's cache, empty where there is none.
cached() { sed -n "s/^$1:[A-Z]*=//p" "$cache"; }

# Whether the build directory plainly holds a build of this project and nothing else: a
# cache of this project's, and only what CMake and this build write at its top (binary
# directories named after source directories, and bin, pictures, seeds).
plain_build() {
  [[ $(cached CMAKE_PROJECT_NAME) == vorlenta ]] || return 1
  local entry name
  for entry in "$build"/* "$build"/.[!.]*; do
    [[ -e $entry || -L $entry ]] || continue
    name="${entry##*/}"
    case $name in
      CMakeCache.txt | CMakeFiles | cmake_install.cmake | Makefile | build.ninja | .ninja_deps | .ninja_log | \
        CTestTestfile.cmake | DartConfiguration.tcl | Testing | compile_commands.json | .cmake | bin | pictures | seeds) ;;
      *) [[ -d $entry && -d $root/$name ]] || return 1 ;;
    esac
  done
}

# A build directory copied or moved with its checkout would build the sources it was
# configured for, or fail on them: it starts afresh for this checkout.
if [[ -f $cache ]]; then
  home="$(cached CMAKE_HOME_DIRECTORY)"
  made_in="$(cached CMAKE_CACHEFILE_DIR)"
  if ! [[ $home -ef $root && $made_in -ef $build ]]; then
    if ! plain_build; then
      echo "$build was configured for $home in $made_in, and holds more than a build of this project:" \
        "remove it or choose another build directory" >&2
      exit 1
    fi
    echo "Starting $build afresh: it was configured for $home in $made_in" >&2
    find "$build/" -mindepth 1 -delete
  fi
fi

if $demo; then
  # A build directory keeps its choice of tests; a new one gets none, as their packages
  # may be missing.
  testing=OFF
  [[ ! -f $cache ]] || testing="$(cached BUILD_TESTING)"
  targets=(--target vorlenta pictures)
else
  testing=ON
  targets=()
fi
# Configuring every time mends a build system that a failed or interrupted configure left
# unfinished; where it is complete, it takes a fraction of a second.
cmake -S "$root" -B "$build" -DBUILD_TESTING="${testing:-OFF}" "$@" >/dev/null
cmake --build "$build" -j"$(nproc)" "${targets[@]}"
