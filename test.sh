#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; the tests that need a display
# start their own Xvfb servers.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/setup.sh" "$root/build"
ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)"
