#!/usr/bin/env bash
# Checks that every source file includes only headers of the layers it may use, and that
# nothing below the windows includes a wxWidgets GUI header.
#   app, views, wizard, ui  ->  exchange, print, assist, banner  ->  core  ->  platform
# sync uses exchange (the vCard reader and writer).
# A feature's wing is a folder whose top level uses no wx and whose ui/ subfolder holds its
# windows (dialer/ and dialer/ui/): the windows may use the wing, never the other way.
# cli uses everything below the windows; setup uses platform (and ui for its window).
# Usage: check_layers.sh SOURCE_ROOT   (the folder holding core/, app/, ...)
set -euo pipefail
root=${1:?source root}

allowed() {
  case "$1" in
    platform) echo "platform" ;;
    core) echo "core platform" ;;
    exchange | print | assist | banner | dialer | options) echo "$1 core platform" ;;
    dialer/ui | banner/ui | assist/ui) echo "$1 ${1%/ui} ui core platform" ;;
    print/ui) echo "print/ui print ui exchange core platform" ;;
    exchange/ui) echo "exchange/ui exchange ui core platform" ;;
    sync/ui) echo "sync/ui sync exchange ui core platform" ;;
    sync) echo "sync exchange core platform" ;;
    cli) echo "cli sync exchange print assist banner core platform" ;;
    ui) echo "ui sync exchange print assist banner core platform" ;;
    views) echo "views assist/ui exchange/ui print/ui sync/ui banner/ui dialer/ui dialer ui sync exchange print assist banner core platform" ;;
    options/ui) echo "options/ui options assist/ui exchange/ui print/ui sync/ui banner/ui views dialer/ui dialer ui sync exchange print assist banner core platform" ;;
    app) echo "app assist/ui exchange/ui print/ui sync/ui banner/ui options/ui options views dialer/ui dialer ui sync exchange print assist banner core platform" ;;
    setup) echo "setup ui platform" ;;
    *) echo "" ;;
  esac
}
# wx's non-GUI base library, which platform may use (configuration files, standard paths).
wx_base='wx/(app|init|fileconf|config|confbase|stdpaths|string|filename|utils|log)\.h'

status=0
while IFS= read -r -d '' file; do
  rel=${file#"$root"/}
  layer=${rel%%/*}
  if [[ $rel == */ui/* ]]; then layer=$layer/ui; fi
  may=$(allowed "$layer")
  while IFS= read -r line; do
    number=${line%%:*}
    text=${line#*:}
    if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([a-z]+)(/ui)?/ ]]; then
      used=${BASH_REMATCH[1]}${BASH_REMATCH[2]}
      if [[ " $may " != *" $used "* ]]; then
        echo "$rel:$number: $layer may not include $used: $text"
        status=1
      fi
    elif [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<(wx/[^>]*)\> ]]; then
      header=${BASH_REMATCH[1]}
      case "$layer" in
        core | exchange | print | assist | banner | dialer | options | sync | cli)
          echo "$rel:$number: $layer uses no wxWidgets: $text"
          status=1 ;;
        platform)
          if ! [[ $header =~ ^$wx_base$ ]]; then
            echo "$rel:$number: platform may use only wx's base library: $text"
            status=1
          fi ;;
      esac
    fi
  done < <(grep -n '#[[:space:]]*include' "$file" || true)
done < <(find "$root" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
exit $status
