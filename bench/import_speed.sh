#!/usr/bin/env bash
# Importing 10,000 vCards and 10,000 CSV rows with orbly-cli, against two reference programs on
# the same files in the same run: abook converting the vCards to CSV, and Python's csv module
# merely parsing the rows. Whole processes, CPU time (perf task clock, else user + system),
# median of RUNS runs.
# It also imports the first 1,000 and 5,000 of the vCards, to show how the time grows.
# Needs abook (apt-get install abook). Usage: bench/import_speed.sh [RUNS]   (default 5)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cli=${ORBLY_BUILD_DIR:-$root/build}/bin/orbly-cli
runs=${1:-5}
command -v abook >/dev/null || { echo "import_speed.sh needs abook: apt-get install abook" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The same 10,000 people as vCards and as CSV rows.
/usr/bin/python3 - "$work" <<'PY'
import sys, random
random.seed(7)
out = sys.argv[1]
first = ["Ann", "Bob", "Chen", "Dara", "Elif", "Femi", "Goran", "Hana", "Ivo", "Jana", "Kofi", "Lena"]
last = ["Lee", "Berg", "Wei", "Okafor", "Novak", "Silva", "Tanaka", "Moreau", "Kowalski", "Haugen"]
with open(f"{out}/cards.vcf", "w", newline="") as v, open(f"{out}/rows.csv", "w", newline="") as c:
    c.write("Name,Phone,Fax,Email,Web URL,Address,Notes\r\n")
    for i in range(10000):
        name = f"{random.choice(first)} {random.choice(last)} {i}"
        phone = f"+1 555 {i:04d}"
        email = f"person{i}@example.org"
        street = f"{i} Main Street"
        note = "Met at the conference; likes tea, not coffee"
        v.write("BEGIN:VCARD\r\nVERSION:3.0\r\n"
                f"FN:{name}\r\nN:{name.split()[1]};{name.split()[0]};;;\r\n"
                f"TEL;TYPE=WORK,VOICE:{phone}\r\nTEL;TYPE=FAX:{phone}9\r\n"
                f"EMAIL;TYPE=INTERNET:{email}\r\nURL:https://example.org/{i}\r\n"
                f"ADR;TYPE=HOME:;;{street};Springfield;IL;62701;USA\r\n"
                f"NOTE:{note.replace(',', chr(92) + ',').replace(';', chr(92) + ';')}\r\n"
                "END:VCARD\r\n")
        c.write(f"{name},{phone},{phone}9,{email},https://example.org/{i},"
                f"\"{street}\r\nSpringfield IL 62701\",\"{note}\"\r\n")
PY
# The first 1,000 and 5,000 cards (every card is 11 lines long).
head -n 11000 "$work/cards.vcf" > "$work/cards1000.vcf"
head -n 55000 "$work/cards.vcf" > "$work/cards5000.vcf"

cpu() {  # the CPU seconds of one run of the command: perf's task clock, else time's (10 ms steps)
  if command -v perf >/dev/null && perf stat -x, -e task-clock -o "$work/time" true 2>/dev/null; then
    if ! perf stat -x, -e task-clock -o "$work/time" "$@" >/dev/null 2>"$work/stderr"; then
      echo "failed: $*" >&2
      cat "$work/stderr" >&2
      exit 1
    fi
    awk -F, '/task-clock/ { printf "%.4f\n", $1 / 1000 }' "$work/time"
    return
  fi
  if ! /usr/bin/time -f "%U %S" -o "$work/time" "$@" >/dev/null 2>"$work/stderr"; then
    echo "failed: $*" >&2
    cat "$work/stderr" >&2
    exit 1
  fi
  awk '{ printf "%.4f\n", $1 + $2 }' "$work/time"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

declare -A t
for step in orbly_vcf abook_vcf orbly_csv python_csv orbly_vcf1000 orbly_vcf5000; do
  for _ in $(seq "$runs"); do
    rm -f "$work/book.adr" "$work/abook.csv"
    "$cli" new "$work/book.adr" >/dev/null
    case $step in
      orbly_vcf) cpu "$cli" import vcf "$work/book.adr" "$work/cards.vcf" ;;
      orbly_vcf1000) cpu "$cli" import vcf "$work/book.adr" "$work/cards1000.vcf" ;;
      orbly_vcf5000) cpu "$cli" import vcf "$work/book.adr" "$work/cards5000.vcf" ;;
      abook_vcf) cpu abook --convert --informat vcard --infile "$work/cards.vcf" \
                   --outformat csv --outfile "$work/abook.csv" ;;
      orbly_csv) cpu "$cli" import csv "$work/book.adr" "$work/rows.csv" ;;
      python_csv) cpu /usr/bin/python3 -c \
                    "import csv,sys; list(csv.reader(open(sys.argv[1], newline='')))" \
                    "$work/rows.csv" ;;
    esac
  done > "$work/$step"
  t[$step]=$(median < "$work/$step")
done
printf '%-34s %8s\n' "step (10,000 contacts)" "CPU s"
printf '%-34s %8s\n' "orbly-cli import vcf" "${t[orbly_vcf]}" "abook --convert vcard->csv" \
  "${t[abook_vcf]}" "orbly-cli import csv" "${t[orbly_csv]}" "python3 csv.reader" "${t[python_csv]}"
awk -v a="${t[orbly_vcf]}" -v b="${t[abook_vcf]}" -v c="${t[orbly_csv]}" -v d="${t[python_csv]}" \
  'BEGIN { printf "vCard ratio (orbly / abook):  %.2f\nCSV ratio (orbly / python):   %.2f\n", a / b, c / d }'
# A book holds at most 9,899 contacts, so the last 101 of the 10,000 cards are only read.
printf 'vCard import growth: 1,000 cards %s s, 5,000 cards %s s, 10,000 cards %s s\n' \
  "${t[orbly_vcf1000]}" "${t[orbly_vcf5000]}" "${t[orbly_vcf]}"
