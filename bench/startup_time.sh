#!/usr/bin/env bash
# Times Orbly's start: from launch until its main window with a book is on the screen.
# Runs under a private virtual display when none is given.
# Usage: startup_time.sh [runs] [BOOK.adr | COUNT]   (default: 10 runs, the sample book; a COUNT
# makes a book of that many contacts with make_large_book)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${ORBLY_BUILD_DIR:-$root/build}/bin
runs=${1:-10}
book=${2:-"$bin/Sample Address Book.adr"}

work=$(mktemp -d)
if [[ $book =~ ^[0-9]+$ ]]; then
    "$bin/make_large_book" "$book" "$work/book-$book.adr"
    book="$work/book-$book.adr"
fi
title="Orbly 1.2 $(basename "$book")"
xvfb_pid=""
cleanup() {
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
if [[ -z "${DISPLAY:-}" ]]; then
    display=":$((90 + RANDOM % 100))"
    Xvfb "$display" -screen 0 1280x900x24 -noreset >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=$display
    sleep 1
fi

# A user who has started Orbly before: no first-run steps.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export ORBLY_CONFIG_DIR="$work/config/"
mkdir -p "$ORBLY_CONFIG_DIR" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
printf '[AppSettings]\nFirstExec=0\n' >"$ORBLY_CONFIG_DIR/Orbly.conf"

times=()
for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    "$bin/orbly" "$book" >/dev/null 2>&1 &
    pid=$!
    until xwininfo -name "$title" 2>/dev/null | grep -q IsViewable; do
        sleep 0.002
    done
    end=$(date +%s%N)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    rm -f "$ORBLY_CONFIG_DIR/Orbly Class"
    times+=($(((end - start) / 1000000)))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "start-up to shown main window, $runs runs (ms): ${times[*]}"
echo "min ${sorted[0]}  median ${sorted[$((runs / 2))]}  max ${sorted[$((runs - 1))]}"
