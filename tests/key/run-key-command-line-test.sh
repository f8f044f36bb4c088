#!/bin/sh
# brinell-key as a teacher runs it: bad arguments end in a message and exit status 2,
# the same seed prints the same variants, and the sheet is written where neither a
# display nor a Qt platform is set.
set -eu
key=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

refused() {
    if "$key" "$@" >"$dir/out" 2>"$dir/err"; then status=0; else status=$?; fi
    if [ "$status" != 2 ] || ! grep -q '^brinell-key: ' "$dir/err"; then
        echo "brinell-key $*: exit status $status, message: $(cat "$dir/err")"
        exit 1
    fi
}
refused --variants 0 --seed a
refused --variants 100000 --seed a
refused --variants 3
refused --variants 3 --seed a --ball 1
refused --variants 3 --seed a --ball 10 --load 1500
refused --variants 3 --seed a --pdf "$dir/missing/sheet.pdf"

env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY \
    "$key" --variants 3 --seed 'группа «Б»' --pdf "$dir/sheet.pdf" >"$dir/first"
"$key" --variants 3 --seed 'группа «Б»' >"$dir/second"
cmp "$dir/first" "$dir/second"
grep -q 'группа «Б»' "$dir/first"
pdftotext "$dir/sheet.pdf" - | grep -q 'вариант 3'

# A seed that the toolkit would take for one of its own options is still a seed.
"$key" --variants 2 --seed -platform --pdf "$dir/options.pdf" >"$dir/options"
grep -q 'группа «-platform»' "$dir/options"
test -s "$dir/options.pdf"
