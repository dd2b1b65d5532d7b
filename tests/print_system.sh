#!/usr/bin/env bash
# A private print system for the printing tests: a CUPS daemon of its own on a Unix socket in
# DIR, with a PostScript queue "OrblyPS" that writes each job to DIR/out/job.ps.
#   print_system.sh start DIR   starts it (waits until the queue accepts jobs)
#   print_system.sh stop DIR    stops it by its process id
# The tests reach it through CUPS_SERVER=DIR/cups.sock. Nothing of the machine's own print
# system is used or changed.
set -euo pipefail
action=$1
dir=$2

stop() {
  if [[ -f "$dir/cupsd.pid" ]]; then
    kill "$(cat "$dir/cupsd.pid")" 2>/dev/null || true
    rm -f "$dir/cupsd.pid"
  fi
}

if [[ $action == stop ]]; then
  stop
  exit 0
fi

for tool in cupsd lpadmin lpstat ps2pdf pdfinfo pdftotext pdftoppm; do
  command -v "$tool" >/dev/null || [[ -x /usr/sbin/$tool ]] || {
    echo "print_system.sh: $tool is missing (scripts/install-deps.sh installs it)" >&2
    exit 1
  }
done
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[[ -f $ppd ]] || { echo "print_system.sh: $ppd is missing (printer-driver-cups-pdf)" >&2; exit 1; }

stop
rm -rf "$dir"
mkdir -p "$dir"/{etc/ppd,state,cache,spool,tmp,log,out}
# Filters run as the lp user: the output folder is theirs to write.
chmod 1777 "$dir/out" "$dir/tmp"
chmod 755 "$dir"
cat > "$dir/etc/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
WebInterface No
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat > "$dir/etc/cups-files.conf" <<CONF
FileDevice Yes
ServerRoot $dir/etc
StateDir $dir/state
CacheDir $dir/cache
RequestRoot $dir/spool
TempDir $dir/tmp
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
Printcap $dir/etc/printcap
CONF
# Its output goes to its log: a test runner waits for every holder of the script's output.
/usr/sbin/cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" \
  </dev/null >"$dir/log/cupsd.out" 2>&1 &
echo $! > "$dir/cupsd.pid"
export CUPS_SERVER=$dir/cups.sock
# lpstat -r succeeds also while the scheduler is not up yet: wait for the socket and its answer.
for _ in $(seq 200); do
  [[ -S $dir/cups.sock ]] && lpstat -r 2>/dev/null | grep -q "is running" && break
  sleep 0.1
done
# Without the pdftops renderer, Ghostscript would turn the text into outlines.
/usr/sbin/lpadmin -p OrblyPS -E -v "file://$dir/out/job.ps" -P "$ppd" \
  -o pdftops-renderer-default=pdftops
lpstat -p OrblyPS >/dev/null
