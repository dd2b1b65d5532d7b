#!/usr/bin/env bash
# The layers are stated by the libraries and what each links (CMake): a library reaches only the
# header folders of what it links (build/layers/), so an upward include does not compile. This
# check keeps the two rules the build cannot see, because what they keep apart shares a folder:
#  - wxWidgets' GUI headers only in the windows' folders: a wing's ui/ folder, widgets/, views/
#    and app/; platform may use wx's base library (configuration files, standard paths).
#  - a wing's top level (dialer/, sync/, ...) never includes a ui/ header, its own or another's:
#    the windows use the wing, never the other way.
# Usage: check_layers.sh SOURCE_ROOT   (the folder holding core/, app/, ...)
set -euo pipefail
root=${1:?source root}

wx_base='wx/(app|init|fileconf|config|confbase|stdpaths|string|filename|utils|log)\.h'

status=0
while IFS= read -r -d '' file; do
  rel=${file#"$root"/}
  layer=${rel%%/*}
  windows=no
  if [[ $rel == */ui/* ]]; then
    layer=$layer/ui
    windows=yes
  fi
  case "$layer" in
    widgets | views | app) windows=yes ;;
  esac
  while IFS= read -r line; do
    number=${line%%:*}
    text=${line#*:}
    if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([a-z]+/ui)/ ]]; then
      if [[ $windows == no ]]; then
        echo "$rel:$number: $layer may not include ${BASH_REMATCH[1]}: $text"
        status=1
      fi
    elif [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<(wx/[^>]*)\> ]]; then
      header=${BASH_REMATCH[1]}
      if [[ $windows == no ]]; then
        if [[ $layer != platform ]]; then
          echo "$rel:$number: $layer uses no wxWidgets: $text"
          status=1
        elif ! [[ $header =~ ^$wx_base$ ]]; then
          echo "$rel:$number: platform may use only wx's base library: $text"
          status=1
        fi
      fi
    fi
  done < <(grep -n '#[[:space:]]*include' "$file" || true)
done < <(find "$root" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
exit $status
