#!/usr/bin/env bash
# Builds the packages as `make package` does, from a source tarball of the working tree (its tracked files):
# the Debian packages with dpkg-buildpackage under umask 002, twice in two folders to see the same bytes, and the
# RPMs with rpmbuild. The tests themselves are left out of these builds, as the suite runs them. Then checks the
# packages as a distribution would (lintian, rpmlint, hardening-check, permissions, each package's files, the same
# files in both formats, the manual pages, the licence, the icons, the metadata), unpacks the Debian packages into
# a scratch root and starts the installed simulator the way its desktop entry does: in the entry's Path, by its
# Exec line.
#   run-package-test.sh <build-folder>
set -euo pipefail
trap 'echo "run-package-test.sh: line $LINENO failed" >&2' ERR
build=$(realpath "$1")
source=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "$*" >&2; exit 1; }
group_or_other_writable() { awk '$1 !~ /^l/ && $1 ~ /^.....w|^........w/ {print}'; }

# An install to a prefix of one's own points the desktop entry at that prefix, and its files and folders are
# not writable by others whatever the umask.
(umask 002 && cmake --install "$build" --prefix "$scratch/prefix" > /dev/null)
grep -qx "Path=$scratch/prefix/share/brinell" "$scratch/prefix/share/applications/brinell.desktop"
test -x "$scratch/prefix/bin/brinell"
writable=$(find "$scratch/prefix" -perm /022 ! -type l)
[ -z "$writable" ] || fail "Writable by the group under umask 002: $writable"

# One version everywhere.
version=$(sed -n 's/^project(brinell VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
test "$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)" = "$version"
grep -qx "Version: *$version" "$source/packaging/brinell.spec"
grep -q "<release version=\"$version\"" "$source/packaging/ru.brinell.simulator.metainfo.xml"

commit=$(git -C "$source" stash create)
tarball=$("$source/packaging/make-dist.sh" "$scratch/dist" "${commit:-HEAD}")
# The compiler cache, where there is one, named outright: debhelper gives the build a HOME of its own.
if command -v ccache > /dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_DIR="$(ccache --get-config cache_dir)" CCACHE_BASEDIR="${TMPDIR:-/tmp}" \
        CCACHE_NOHASHDIR=1
fi
export DEB_BUILD_OPTIONS=nocheck
(umask 002 && "$source/packaging/build-deb.sh" "$tarball" "$scratch/deb" > /dev/null)
(umask 022 && "$source/packaging/build-deb.sh" "$tarball" "$scratch/deb-again" > /dev/null)
for deb in "$scratch"/deb/*.deb; do
    cmp "$deb" "$scratch/deb-again/$(basename "$deb")" || fail "Two builds differ: $(basename "$deb")"
done
student="$scratch/deb/brinell_${version}_amd64.deb"
teacher="$scratch/deb/brinell-teacher_${version}_amd64.deb"

# No error, no warning, no information and no pedantic note of lintian but those on the maintainer's address,
# which the project does not have yet.
lintian --pedantic --suppress-tags bogus-mail-host,bogus-mail-host-in-debian-changelog \
    "$scratch"/deb/*.changes > "$scratch/lintian.log" 2>&1 || { cat "$scratch/lintian.log"; exit 1; }
if grep -E '^[EWIP]: ' "$scratch/lintian.log"; then exit 1; fi

for deb in "$scratch"/deb/*.deb; do
    bad=$(dpkg-deb --contents "$deb" | group_or_other_writable)
    [ -z "$bad" ] || fail "$(basename "$deb") under umask 002: $bad"
done
root="$scratch/root"
dpkg -x "$student" "$root"
dpkg -x "$teacher" "$root/teacher"

# The student's package holds the simulator and no key, and depends on the fonts its windows are laid out for;
# the teacher's holds the key alone and depends on nothing of the student's.
dpkg-deb --field "$student" Depends | grep -E 'fonts-liberation2' | grep -E 'hicolor-icon-theme' |
    grep -qE 'qt6-translations-l10n'
! dpkg-deb --contents "$student" | grep -E 'brinell-key' || fail "The student's package holds the key."
! zcat "$root"/usr/share/man/{,ru/}man1/brinell.1.gz | grep -iE 'key|ключ' || fail "brinell(1) names the key."
! dpkg-deb --field "$teacher" Depends | grep -wE 'brinell' || fail "The teacher's package depends on the student's."
teacher_files=$(cd "$root/teacher" && find . ! -type d | grep -vE '^\./usr/share/(man/(ru/)?man1/brinell-key\.1\.gz|doc/brinell-teacher/.*)$')
test "$teacher_files" = ./usr/bin/brinell-key || fail "The teacher's package holds: $teacher_files"

# Hardened, stripped programs, with their debugging symbols in the -dbgsym packages under their build ids.
# Control-flow protection is not asked: Debian 12's C start files lack its property (debian/rules). Fortified
# calls are looked for in the simulator only: the key, built with the same flags, makes no libc call whose buffer
# size the compiler knows, which hardening-check reports as "only unprotected functions found".
for pair in "$root/usr/bin/brinell:brinell:" "$root/teacher/usr/bin/brinell-key:brinell-teacher:--nofortify"; do
    IFS=: read -r program package skip <<< "$pair"
    hardening-check --nocfprotection $skip "$program" > "$scratch/hardening.log" ||
        { cat "$scratch/hardening.log"; exit 1; }
    file "$program" | grep -q ', stripped'
    id=$(readelf --notes "$program" | sed -n 's/^ *Build ID: //p')
    dpkg-deb --contents "$scratch/deb/$package-dbgsym_${version}_amd64.deb" |
        grep "usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug" > /dev/null
done

# The RPMs hold the same files with the same contents, package by package, and the same descriptions; only the
# programs differ, stripped by each packager's tools. rpm's own links from build ids to the programs are not files
# of the project.
"$source/packaging/build-rpm.sh" "$tarball" "$scratch/rpm" --without tests > /dev/null
student_rpm="$scratch/rpm/brinell-$version-1.x86_64.rpm"
teacher_rpm="$scratch/rpm/brinell-teacher-$version-1.x86_64.rpm"
requires=$(rpm --query --package --requires "$student_rpm")
for package in liberation-sans-fonts hicolor-icon-theme qt6-qttranslations; do
    grep -qx "$package" <<< "$requires" || fail "brinell does not require $package."
done
! rpm --query --package --requires "$teacher_rpm" | grep -w '^brinell' || fail "brinell-teacher requires brinell."
rpmlint --config "$source/packaging/rpmlint.toml" "$student_rpm" "$teacher_rpm" > "$scratch/rpmlint.log" ||
    { cat "$scratch/rpmlint.log"; exit 1; }
if grep -E ': [EW]: ' "$scratch/rpmlint.log"; then exit 1; fi
deb_description() { dpkg-deb --field "$1" Description | tail -n +2 | sed 's/^ //; s/^\.$//'; }
files_in() { (cd "$1" && find . ! -type d ! -path './usr/lib/.build-id/*' ! -path './teacher*' | sort); }
for pair in "$student:$student_rpm:$root" "$teacher:$teacher_rpm:$root/teacher"; do
    IFS=: read -r deb rpm deb_root <<< "$pair"
    description=$(deb_description "$deb")
    [[ "$description" != *'&'* ]] || fail "$(basename "$deb"): an escaped description."
    diff <(echo "$description") <(rpm --query --package --queryformat '%{DESCRIPTION}\n' "$rpm")
    rpm_root="$scratch/rpm-root/$(basename "$rpm")"
    mkdir -p "$rpm_root"
    rpm2cpio "$rpm" | (cd "$rpm_root" && cpio --extract --make-directories --quiet)
    diff <(files_in "$deb_root") <(files_in "$rpm_root")
    diff --recursive "$deb_root/usr/share" "$rpm_root/usr/share"
done

# The manual pages render without a warning, in English and in Russian, and `man -L ru` finds the Russian ones.
for page in "$root"/usr/share/man/{man1,ru/man1}/brinell.1.gz \
    "$root"/teacher/usr/share/man/{man1,ru/man1}/brinell-key.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 man --warnings --encoding=UTF-8 --local-file --troff-device=utf8 --ditroff \
        "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: $warnings"
done
MANPATH="$root/usr/share/man" LC_ALL=C.UTF-8 man -L ru brinell | grep -q '^ОПИСАНИЕ'
MANPATH="$root/teacher/usr/share/man" LC_ALL=C.UTF-8 man brinell-key | grep -q '^DESCRIPTION'

# The copyright file is machine-readable and carries the licence of the repository, word for word.
copyright="$root/usr/share/doc/brinell/copyright"
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright"
licence_text() { awk '/^License: /{text = ""; next} /^ /{sub(/^ /, ""); if ($0 == ".") $0 = ""; text = text $0 "\n"} END {printf "%s", text}' "$1"; }
diff <(licence_text "$copyright") <(sed -n '/^Permission/,$p' "$source/LICENSE")
cmp "$copyright" "$root/teacher/usr/share/doc/brinell-teacher/copyright"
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

# What a software centre shows: the entry and the metainfo pass their validators, and the metainfo's
# screenshots are the two of docs/.
entry="$root/usr/share/applications/brinell.desktop"
desktop-file-validate "$entry"
metainfo=$(echo "$root"/usr/share/metainfo/*.metainfo.xml)
appstreamcli validate --pedantic --no-net "$metainfo" > /dev/null
for image in $(xmllint --xpath '//screenshot/image/text()' "$metainfo"); do
    test -s "$source/docs/$(basename "$image")"
done

"$root/teacher/usr/bin/brinell-key" --material 1 | grep -q '4.3711'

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
echo "The packages build as Debian and RPM distributions build them, and the simulator starts from its entry."
