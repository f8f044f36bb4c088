#!/usr/bin/env bash
# Builds the binary RPM on Debian with rpmbuild from the source tree, reusing a build
# folder that is built already, and copies it into the output folder. rpmbuild's
# build-time dependencies name the RPM distribution's packages and are not checked here;
# the tests are left to the build folder's own test suite.
#   build-rpm.sh <build-folder> <output-folder>
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "$1")
mkdir -p "$2"
output=$(realpath "$2")
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT

(cd "$source" && rpmbuild -bb --build-in-place --nodeps --nocheck \
    --define "_topdir $top" \
    --define "brinell_build $build" \
    --define "packager Brinell simulator developers <brinell@localhost>" \
    packaging/brinell.spec) > "$top/rpmbuild.log" 2>&1 ||
    { cat "$top/rpmbuild.log"; exit 1; }
for rpm in "$top"/RPMS/*/*.rpm; do
    cp "$rpm" "$output"/
    echo "$output/$(basename "$rpm")"
done
