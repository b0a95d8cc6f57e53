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
  [[ $(id -u) -eq 0 ]] || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if $demo; then
  # A build directory that the tests configured keeps its tests; a new one gets none, as
  # their packages may be missing.
  [[ -f $build/CMakeCache.txt ]] || cmake -S "$root" -B "$build" -DBUILD_TESTING=OFF "$@" >/dev/null
  cmake --build "$build" -j"$(nproc)" --target vorlenta pictures
else
  cmake -S "$root" -B "$build" -DBUILD_TESTING=ON "$@" >/dev/null
  cmake --build "$build" -j"$(nproc)"
fi
