#!/usr/bin/env bash
# trench-map from a shell: a command line without its files is refused with status 2 and a usage line;
# --help names the options and the attributes; the manual's example runs with status 0; a model that
# cannot be read ends the run with status 2 and leaves no output behind; a layer of more than a
# thousand plots draws a progress line on a terminal, and none with --quiet or away from one.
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

# 1,040 plots of 4 m by 4 m on the example's hillside, through ogr2ogr from a CSV of WKT.
echo "plot,wkt" >many.csv
for ((i = 0; i < 1040; ++i)); do
    x=$((512002 + (i % 40) * 6)) y=$((2080002 + (i / 40) * 6))
    echo "p$i,\"POLYGON (($x $y,$((x + 4)) $y,$((x + 4)) $((y + 4)),$x $((y + 4)),$x $y))\"" >>many.csv
done
if command -v ogr2ogr >/dev/null && command -v script >/dev/null; then
    ogr2ogr -q -f GPKG many.gpkg many.csv -oo GEOM_POSSIBLE_NAMES=wkt -oo KEEP_GEOM_COLUMNS=NO \
        -a_srs EPSG:32643 -nln plots || fail "ogr2ogr could not write the many plots"
    script -qec "$map many.gpkg --dem hillside.tif -o many-out.gpkg" /dev/null >terminal.txt
    grep -q "1040 plots, 100% of the file" terminal.txt || fail "no progress line on a terminal: $(tr '\r' '\n' <terminal.txt)"
    script -qec "$map many.gpkg --dem hillside.tif -o many-out.gpkg --quiet" /dev/null >terminal.txt
    [[ ! -s terminal.txt ]] || fail "a progress line with --quiet: $(cat terminal.txt)"
    "$map" many.gpkg --dem hillside.tif -o many-out.gpkg 2>err.txt
    [[ ! -s err.txt ]] || fail "a progress line away from a terminal: $(cat err.txt)"
else
    echo "no ogr2ogr or script here (scripts/setup.sh --tests installs gdal-bin): the progress line is not checked"
fi

if [[ $failures -gt 0 ]]; then
    echo "$failures checks failed"
    exit 1
fi
echo "trench-map's command line checked"
