#!/usr/bin/env bash
# Runs a test program on an X server of its own, managed by a real window manager (openbox):
# key presses reach no other program's windows, and placement and stacking are what a
# desktop does to them. Usage: with_window_manager.sh PROGRAM [ARGS...]
set -euo pipefail
if [ -z "${ORBLY_WM_DISPLAY_READY:-}" ]; then
  exec env ORBLY_WM_DISPLAY_READY=1 xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" "$0" "$@"
fi
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
# The window manager is running once it has announced itself on the root window.
for _ in $(seq 100); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    break
  fi
  sleep 0.05
done
"$@"
