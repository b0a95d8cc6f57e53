#!/usr/bin/env bash
# Installs what is missing, builds, and runs the demo in the directory of its pictures.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/setup.sh" "$root/build"
cd "$root/build/pictures"
exec ../bin/vorlenta "$@"
