#!/usr/bin/env bash
# The architecture notes show the layers as the build states them: the block between
# "<!-- layers -->" and "<!-- /layers -->" is the file CMake writes from the libraries and what
# each links (build/layers.txt), inside a code fence. On a difference it prints both.
# Usage: check_layers_picture.sh NOTES.md LAYERS.txt
set -euo pipefail
notes=${1:?notes}
layers=${2:?layers file}
shown=$(sed -n '/^<!-- layers -->$/,/^<!-- \/layers -->$/p' "$notes" | sed '1,2d;$d' | sed '$d')
if [[ "$shown" != "$(cat "$layers")" ]]; then
  echo "$notes does not show the layers the build states. Put this between its layers marks:"
  cat "$layers"
  echo "--- it shows:"
  echo "$shown"
  exit 1
fi
echo "the notes show the layers as the build states them"
