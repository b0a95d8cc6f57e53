#!/usr/bin/env bash
# Renders the README's gallery with vorlenta-frame: one frame from each part of the
# timeline, shown over black as the window shows them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" "$root/build"
out="$root/docs/gallery"
mkdir -p "$out"
# Each picture is made whole beside the gallery and only then moved over the committed
# one, so a run that fails half-way leaves the gallery as it was.
scratch="$(mktemp -d "$root/docs/.gallery.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
cd "$root/build/pictures"
for shot in 9000:opening 30000:programme 44000:greeting 52000:credits 62000:closing 71000:nicknames; do
  time="${shot%%:*}"
  name="${shot#*:}"
  ../bin/vorlenta-frame "$time" "$scratch/$name.png" 640x360
  convert "$scratch/$name.png" -background black -flatten "$scratch/$name.flat.png"
  mv "$scratch/$name.flat.png" "$out/$name.png"
done
