#!/usr/bin/env bash
# The source tarball that both packages are built from, brinell-<version>.tar.gz, made
# by git archive from a commit (HEAD unless named), with the version of CMakeLists.txt.
# Prints the tarball's path.
#   make-dist.sh <output-folder> [<commit>]
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
commit=${2:-HEAD}
version=$(sed -n 's/^project(brinell VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
tarball="$(realpath "$1")/brinell-$version.tar.gz"
# gzip -n: the tarball's bytes depend on the commit alone.
git -C "$source" archive --format=tar --prefix="brinell-$version/" "$commit" | gzip -9n > "$tarball"
echo "$tarball"
