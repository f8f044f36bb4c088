#!/usr/bin/env bash
# Builds the Debian packages from the source tarball the way Debian builds packages:
# unpacked into a fresh folder, `dpkg-buildpackage -us -uc -b`, and copies the packages,
# the debug-symbol packages, .buildinfo and .changes into the output folder. Prints the
# paths of the two packages. With "qt5" the build is against Qt 5.15 (build profile
# pkg.brinell.qt5), and the packages are named brinell_<version>_<arch>-qt5.deb etc.
# DEB_BUILD_OPTIONS passes through (nocheck: the programs alone, without the tests).
#   build-deb.sh <tarball> <output-folder> [qt5]
set -euo pipefail
tarball=$(realpath "$1")
mkdir -p "$2"
output=$(realpath "$2")
profile_options=()
suffix=
if [ "${3:-}" = qt5 ]; then
    profile_options=(-Ppkg.brinell.qt5)
    suffix=-qt5
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tar -xzf "$tarball" -C "$work"
tree=$(echo "$work"/brinell-*)
(cd "$tree" && dpkg-buildpackage -us -uc -b "${profile_options[@]}") > "$work/build.log" 2>&1 ||
    { tail -n 100 "$work/build.log" >&2; exit 1; }
shopt -s nullglob
for file in "$work"/*.deb "$work"/*.ddeb "$work"/*.buildinfo "$work"/*.changes; do
    name=$(basename "$file")
    name="${name%.*}$suffix.${name##*.}"
    cp "$file" "$output/$name"
    case "$name" in *dbgsym*) ;; *.deb) echo "$output/$name" ;; esac
done
