#!/usr/bin/env bash
# Installs what the demo needs, builds it, and runs it in the directory of its pictures.
# Standard output is the demo's own: the set-up and the build report on standard error.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/setup.sh" --demo "$root/build" >&2
cd "$root/build/pictures"
exec ../bin/vorlenta "$@"
