#!/usr/bin/env bash
# trench-map from a shell: a command line without its files is refused with status 2 and a usage line;
# --help names the options and the attributes; the manual's example runs with status 0; a model that
# cannot be read ends the run with status 2 and leaves no output behind; a layer of more than a
# thousand plots draws a progress line on a terminal, and none with --quiet or away from one. The output
# is never a file the run reads (by name or through a link); a GeoPackage holding another's layer is
# refused and kept, and replaced with --replace; SIGINT in the middle of a run leaves the earlier
# output as it was and no partial file.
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
for word in --dem --output --layer --replace --quiet slope_pct plot_length_m plot_width_m trench_length_laid_m; do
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

# One line naming both files, status 2, nothing written.
cp plots.gpkg plots-before.gpkg
cp hillside.tif hillside-before.tif
ln -s plots.gpkg plots-link.gpkg
for out in plots.gpkg plots-link.gpkg hillside.tif; do
    read_file=$out
    [[ $out == plots-link.gpkg ]] && read_file=plots.gpkg
    expect_status 2 "the output $out would overwrite $read_file, which it is made from" \
        plots.gpkg --dem hillside.tif -o "$out"
    [[ $(wc -l <err.txt) -eq 1 ]] || fail "-o $out: more than one line: $(cat err.txt)"
done
cmp -s plots.gpkg plots-before.gpkg && cmp -s hillside.tif hillside-before.tif ||
    fail "a refused run changed the files it reads"
ls -A | grep -q partial && fail "a refused run left a partial output: $(ls -A)"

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

    # A GeoPackage of the user's with a layer of its own: refused and kept, replaced with --replace.
    cp trenches.gpkg project.gpkg
    ogr2ogr -q -update -nln fields project.gpkg many.csv || fail "ogr2ogr could not add a layer"
    cp project.gpkg project-before.gpkg
    expect_status 2 "project.gpkg holds other layers (fields) that would be lost" \
        plots.gpkg --dem hillside.tif -o project.gpkg
    cmp -s project.gpkg project-before.gpkg || fail "a refused run changed the GeoPackage"
    ogrinfo -q -so project.gpkg fields >/dev/null 2>&1 || fail "the other layer is gone after a refused run"
    "$map" plots.gpkg --dem hillside.tif -o project.gpkg --replace 2>err.txt ||
        fail "--replace was refused: $(cat err.txt)"
    ogrinfo -q -so project.gpkg plots >/dev/null 2>&1 || fail "--replace did not write the plots"

    # SIGINT once the partial file is there: the earlier output stays, no partial file or journal.
    # Job control, so that the background run does not start with SIGINT ignored.
    cp many-out.gpkg many-before.gpkg
    set -m
    "$map" many.gpkg --dem hillside.tif -o many-out.gpkg --quiet 2>/dev/null &
    pid=$!
    set +m
    seen=no
    for ((i = 0; i < 500; ++i)); do
        if ls -A | grep -q '^\.many-out\.gpkg\.partial-'; then
            seen=yes
            break
        fi
        kill -0 $pid 2>/dev/null || break
        sleep 0.01
    done
    if [[ $seen == yes ]] && kill -INT $pid 2>/dev/null; then
        wait $pid
        status=$?
        [[ $status -eq 130 ]] || fail "ended by SIGINT: status $status"
        cmp -s many-out.gpkg many-before.gpkg || fail "SIGINT changed the earlier output"
        ls -A | grep -q partial && fail "SIGINT left a partial output: $(ls -A)"
    else
        wait $pid
        echo "the run ended before its partial file was seen: the SIGINT case is not run"
    fi
else
    echo "no ogr2ogr or script here (scripts/setup.sh --tests installs gdal-bin): the progress line is not checked"
fi

if [[ $failures -gt 0 ]]; then
    echo "$failures checks failed"
    exit 1
fi
echo "trench-map's command line checked"
