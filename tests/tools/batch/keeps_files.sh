#!/bin/sh
# The batch designer never loses a file and never hides a failed write. A run that ends with status 2
# (a plots file missing or unreadable, a fault late in the file) leaves an existing results file byte
# for byte as it was and no temporary file beside it; a run that ends with status 0 or 1 replaces it,
# keeping its permissions. A write to standard output that fails (a full device, a reader that went
# away) ends with status 2 and a message. "-" reads standard input and writes standard output.
# Usage: keeps_files.sh BATCH SAMPLE WORK (the program, a plots file with a refused plot, a folder).
set -u
batch=$1
sample=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Runs the program with the arguments given; its status in $status, its messages in the file err.
run() {
    "$batch" "$@" 2>err
    status=$?
}

expect() { # STATUS MESSAGE WHAT: the status of the last run, and a line of its messages
    [ "$status" -eq "$1" ] || fail "$3: status $status, expected $1"
    grep -qF -- "$2" err || fail "$3: the message \"$2\" is not among: $(cat err)"
}

results_kept() { # WHAT
    cmp -s results.csv kept.csv || fail "$1: results.csv was changed"
    for left in .results.csv.partial-*; do
        [ -e "$left" ] && fail "$1: a temporary file is left behind: $left"
    done
}

printf 'results of an earlier run\n' >kept.csv
cp kept.csv results.csv
chmod 640 results.csv

# A plots file of many plots (the template's, over and over), so that rows are written before the
# end, and the same with a row at the end that the file cannot hold.
"$batch" --template >template.csv
{
    cat template.csv
    i=0
    while [ $i -lt 3000 ]; do
        sed -n 2p template.csv
        i=$((i + 1))
    done
} >many.csv
cp many.csv broken-at-the-end.csv
printf '9,125,5,58,100,100,100,8,8,black,continuous,rectangular,100,45,,,45,60,,,one cell too many\n' \
    >>broken-at-the-end.csv
printf 'plot;Rainfall_mm;soil\n1;125;Other\n2;150;black\n' >semicolons.csv

# --- status 2: the results file stays as it was -----------------------------------------------------
run missing.csv -o results.csv
expect 2 "cannot read missing.csv: No such file or directory" "a missing plots file"
results_kept "a missing plots file"

run semicolons.csv -o results.csv
expect 2 "give --separator ';' to read them" "semicolons without --separator"
results_kept "semicolons without --separator"

run broken-at-the-end.csv -o results.csv --json
expect 2 "line 3003: the row has 21 cells but the header has 20" "a fault after 3000 plots"
results_kept "a fault after 3000 plots"

run - -o results.csv <broken-at-the-end.csv
expect 2 "standard input: line 3003:" "a fault after 3000 plots on standard input"
results_kept "a fault after 3000 plots on standard input"

# --- status 0 and 1: the results replace it, with its permissions -----------------------------------
run semicolons.csv --separator ';' -o results.csv
[ "$status" -eq 0 ] || fail "semicolons with --separator ';': status $status: $(cat err)"
head -n 1 results.csv | grep -q '^plot;cn3;' || fail "semicolons out as in: $(head -n 1 results.csv)"
[ "$(stat -c %a results.csv)" = 640 ] || fail "the replaced file's mode is $(stat -c %a results.csv)"

run "$sample" -o results.csv
"$batch" "$sample" 2>/dev/null >direct.csv
[ "$status" -eq 1 ] || fail "a plots file with a refused plot: status $status"
cmp -s results.csv direct.csv || fail "a run with status 1 did not replace the results"
ls .results.csv.partial-* >/dev/null 2>&1 && fail "a temporary file is left after a run that succeeded"

# "-" is standard input, "-o -" standard output.
run - -o - <"$sample" >dashes.csv
[ "$status" -eq 1 ] && cmp -s dashes.csv direct.csv || fail "- and -o -: status $status, other output"

# --- a write that fails: status 2 and a message, never 0 ---------------------------------------------
if [ -w /dev/full ]; then
    run many.csv >/dev/full
    expect 2 "cannot write the results to standard output: No space left on device" "> /dev/full"
    run many.csv --json >/dev/full
    expect 2 "No space left on device" "--json > /dev/full"
    run --template >/dev/full
    expect 2 "No space left on device" "--template > /dev/full"
else
    echo "no /dev/full here: its cases are not run"
fi

# A reader that goes away: the results are far more than a pipe holds.
{
    "$batch" many.csv 2>err
    echo $? >status
} | true
status=$(cat status)
expect 2 "cannot write the results to standard output: Broken pipe" "a closed pipe"

# --- a run ended by a signal removes its temporary file -------------------------------------------
cp kept.csv results.csv
{
    cat template.csv
    i=0
    while [ $i -lt 40 ]; do
        sed 1d many.csv
        i=$((i + 1))
    done
} >very-many.csv
"$batch" very-many.csv -o results.csv --quiet 2>/dev/null &
pid=$!
seen=no
i=0
while [ $i -lt 500 ] && kill -0 $pid 2>/dev/null; do
    if ls .results.csv.partial-* >/dev/null 2>&1; then
        seen=yes
        break
    fi
    sleep 0.01
    i=$((i + 1))
done
if [ $seen = yes ]; then
    kill -TERM $pid
    wait $pid
    status=$?
    [ "$status" -eq 143 ] || fail "ended by SIGTERM: status $status"
    results_kept "a run ended by SIGTERM"
else
    wait $pid
    echo "the run ended before its temporary file was seen: the signal case is not run"
fi

[ $failures -eq 0 ] || exit 1
echo "all cases passed"
