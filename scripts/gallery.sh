#!/usr/bin/env bash
# Renders the README's gallery with vorlenta-frame: one frame from each part of the
# timeline, shown over black as the window shows them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" "$root/build"
out="$root/docs/gallery"
mkdir -p "$out"
cd "$root/build/pictures"
for shot in 9000:opening 30000:programme 44000:greeting 52000:credits 62000:closing 71000:nicknames; do
  time="${shot%%:*}"
  name="${shot#*:}"
  ../bin/vorlenta-frame "$time" "$out/$name.png" 640x360
  convert "$out/$name.png" -background black -flatten "$out/$name.png"
done
