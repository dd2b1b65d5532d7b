#!/usr/bin/env bash
# The desktop's files for Orbly are what the desktop tools accept: the menu entry, the AppStream
# description, and the book's file type, whose pattern and signature the MIME database takes in.
# Usage: check_desktop_files.sh DESKTOP_FOLDER SAMPLE_BOOK
set -euo pipefail
dir=$1
book=$2
desktop-file-validate "$dir/org.orbly.Orbly.desktop"
appstreamcli validate --no-net "$dir/org.orbly.Orbly.metainfo.xml"

mime=$(mktemp -d)
trap 'rm -rf "$mime"' EXIT
mkdir -p "$mime/packages"
cp "$dir/org.orbly.Orbly.mime.xml" "$mime/packages/"
update-mime-database "$mime" 2>/dev/null
grep -q '^[0-9]*:application/x-orbly-addressbook:\*\.adr$' "$mime/globs2"
# The signature the database matches is the one every book begins with.
signature=$(printf '\037ORBLY_SOFTWARE_BRENWICK_Ver_0.1')
[ "$(head -c 32 "$book")" = "$signature" ]
grep -qaF "$signature" "$mime/magic"
grep -q "^MimeType=application/x-orbly-addressbook;$" "$dir/org.orbly.Orbly.desktop"
echo "desktop files are valid"
