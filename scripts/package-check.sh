#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian, installs it on this machine, uses the
# installed programs as a user would (a fresh home: the window opens its copy of the sample book
# and writes a letter, which LibreOffice opens; orbly-cli runs from PATH), and removes it,
# leaving nothing in /usr but what other packages own.
# Usage: package-check.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?build directory}" && pwd)
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)

cd "$build"
rm -f orbly_*.deb
cpack -G DEB > cpack.log || { cat cpack.log; exit 1; }
deb=$(ls "$build"/orbly_*.deb)
echo "package: $deb"
if ! report=$(lintian --fail-on error "$deb" 2>&1); then
  echo "$report"
  exit 1
fi
echo "$report" | grep -v "root privileges" || true

before=$(mktemp)
after=$(mktemp)
find /usr -xdev | sort > "$before"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get install -y -q "$deb" > apt-install.log || { cat apt-install.log; exit 1; }
cleanup() {
  "${sudo[@]}" apt-get purge -y -q orbly > /dev/null 2>&1 || true
}
trap cleanup EXIT

# The installed programs, from PATH, in a home of their own.
home=$(mktemp -d)
run_as_user() {
  env -i HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 "$@"
}
[ "$(command -v orbly-cli)" = /usr/bin/orbly-cli ]
run_as_user orbly-cli tree "/usr/share/orbly/Sample Address Book.adr" | grep -q "Dr. Anna Berg"
run_as_user orbly-cli new "$home/empty.adr"
run_as_user orbly-cli dump "$home/empty.adr" > /dev/null
[ -f /usr/share/man/man1/orbly-cli.1.gz ]

# The window: it opens its own copy of the sample book, and a letter lands in the user's data
# folder, never in /usr/share/orbly.
cat > "$home/session.sh" <<'SESSION'
set -euo pipefail
openbox > /dev/null 2>&1 &
orbly > "$HOME/orbly.log" 2>&1 &
timeout 60 xdotool search --sync --name "Disclaimer and Warranty" > /dev/null
sleep 1
xdotool key Return
timeout 60 xdotool search --sync --name "^Orbly$" > /dev/null   # start with the desktop?
sleep 1
xdotool key Return   # No, the default
sleep 2
xdotool key Escape   # the configuration wizard of the first start
sleep 2
main=$(timeout 60 xdotool search --sync --name "Sample Address Book.adr" | head -1)
xdotool windowfocus --sync "$main" || true
xdotool key ctrl+f   # the search field above the directory
sleep 1
xdotool type "Anna Berg"   # a contact with a postal address
sleep 1
xdotool key Down     # into the list, the contact selected
sleep 1
xdotool key ctrl+w
timeout 60 xdotool search --sync --name "Enter your information" > /dev/null
sleep 1
xdotool key Return   # OK
sleep 1
xdotool key Return   # Yes: write it without the missing particulars
for _ in $(seq 1 30); do
  ls "$HOME"/.local/share/Orbly/Letters/*.rtf > /dev/null 2>&1 && break
  sleep 1
done
[ ! -e "$HOME/.config/autostart/Shortcut to Orbly 1.2.desktop" ]   # the answer was No
pkill -x orbly || true
SESSION
run_as_user DISPLAY= xvfb-run -a -s '-screen 0 1280x900x24' bash "$home/session.sh"
[ -f "$home/.local/share/Orbly/Sample Address Book.adr" ]
letter=$(ls "$home"/.local/share/Orbly/Letters/*.rtf | head -1)
echo "letter: $letter"
run_as_user soffice --headless --convert-to txt:Text --outdir "$home/converted" "$letter" > /dev/null
grep -q "Sørensen\|Berg" "$home/converted/"*.txt
[ ! -e /usr/share/orbly/Letters ] && [ ! -e /usr/share/orbly/Template.txt ]

cleanup
trap - EXIT
find /usr -xdev | sort > "$after"
if ! diff -u "$before" "$after"; then
  echo "removing the package left the files above in /usr"
  exit 1
fi
echo "the package installs, runs and leaves nothing behind"
