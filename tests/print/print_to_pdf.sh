#!/usr/bin/env bash
# Prints a window for real: starts a CUPS server with a cups-pdf printer as the default, runs the
# print test, waits for the job, and checks that a PDF page holding the window's image came out.
# Needs root (it runs its own cupsd); skipped (77) where that is not possible.
set -euo pipefail
print_test=$1

[[ $(id -u) -eq 0 ]] || { echo "needs root to run a CUPS server"; exit 77; }
command -v cupsd >/dev/null || [[ -x /usr/sbin/cupsd ]] || { echo "cupsd is not installed"; exit 77; }

work=$(mktemp -d)
cupsd_pid=""
cleanup() {
    [[ -n "$cupsd_pid" ]] && kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Any cupsd left running would be asked instead of ours.
if pgrep -x cupsd >/dev/null; then pkill -x cupsd || true; sleep 0.5; fi

/usr/sbin/cupsd -f &
cupsd_pid=$!
for _ in $(seq 50); do lpstat -r 2>/dev/null | grep -q "is running" && break; sleep 0.1; done
lpadmin -p TrenchPDF -v cups-pdf:/ -E -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
lpadmin -d TrenchPDF

outdirs=("$HOME/PDF" /var/spool/cups-pdf/ANONYMOUS /root/PDF)
mark="$work/mark"
touch "$mark"
sleep 1

PRINT_EXPECTATION=printed "$print_test"

for _ in $(seq 100); do [[ -z "$(lpstat -o 2>/dev/null)" ]] && break; sleep 0.2; done
pdf=""
for _ in $(seq 50); do
    pdf=$(find "${outdirs[@]}" -name '*.pdf' -newer "$mark" 2>/dev/null | head -n 1 || true)
    [[ -n "$pdf" ]] && break
    sleep 0.2
done
[[ -n "$pdf" ]] || { echo "no PDF came out of the printer"; exit 1; }
echo "printed: $pdf"

pdftoppm -r 40 -png -f 1 -l 1 "$pdf" "$work/page"
page=$(ls "$work"/page*.png | head -n 1)
# The choice page is mostly green and yellow: a blank page would be white throughout.
mean=$(convert "$page" -colorspace Gray -format '%[fx:mean]' info:)
echo "page mean grey: $mean"
awk -v m="$mean" 'BEGIN { exit !(m < 0.97) }' || { echo "the printed page is blank"; exit 1; }
rm -f "$pdf"

lpadmin -x TrenchPDF
