#!/usr/bin/env bash
# Builds the Debian package from the build tree, unpacks it into a scratch root and checks it as a
# user's machine would see it: its Depends line, its files, the desktop entry and the metainfo, the
# manual pages, and the unpacked programs themselves.
# Usage: check_package.sh CPACK BUILD_DIR VERSION. Status 77 when the Debian tools are missing.
set -uo pipefail

cpack=$1 build=$2 version=$3
app_id=org.example.ContourTrenching

for tool in dpkg-deb dpkg-shlibdeps desktop-file-validate appstream-util update-mime-database man lexgrog; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed (scripts/setup.sh --tests installs it)"
        exit 77
    fi
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    echo "FAILED: cpack could not build the package"
    exit 1
fi
deb=$(find "$scratch/out" -maxdepth 1 -name "contour-trenching_${version}_*.deb")
if [[ ! -f "$deb" ]]; then
    ls "$scratch/out"
    echo "FAILED: no contour-trenching_${version}_*.deb was written"
    exit 1
fi

# The shared-library scan ran: the Qt libraries and libcsv are named.
depends=$(dpkg-deb -f "$deb" Depends)
depended=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
for library in libqt6core6 libqt6widgets6 libqt6pdfwidgets6 libqt6printsupport6 libqt6svg6 libcsv3 libgdal32; do
    grep -qx "$library" <<<"$depended" || fail "Depends does not name $library: $depends"
done
[[ $(dpkg-deb -f "$deb" Section) == science ]] || fail "Section is not science"

root=$scratch/root
dpkg -x "$deb" "$root"
for file in usr/bin/contour-trenching usr/bin/trench-batch usr/share/applications/$app_id.desktop \
    usr/share/metainfo/$app_id.metainfo.xml usr/share/icons/hicolor/scalable/apps/$app_id.svg \
    usr/share/doc/contour-trenching/copyright usr/share/man/man1/contour-trenching.1.gz \
    usr/share/mime/packages/$app_id.xml \
    usr/share/man/man1/trench-batch.1.gz usr/bin/trench-map usr/share/man/man1/trench-map.1.gz; do
    [[ -s $root/$file ]] || fail "$file is missing or empty"
done
grep -q "SIL OPEN FONT LICENSE Version 1.1" "$root/usr/share/doc/contour-trenching/copyright" ||
    fail "the copyright file lacks the built-in fonts' licence"

desktop-file-validate "$root/usr/share/applications/$app_id.desktop" || fail "the desktop entry does not validate"
grep -qx "Exec=contour-trenching %f" "$root/usr/share/applications/$app_id.desktop" ||
    fail "the desktop entry does not start contour-trenching with the file opened"
grep -qx "MimeType=application/x-contour-trenching-design;" "$root/usr/share/applications/$app_id.desktop" ||
    fail "the desktop entry does not name the design files' type"
# The design files' type as the system's MIME database reads it: *.trench is a design.
cp -r "$root/usr/share/mime" "$scratch/mime"
if XDG_DATA_DIRS=$scratch update-mime-database "$scratch/mime" 2>"$scratch/mime.log" && [[ ! -s $scratch/mime.log ]]; then
    grep -q "^application/x-contour-trenching-design:\*\.trench$" "$scratch/mime/globs" ||
        fail "the MIME database does not take *.trench for a design"
else
    cat "$scratch/mime.log"
    fail "update-mime-database does not read the design files' type"
fi
appstream-util validate-relax --nonet "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "the metainfo does not validate"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "the metainfo does not carry version $version"

# Nothing in the programs points back at the build or the source tree.
for program in contour-trenching trench-batch trench-map; do
    if readelf -d "$root/usr/bin/$program" | grep -E 'RPATH|RUNPATH'; then
        fail "$program carries a library search path"
    fi
done

# The programs run from the scratch root, in an empty folder, as a user would start them.
run_dir=$scratch/run
mkdir -p "$run_dir" "$scratch/xdg"
chmod 700 "$scratch/xdg"
cd "$run_dir" || exit 1
export XDG_RUNTIME_DIR=$scratch/xdg HOME=$run_dir
bin=$root/usr/bin

answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin/contour-trenching" --version 2>&1)
[[ $answer == "Contour Trenching $version" ]] || fail "contour-trenching --version without a display said: $answer"
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin/contour-trenching" --help 2>&1)
[[ $answer == *"--version"* && $answer == *"contour-trenching"* ]] ||
    fail "contour-trenching --help without a display said: $answer"

# A start that quits after the splash window's first paint; a run that never paints hits the
# time limit and fails.
QT_QPA_PLATFORM=offscreen timeout 60 "$bin/contour-trenching" --quit-after-start
status=$?
[[ $status -eq 0 ]] || fail "contour-trenching --quit-after-start ended with status $status"

# A design file given on the command line, as a file manager gives it: the start quits after the
# design window's first paint; a refused file would wait on its message and hit the time limit.
printf '{"format": "contour-trenching-design", "version": 1, "window": "designWindow",\n' >plot.trench
printf ' "state": {"controls": {"rainfallMm": {"text": "90", "visible": true}}}}\n' >>plot.trench
QT_QPA_PLATFORM=offscreen timeout 60 "$bin/contour-trenching" --quit-after-start plot.trench
status=$?
[[ $status -eq 0 ]] || fail "contour-trenching --quit-after-start plot.trench ended with status $status"

answer=$("$bin/trench-batch" --version 2>&1)
[[ $answer == "trench-batch $version" ]] || fail "trench-batch --version said: $answer"
"$bin/trench-batch" --template >template.csv || fail "trench-batch --template failed"
[[ $(head -n 1 template.csv) == plot,* ]] || fail "the template does not start with the plot column: $(head -n 1 template.csv)"
"$bin/trench-batch" template.csv -o results.csv
status=$?
[[ $status -eq 0 && $(wc -l <results.csv) -eq 2 ]] ||
    fail "the template's plot was not designed (status $status): $(cat results.csv)"

answer=$("$bin/trench-map" --version 2>&1)
[[ $answer == "trench-map $version" ]] || fail "trench-map --version said: $answer"
"$bin/trench-map" plots.gpkg --dem no-such-dem.tif -o out.gpkg 2>/dev/null
status=$?
[[ $status -eq 2 ]] || fail "trench-map on files that do not exist ended with status $status, not 2"

# The manual pages: whole gzip files, read by man without a warning, with a NAME line for whatis and
# apropos, and an entry for every option the program's --help lists; trench-batch's names every
# input and output column.
for program in contour-trenching trench-batch trench-map; do
    page=$root/usr/share/man/man1/$program.1.gz
    text=$scratch/$program.1.txt
    gzip -t "$page" || fail "$page is not a whole gzip file"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >"$text")
    [[ -z $warnings && -s $text ]] || fail "man $program: no page, or warnings: $warnings"
    lexgrog "$page" | grep -qF "\"$program - " || fail "lexgrog finds no NAME line for $program: $(lexgrog "$page")"
    grep -q "Contour Trenching $version" "$text" || fail "the page of $program does not carry version $version"
    options=$(env -u DISPLAY -u WAYLAND_DISPLAY "$bin/$program" --help 2>/dev/null | grep -oE -- '--[a-z][a-z-]+' | sort -u)
    [[ -n $options ]] || fail "$program --help lists no options"
    for option in $options; do # an entry of its own: "-o, --output OUT" or "--json" at the margin
        grep -qE -- "^ +(-[a-z], )?$option( |\$)" "$text" || fail "the page of $program does not describe $option"
    done
done
columns=$(head -n 1 template.csv; head -n 1 results.csv)
for column in $(tr ',' ' ' <<<"$columns"); do
    grep -qw -- "$column" "$scratch/trench-batch.1.txt" || fail "the page of trench-batch does not name the column $column"
done

if [[ $failures -gt 0 ]]; then
    echo "$failures checks failed"
    exit 1
fi
echo "package $(basename "$deb") checked"
