#!/usr/bin/env bash
# Installs what is missing, builds, and starts Orbly. With no book named, Orbly opens the last
# book, or the sample address book on its first run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" >&2
bin=${ORBLY_BUILD_DIR:-$root/build}/bin
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "run.sh: no display to show Orbly on (DISPLAY is not set)." >&2
    echo "        Start it from a desktop session, or see it in a virtual one:" >&2
    echo "        xvfb-run -a bash scripts/run.sh" >&2
    exit 1
fi
exec "$bin/orbly" "$@"
