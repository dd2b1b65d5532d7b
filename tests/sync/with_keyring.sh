#!/usr/bin/env bash
# Runs a command inside a private D-Bus session with an unlocked GNOME keyring in a fresh home
# folder, as a desktop session provides one.
set -euo pipefail
if [ -z "${ORBLY_IN_KEYRING_SESSION:-}" ]; then
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  HOME=$home XDG_DATA_HOME=$home/.local/share XDG_RUNTIME_DIR=$home ORBLY_IN_KEYRING_SESSION=1 \
    dbus-run-session -- "$0" "$@"
  exit
fi
# The daemon keeps none of this script's output open, so the caller sees the end of it; it
# ends with the session's bus.
printf 'test-keyring-password' | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1
exec "$@"
