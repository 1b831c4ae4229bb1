#!/usr/bin/env bash
# trench-map from a shell: a command line without its files is refused with status 2 and a usage line;
# --help names the options and the attributes; the manual's example runs with status 0; a model that
# cannot be read ends the run with status 2 and leaves no output behind.
# Usage: command_line.sh TRENCH_MAP MAP_PICTURE VERSION
set -uo pipefail
map=$1 picture=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}
cd "$work" || exit 1

expect_status() { # STATUS TEXT-IN-STDERR ARGS...
    local want=$1 said=$2
    shift 2
    "$map" "$@" >out.txt 2>err.txt
    local status=$?
    [[ $status -eq $want ]] || fail "trench-map $* ended with status $status, not $want: $(cat err.txt)"
    grep -qF -- "$said" err.txt || fail "trench-map $* did not say \"$said\": $(cat err.txt)"
}

expect_status 2 "name one file of plots" --dem dem.tif -o out.gpkg
expect_status 2 "name the elevation model with --dem" plots.gpkg -o out.gpkg
expect_status 2 "name the GeoPackage to write with -o" plots.gpkg --dem dem.tif

help=$("$map" --help 2>&1) || fail "trench-map --help failed"
for word in --dem --output --layer --quiet slope_pct plot_length_m plot_width_m trench_length_laid_m; do
    grep -qF -- "$word" <<<"$help" || fail "trench-map --help does not mention $word"
done
[[ $("$map" --version 2>&1) == "trench-map $version" ]] || fail "trench-map --version said: $("$map" --version 2>&1)"

QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work "$picture" example . || fail "map-picture could not write the example"
"$map" plots.gpkg --dem hillside.tif -o trenches.gpkg 2>err.txt
status=$?
[[ $status -eq 0 && -s trenches.gpkg ]] || fail "the example ended with status $status: $(cat err.txt)"
[[ ! -s err.txt ]] || fail "a run away from a terminal wrote to standard error: $(cat err.txt)"

cp trenches.gpkg before.gpkg
expect_status 2 "cannot use no-such-dem.tif as the elevation model" plots.gpkg --dem no-such-dem.tif -o trenches.gpkg
cmp -s trenches.gpkg before.gpkg || fail "a run that failed changed the earlier output"
ls -A | grep -q partial && fail "a run that failed left a partial output: $(ls -A)"

if [[ $failures -gt 0 ]]; then
    echo "$failures checks failed"
    exit 1
fi
echo "trench-map's command line checked"
