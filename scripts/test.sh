#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
cd "${ORBLY_BUILD_DIR:-$root/build}"
# The window tests need a display: without one (CI, a terminal) they get a virtual one. It must
# not reset when a test program disconnects, or the next one may find no display.
if [ -n "${DISPLAY:-}" ]; then
  ctest --output-on-failure -j "$(nproc)"
else
  xvfb-run -a -s '-screen 0 1600x1200x24 -noreset' ctest --output-on-failure -j "$(nproc)"
fi
# The Debian package: built, checked, installed, used and removed.
"$root/scripts/package-check.sh" "${ORBLY_BUILD_DIR:-$root/build}"
# The readers under the fuzzer for a short while, from their committed corpora.
"$root/scripts/fuzz-smoke.sh" "${ORBLY_FUZZ_SECONDS:-20}"
