#!/usr/bin/env bash
# Installs what the build and the tests need (Debian 12), then configures and builds.
# Quick when everything is already there: it installs only missing packages and
# rebuilds only what changed. Usage: scripts/setup.sh [build-dir] [extra cmake args...]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
shift || true

packages=(
  cmake g++ make pkg-config
  libepoxy-dev libegl-dev libgl-dev libegl-mesa0 libgl1-mesa-dri freeglut3-dev
  libpango1.0-dev libcairo2-dev libstb-dev fonts-dejavu-core
  libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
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

cmake -S "$root" -B "$build" "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
