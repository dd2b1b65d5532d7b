#!/usr/bin/env bash
# Installs what is missing, builds, and shows an address book (the sample book when none is
# given) the way Orbly reads it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" >&2
bin=${ORBLY_BUILD_DIR:-$root/build}/bin
book=${1:-"$bin/Sample Address Book.adr"}
exec "$bin/orbly-cli" dump "$book"
