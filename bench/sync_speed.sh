#!/usr/bin/env bash
# Sync of a full book (9,899 contacts) with a local Radicale server through orbly-cli: the first
# sync up, the first sync down into an empty book on "another machine", then one changed contact
# sent and received. Prints each step's wall time and request count; the incremental steps are
# also run on a book of 990 contacts, to show that their cost does not grow with the book.
# Radicale checks a new card's UID against every card the collection holds, so its time per
# upload grows with the collection and the first sync up of a full book takes over an hour there;
# SIZES="990" runs the small book only, and SEED=radicale fills the server through Radicale's
# own bulk upload instead, timing everything but the first sync up in minutes.
# Needs radicale (apt-get install radicale), and vdirsyncer for its steps (VDIRSYNCER=0 leaves
# them out): the other client's sync of the same collection, timed beside Orbly's.
# Usage: [SIZES="990 9899"] [SEED=sync|radicale] [VDIRSYNCER=0|1] bench/sync_speed.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${ORBLY_BUILD_DIR:-$root/build}/bin
work=$(mktemp -d)
server_pid=
trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; rm -rf "$work"' EXIT

port=$(/usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
printf 'bench:bench-pass\n' > "$work/users"
cat > "$work/radicale.conf" <<CONF
[server]
hosts = 127.0.0.1:$port
[auth]
type = htpasswd
htpasswd_filename = $work/users
htpasswd_encryption = plain
[storage]
filesystem_folder = $work/collections
[logging]
level = warning
CONF
/usr/bin/python3 -m radicale --config "$work/radicale.conf" >"$work/radicale.log" 2>&1 &
server_pid=$!
for _ in $(seq 100); do curl -s -o /dev/null "http://127.0.0.1:$port/" && break; sleep 0.1; done
mkdir -p "$work/home"
printf 'machine 127.0.0.1 login bench password bench-pass\n' > "$work/home/.netrc"
chmod 600 "$work/home/.netrc"

cli() { HOME="$work/home" ORBLY_CONFIG_DIR="$work/config" "$bin/orbly-cli" "$@"; }
timed() {  # label, command...: prints "label  seconds  report"
  local label=$1; shift
  local start end out
  start=$(date +%s.%N)
  out=$("$@")
  end=$(date +%s.%N)
  printf '%-34s %7.2f s   %s\n' "$label" "$(echo "$end - $start" | bc)" "$out"
}

for size in ${SIZES:-990 9899}; do
  collection="/bench/book$size/"
  server="http://127.0.0.1:$port/"
  "$bin/make_large_book" "$size" "$work/full$size.adr" >/dev/null
  "$bin/orbly-cli" new "$work/b$size.adr" >/dev/null
  echo "== $size contacts"
  if [ "${SEED:-sync}" = radicale ]; then
    # Radicale's own bulk upload (one PUT of every card to the collection; CardDAV has no batch
    # write) fills the server in seconds; book a then starts empty and syncs down like b.
    "$bin/orbly-cli" export vcf "$work/full$size.adr" "$work/full$size.vcf" --vcard 4.0 >/dev/null
    curl -s -f -o /dev/null -u bench:bench-pass -X PUT "http://127.0.0.1:$port$collection" \
      -H 'Content-Type: text/vcard' --data-binary "@$work/full$size.vcf"
    "$bin/orbly-cli" new "$work/a$size.adr" >/dev/null
    timed "first sync down (empty book a)" cli sync "$work/a$size.adr" --server "$server" --user bench --collection "$collection"
  else
    curl -s -o /dev/null -u bench:bench-pass -X MKCOL "http://127.0.0.1:$port$collection" \
      -H 'Content-Type: application/xml' --data '<?xml version="1.0"?><D:mkcol xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:carddav"><D:set><D:prop><D:resourcetype><D:collection/><C:addressbook/></D:resourcetype></D:prop></D:set></D:mkcol>'
    mv "$work/full$size.adr" "$work/a$size.adr"
    timed "first sync up" cli sync "$work/a$size.adr" --server "$server" --user bench --collection "$collection"
  fi
  timed "first sync down (empty book b)" cli sync "$work/b$size.adr" --server "$server" --user bench --collection "$collection"
  timed "sync with nothing changed" cli sync "$work/a$size.adr"
  # One contact changed: a one-row CSV import merges a note into the first contact (CSV import
  # merges by name, so it works in a full book too).
  first=$("$bin/orbly-cli" dump "$work/a$size.adr" | /usr/bin/python3 -c 'import json,sys; c=json.load(sys.stdin)["contacts"][0]; print(c["name"])')
  printf 'Name,Notes\r\n"%s","changed for the benchmark"\r\n' "$first" > "$work/change.csv"
  cli import csv "$work/a$size.adr" "$work/change.csv" >/dev/null
  timed "one change sent" cli sync "$work/a$size.adr"
  timed "one change received" cli sync "$work/b$size.adr"
  if [ "${VDIRSYNCER:-1}" = 1 ]; then
    # vdirsyncer, the other client's sync, on the same collection and the same kind of change.
    vdir="$work/vdir$size"
    mkdir -p "$vdir/cards" "$vdir/status"
    cat > "$vdir/config" <<CONF
[general]
status_path = "$vdir/status/"
[pair book]
a = "local"
b = "remote"
collections = null
[storage local]
type = "filesystem"
path = "$vdir/cards/"
fileext = ".vcf"
[storage remote]
type = "carddav"
url = "http://127.0.0.1:$port$collection"
username = "bench"
password = "bench-pass"
CONF
    vs() { vdirsyncer --config "$vdir/config" "$@" </dev/null >/dev/null 2>&1; }
    vs discover book
    timed "vdirsyncer: first sync down" vs sync book
    timed "vdirsyncer: nothing changed" vs sync book
    printf 'Name,Notes\r\n"%s","changed again"\r\n' "$first" > "$work/change.csv"
    cli import csv "$work/a$size.adr" "$work/change.csv" >/dev/null
    cli sync "$work/a$size.adr" >/dev/null
    timed "vdirsyncer: one change received" vs sync book
    timed "one change received (orbly, again)" cli sync "$work/b$size.adr"
  fi
done
