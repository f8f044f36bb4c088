#!/usr/bin/env bash
# Installs to a scratch prefix, builds the Debian package and the RPM, checks them as a distribution would (lintian,
# rpmlint, the manual pages, the licence, the icons, the same files in both), unpacks the Debian package into a
# scratch root and starts the installed simulator the way its desktop entry does: in the entry's Path, by its Exec line.
#   run-package-test.sh <build-folder>
set -euo pipefail
trap 'echo "run-package-test.sh: line $LINENO failed" >&2' ERR
build=$(realpath "$1")
source=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# An install to a prefix of one's own points the desktop entry at that prefix.
cmake --install "$build" --prefix "$scratch/prefix" > /dev/null
grep -qx "Path=$scratch/prefix/share/brinell" "$scratch/prefix/share/applications/brinell.desktop"
test -x "$scratch/prefix/bin/brinell"

(cd "$build" && cpack -G DEB -B "$scratch/package" > "$scratch/cpack.log") ||
    { cat "$scratch/cpack.log"; exit 1; }
deb=$(ls "$scratch"/package/*.deb)
dpkg-deb --info "$deb" | grep -E 'Package|Depends'
dpkg-deb --field "$deb" Depends | grep -q 'qt6-translations-l10n'
root="$scratch/root"
dpkg -x "$deb" "$root"

# No error and no warning of lintian but those on the maintainer's address, which the project does not have yet.
lintian --suppress-tags bogus-mail-host,bogus-mail-host-in-debian-changelog "$deb" > "$scratch/lintian.log" 2>&1 ||
    { cat "$scratch/lintian.log"; exit 1; }
if grep -E '^[EW]: ' "$scratch/lintian.log"; then exit 1; fi

# The RPM holds the same files with the same contents; only the programs differ, stripped by each packager's tools.
# rpm's own links from build ids to the programs are not files of the project.
rpm=$("$source/packaging/build-rpm.sh" "$build" "$scratch/package")
rpm --query --package --requires "$rpm" | grep -qx 'qt6-qttranslations'
diff <(rpm --query --package --queryformat '%{DESCRIPTION}\n' "$rpm") "$source/packaging/description"
rpmlint --config "$source/packaging/rpmlint.toml" "$rpm" > "$scratch/rpmlint.log" || { cat "$scratch/rpmlint.log"; exit 1; }
rpm_root="$scratch/rpm-root"
mkdir "$rpm_root"
rpm2cpio "$rpm" | (cd "$rpm_root" && cpio --extract --make-directories --quiet)
files_in() { (cd "$1" && find . ! -type d ! -path './usr/lib/.build-id/*' | sort); }
diff <(files_in "$root") <(files_in "$rpm_root")
diff --recursive "$root/usr/share" "$rpm_root/usr/share"

# The manual pages render without a warning, in English and in Russian, and `man -L ru` finds the Russian ones.
for page in {man1,ru/man1}/{brinell,brinell-key}.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 man --warnings --encoding=UTF-8 --local-file --troff-device=utf8 --ditroff \
        "$root/usr/share/man/$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "$page: $warnings"; exit 1; }
done
MANPATH="$root/usr/share/man" LC_ALL=C.UTF-8 man -L ru brinell | grep -q '^ОПИСАНИЕ'
MANPATH="$root/usr/share/man" LC_ALL=C.UTF-8 man brinell-key | grep -q '^DESCRIPTION'

# The copyright file is machine-readable and carries the licence of the repository, word for word.
copyright="$root/usr/share/doc/brinell/copyright"
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright"
licence_text() { awk '/^License: /{text = ""; next} /^ /{sub(/^ /, ""); if ($0 == ".") $0 = ""; text = text $0 "\n"} END {printf "%s", text}' "$1"; }
diff <(licence_text "$copyright") <(sed -n '/^Permission/,$p' "$source/LICENSE")
grep -q '<project_license>MIT</project_license>' "$root"/usr/share/metainfo/*.metainfo.xml
test -s "$root/usr/share/doc/brinell/changelog.gz"

# The scalable icon is an SVG drawing, and the larger PNG icons are that drawing rendered at their size.
svg="$root/usr/share/icons/hicolor/scalable/apps/brinell.svg"
test "$(xmllint --xpath 'namespace-uri(/*)' "$svg")" = http://www.w3.org/2000/svg
test "$(xmllint --xpath 'string(/*/@viewBox)' "$svg")" = '0 0 32 32'
for size in 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --output "$scratch/icon-$size.png" "$svg"
    compare -metric AE -fuzz 2% "$scratch/icon-$size.png" "$root/usr/share/icons/hicolor/${size}x${size}/apps/brinell.png" \
        null: 2> "$scratch/compare.log" || { echo "the $size-pixel icon differs from the drawing:"; cat "$scratch/compare.log"; exit 1; }
done

entry="$root/usr/share/applications/brinell.desktop"
desktop-file-validate "$entry"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
test -x "$root/usr/bin/brinell-key"
"$root/usr/bin/brinell-key" --material 1 | grep -q '4.3711'

path=$(sed -n 's/^Path=//p' "$entry")
exec_line=$(sed -n 's/^Exec=//p' "$entry")
test "$path" = /usr/share/brinell
for n in 1 2 3; do test -s "$root$path/схема-$n.jpg"; done

# Started in the scheme pictures' folder, the program must show its setup window.
cat > "$scratch/start.sh" <<START
#!/usr/bin/env bash
cd "$root$path"
"$root/usr/bin/$exec_line" &
pid=\$!
for _ in \$(seq 50); do
    xwininfo -root -tree | grep -q 'Определение твердости по Бринеллю' && break
    sleep 0.1
done
xwininfo -root -tree | grep -q 'Определение твердости по Бринеллю'
kill -0 \$pid
kill \$pid
START
chmod +x "$scratch/start.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" "$scratch/start.sh"
echo "The package installs and starts from its desktop entry."
