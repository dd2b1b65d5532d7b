#!/usr/bin/env bash
# Makes the shipped letter templates: LibreOffice turns each page here into an RTF file in the
# folder above. Every built-in tag is typed as one unbroken run, so the letter writer finds it.
#   bash resources/Tmplates/source/make_templates.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
for page in "$here"/*.html; do
    soffice "-env:UserInstallation=file://$profile" --headless \
        --convert-to 'rtf:Rich Text Format' --outdir "$here/.." "$page" >/dev/null
done
