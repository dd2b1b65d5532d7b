#!/usr/bin/env bash
# Draws resources/splash.jpg, the picture shown while Orbly starts (needs ImageMagick and the
# DejaVu fonts). Run it again after changing the design below.
set -euo pipefail
out=${1:-"$(dirname "$0")/../resources/splash.jpg"}
convert -size 420x240 gradient:'#1d4e89'-'#0b2545' \
  -fill '#ffffff22' -draw 'circle 340,60 420,60' -draw 'circle 360,200 400,200' \
  -fill white -font DejaVu-Sans-Bold -pointsize 56 -annotate +36+120 'Orbly' \
  -fill '#cfe3ff' -font DejaVu-Sans -pointsize 17 -annotate +40+152 'Your address book' \
  -fill '#9fbfe6' -pointsize 12 -annotate +40+214 'Version 1.2  -  starting...' \
  -quality 90 "$out"
