#!/usr/bin/env bash
# run_bounded.sh FUZZER CORPUS SECONDS ARTIFACTS
# Runs a fuzz target for SECONDS on a copy of its seed corpus, so the repository is never written.
# An input that breaks a rule or crashes is kept in ARTIFACTS and replayed with its scenario printed.
set -euo pipefail
fuzzer=$1 corpus=$2 seconds=$3 artifacts=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$corpus"/. "$work/"
rm -rf "$artifacts"
mkdir -p "$artifacts"

status=0
"$fuzzer" -max_total_time="$seconds" -timeout=10 -max_len=1024 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$work" || status=$?
if [[ $status -ne 0 ]]; then
    for input in "$artifacts"/*; do
        [[ -f $input ]] || continue
        echo "== replaying $input"
        TRENCH_FUZZ_SCRIPT=1 "$fuzzer" "$input" || true
    done
fi
exit $status
