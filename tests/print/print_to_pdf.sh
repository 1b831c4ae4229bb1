#!/usr/bin/env bash
# Prints a window for real and checks that a PDF page holding the window's image came out.
#
# The printer belongs to a CUPS scheduler of the test's own: configuration, spool, cache, logs,
# domain socket and output all live in one temporary folder, the scheduler listens on that socket
# only (no TCP port), and its single queue - a PDF printer writing into the folder - is its
# default. The print test is pointed at it through CUPS_SERVER, CUPS_SERVERROOT and HOME, so the
# machine's own CUPS (its printers, its default, its running scheduler) is neither asked nor
# changed, and several runs can go side by side. The scheduler runs as the calling user; as root
# it hands filters to the unprivileged "lp" account, as the machine's CUPS does.
# Skipped (77) where the CUPS scheduler or the PDF printer's driver is not installed.
set -euo pipefail
print_test=$1

skip() {
    echo "skipped: $1"
    exit 77
}
cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
[[ -x $cupsd ]] || skip "cupsd is not installed"
# A generic PDF printer: cups-filters' pdftopdf writes the job as PDF to the queue's device.
ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
[[ -r $ppd && -x /usr/lib/cups/filter/pdftopdf ]] || skip "cups-filters' PDF printer is not installed"

work=$(mktemp -d "${TMPDIR:-/tmp}/trench-cups.XXXXXX")
sock=$work/cups.sock
if ((${#sock} > 100)); then # the limit of a domain socket's path
    rmdir "$work"
    work=$(mktemp -d /tmp/trench-cups.XXXXXX)
    sock=$work/cups.sock
fi
cupsd_pid=""
cleanup() {
    if [[ -n $cupsd_pid ]]; then
        kill -TERM "$cupsd_pid" 2>/dev/null || true
        for _ in $(seq 50); do kill -0 "$cupsd_pid" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$cupsd_pid" 2>/dev/null || true
        wait "$cupsd_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

mkdir -p "$work"/{etc/ppd,spool/tmp,cache,state,ssl,log,out,home}
pdf=$work/out/printed.pdf
if [[ $(id -u) -eq 0 ]]; then
    # cupsd will not run filters as root; they run as lp, which must reach the spool.
    user=lp group=lp
    chmod 0755 "$work"
else
    user=$(id -un) group=$(id -gn)
fi

cat >"$work/etc/cups-files.conf" <<EOF
User $user
Group $group
LogFileGroup $(id -gn)
ServerRoot $work/etc
ServerBin /usr/lib/cups
DataDir /usr/share/cups
RequestRoot $work/spool
TempDir $work/spool/tmp
CacheDir $work/cache
StateDir $work/state
ServerKeychain $work/ssl
CreateSelfSignedCerts no
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
Printcap $work/printcap
FileDevice Yes
EOF
cat >"$work/etc/cupsd.conf" <<EOF
Listen $sock
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
LogLevel info
MaxLogSize 0
ErrorPolicy abort-job
PreserveJobFiles No
<Location />
  Order allow,deny
  Allow localhost
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
# The only queue, and the default one of this scheduler.
cp "$ppd" "$work/etc/ppd/TrenchPDF.ppd"
cat >"$work/etc/printers.conf" <<EOF
<DefaultPrinter TrenchPDF>
Info Contour Trenching test printer
MakeModel Generic PDF Printer
DeviceURI file://$pdf
State Idle
Accepting Yes
Shared No
</DefaultPrinter>
EOF

# Every CUPS client from here on - lpstat and the print test - talks to this scheduler only, and
# reads no client.conf or lpoptions of the machine or the user that could name another default.
export CUPS_SERVER=$sock CUPS_SERVERROOT=$work/etc HOME=$work/home
unset PRINTER LPDEST
# Keeps the scheduler off the system bus, where it would announce its queue to the desktop.
DBUS_SYSTEM_BUS_ADDRESS=unix:path=$work/no-bus "$cupsd" -f -c "$work/etc/cupsd.conf" \
    -s "$work/etc/cups-files.conf" >"$work/log/cupsd.out" 2>&1 &
cupsd_pid=$!

fail() {
    echo "$1"
    tail -n 30 "$work/log/error_log" "$work/log/cupsd.out" 2>/dev/null || true
    exit 1
}
for _ in $(seq 100); do
    kill -0 "$cupsd_pid" 2>/dev/null || fail "the test's CUPS scheduler stopped"
    lpstat -r 2>/dev/null | grep -q "is running" && break
    sleep 0.1
done
[[ $(lpstat -d 2>/dev/null) == *TrenchPDF* ]] || fail "the test's PDF printer is not the default"

PRINT_EXPECTATION=printed "$print_test"

# The job is done when no job is left pending or printing.
for _ in $(seq 150); do
    [[ -z "$(lpstat -o 2>/dev/null)" ]] && break
    sleep 0.2
done
[[ -z "$(lpstat -o 2>/dev/null)" ]] || fail "the print job did not finish"
[[ -s $pdf ]] || fail "no PDF came out of the printer"
pages=$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')
echo "printed: $pages page(s), $(stat -c %s "$pdf") bytes"
[[ $pages == 1 ]] || fail "the window should take one page, the PDF has ${pages:-none}"

pdftoppm -r 40 -png -singlefile "$pdf" "$work/page"
page=$work/page.png
# The choice page is mostly green and yellow: a blank page would be white throughout.
mean=$(convert "$page" -colorspace Gray -format '%[fx:mean]' info:)
echo "page mean grey: $mean"
awk -v m="$mean" 'BEGIN { exit !(m < 0.97) }' || fail "the printed page is blank"
