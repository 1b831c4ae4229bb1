#!/usr/bin/env bash
# contour-trenching from a shell: without a display it says so in one line and ends with status 1
# (no abort, no core file), whatever its arguments; with one, a wrong command line gets one line and
# status 2; --version and --help answer without a display, and so does --report, which writes a design
# file's report or, for a file it refuses or a report it cannot write, says why in one line, status 1,
# and leaves the output file as it was; nor does it write over the design file it reads.
# Usage: command_line.sh PROGRAM VERSION
set -uo pipefail

program=$(realpath "$1") version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/xdg" "$scratch/run"
cd "$scratch/run" || exit 1
# An abort would leave a core file in this folder where the kernel writes cores to the working
# folder; wherever it writes them, the abort shows in the status.
ulimit -c unlimited 2>/dev/null || ulimit -c "$(ulimit -H -c)"
echo "core files: limit $(ulimit -c), pattern $(cat /proc/sys/kernel/core_pattern 2>/dev/null)"

failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# expect NAME STATUS STDOUT_PATTERN STDERR_PATTERN [VAR=VALUE...] -- [ARGUMENT...]
# Runs the program with no display in its environment but the variables given. An empty pattern
# asks for nothing on that stream; otherwise exactly one line matching it (an extended regex).
expect() {
    local name=$1 status=$2 out_pattern=$3 err_pattern=$4
    shift 4
    local variables=()
    while [[ $1 != -- ]]; do
        variables+=("$1")
        shift
    done
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$scratch/xdg" "${variables[@]}" \
        "$program" "$@" >out 2>err
    local got=$?
    [[ $got -eq $status ]] || fail "$name: status $got, expected $status; standard error: $(cat err)"
    for stream in out err; do
        local pattern=$out_pattern
        [[ $stream == err ]] && pattern=$err_pattern
        if [[ -z $pattern ]]; then
            [[ ! -s $stream ]] || fail "$name: std$stream should be empty: $(cat $stream)"
        elif [[ $(wc -l <$stream) -ne 1 ]] || ! grep -Eq -- "$pattern" $stream; then
            fail "$name: std$stream should be one line like /$pattern/: $(cat $stream)"
        fi
    done
    if compgen -G 'core*' >/dev/null; then
        fail "$name: left a core file: $(ls core*)"
        rm -f core*
    fi
}

said='^contour-trenching: needs a graphical display, '
ending='; start it from a desktop session \(or under xvfb-run\)$'
expect "no display" 1 "" "${said}and none is set \(DISPLAY and WAYLAND_DISPLAY are empty\)$ending" --
expect "no display, an unknown option" 1 "" "${said}and none is set.*$ending" -- --bogus
expect "no display, a file named" 1 "" "${said}and none is set.*$ending" -- plots.csv
expect "a display that does not answer" 1 "" "${said}and could not reach DISPLAY=:32123$ending" DISPLAY=:32123 --
expect "a platform that does not exist" 1 "" \
    "${said}and could not reach the platform no-such-platform \(QT_QPA_PLATFORM\)$ending" \
    QT_QPA_PLATFORM=no-such-platform --
expect "a platform named on the command line that does not exist" 1 "" \
    "${said}and could not reach the platform nothing$ending" -- -platform nothing
expect "--version, no display" 0 "^Contour Trenching $version\$" "" -- --version
help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help 2>&1)
status=$?
[[ $status -eq 0 && $help == *"--version"* && $help =~ Usage:\ [^\ ]*contour-trenching\ \[options\] ]] ||
    fail "--help without a display (status $status) said: $help"

try="Try 'contour-trenching --help'\\.$"
expect "an unknown option" 2 "" "^contour-trenching: Unknown option 'bogus'\\. $try" QT_QPA_PLATFORM=offscreen -- --bogus
expect "two files" 2 "" "^contour-trenching: Takes one design file at most: 'b.trench' is one too many\\. $try" \
    QT_QPA_PLATFORM=offscreen -- a.trench b.trench

# --report: no display needed. The design files are written by hand, as another program might.
printf '%s' '{"format": "contour-trenching-design", "version": 1, "window": "pitWindow", "plot": "Hand 1",
  "state": {"controls": {"pitDepthCm": {"text": "75", "visible": true}}}}' >design.trench
echo 'not a design' >damaged.trench
expect "--report, no display" 0 "" "" -- --report design.trench -o report.pdf
[[ $(head -c 5 report.pdf 2>/dev/null) == "%PDF-" ]] || fail "--report wrote no PDF file"
pdftotext report.pdf - 2>/dev/null | grep -q "Hand 1" || fail "the report does not name its plot"
echo "an older report" >kept.pdf
expect "--report of a damaged file" 1 "" \
    "^contour-trenching: damaged\.trench: The file is not a design of this program: it is not JSON text\.$" \
    -- --report damaged.trench -o kept.pdf
expect "--report of a missing file" 1 "" "^contour-trenching: missing\.trench: " -- --report missing.trench -o kept.pdf
expect "--report to a folder that does not exist" 1 "" "^contour-trenching: Cannot write the report .*no-folder/r\.pdf: " \
    -- --report design.trench -o no-folder/r.pdf
[[ $(cat kept.pdf) == "an older report" ]] || fail "a refused report changed the output file"
# The report never replaces the design it is made from, by its name or through a link.
cp design.trench design-before.trench
ln -s design.trench design-link.trench
for out in design.trench design-link.trench; do
    expect "--report onto its design file as $out" 1 "" \
        "^contour-trenching: the report $out would overwrite the design file it is made from \(design\.trench\); " \
        -- --report design.trench -o "$out"
done
cmp -s design.trench design-before.trench || fail "a report refused over its design changed the design"
expect "--report without -o" 2 "" "^contour-trenching: --report FILE and -o REPORT go together\. $try" \
    -- --report design.trench

if [[ $failures -gt 0 ]]; then
    echo "$failures checks failed"
    exit 1
fi
echo "all cases as expected"
