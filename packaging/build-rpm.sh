#!/usr/bin/env bash
# Builds the two RPMs with rpmbuild on Debian from the source tarball of `make dist`,
# with packaging/brinell.spec as the tarball carries it, and copies them into the output folder;
# prints their paths (the debuginfo packages are copied too, not printed). rpmbuild's
# build dependencies name the RPM distributions' packages and are not checked here, and
# Fedora's macros for CMake and debugging symbols come from packaging/fedora.macros.
# Further options go to rpmbuild (--without tests: the programs alone).
#   build-rpm.sh <tarball> <output-folder> [rpmbuild option...]
set -euo pipefail
tarball=$(realpath "$1")
mkdir -p "$2"
output=$(realpath "$2")
shift 2
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT

mkdir "$top/SOURCES"
cp "$tarball" "$top/SOURCES/"
tar -xzf "$tarball" -C "$top" --wildcards '*/packaging/brinell.spec' '*/packaging/fedora.macros'
spec_folder=$(echo "$top"/brinell-*/packaging)
rpmbuild -bb --nodeps --load "$spec_folder/fedora.macros" \
    --define "_topdir $top" \
    --define "packager Brinell simulator developers <brinell@localhost>" \
    "$@" "$spec_folder/brinell.spec" > "$top/rpmbuild.log" 2>&1 ||
    { tail -n 100 "$top/rpmbuild.log" >&2; exit 1; }
for rpm in "$top"/RPMS/*/*.rpm; do
    cp "$rpm" "$output"/
    case "$rpm" in *-debuginfo-* | *-debugsource-*) ;; *) echo "$output/$(basename "$rpm")" ;; esac
done
