#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; the tests that need a display
# start their own Xvfb servers. Then the same suite again on a build with AddressSanitizer
# and UndefinedBehaviorSanitizer (build-asan), and the picture fuzzer's repeatable run
# (build-fuzz, clang).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/setup.sh" "$root/build"
ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)"

# The build runs sanitized programs too (the picture generator), so the settings hold for it.
(
  source "$root/tests/sanitizers/env.sh"
  "$root/scripts/setup.sh" "$root/build-asan" -DVORLENTA_SANITIZE=ON
  ctest --test-dir "$root/build-asan" --output-on-failure -j"$(nproc)"
)

"$root/fuzz/run.sh" "$root/build-fuzz"
