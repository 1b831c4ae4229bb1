#!/usr/bin/env bash
# Installs the Debian packages the program (and, with --tests, its tests) needs, when missing.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-pdf-dev qt6-svg-dev libgl-dev
          nlohmann-json3-dev libcsv-dev libgdal-dev fonts-liberation2 dpkg-dev)
if [[ "${1:-}" == "--tests" ]]; then
    packages+=(googletest libgtest-dev libbenchmark-dev xvfb xauth openbox x11-utils cups cups-filters
               poppler-utils tesseract-ocr imagemagick clang libclang-rt-14-dev gcovr desktop-file-utils shared-mime-info appstream-util man-db
               gdal-bin)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
