#!/usr/bin/env bash
# `make test-windows`: the Windows build's tests under Wine (README, "Windows"), after
# `make windows` has built build-windows/. In a fresh Wine prefix set to Windows 10, on
# an Xvfb display with openbox:
#   - the model's, the key's and the scheme files' test programs, cross-built;
#   - brinell-key.exe --variants 25 --seed X --csv gives the Linux build's bytes, and
#     writes its sheet, workbook and Moodle bank under Russian names;
#   - a whole trial with the program from the unpacked zip: windows at their places,
#     a screenshot of each step, the magnified view under the grid pixel for pixel the
#     Linux program's; without схема-1.jpg, the message box;
#   - the installer, silent, and its uninstaller.
# Screenshots and logs stay in build-windows/wine-test/.
set -euo pipefail
cd "$(dirname "$0")/../.."
windows=${1:-build-windows}
linux=${2:-build}
out=$PWD/$windows/wine-test
export BRINELL_WINDOWS_PREFIXES=$(packaging/windows/build-deps.sh --check | sed -n 's/^PREFIXES=//p')
failures=0
step() { echo "== $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --build "$windows" --target model_tests key_tests scheme_file_tests
[ -e "$linux/build.ninja" ] || cmake -S . -B "$linux" -G Ninja
cmake --build "$linux" --target brinell brinell-key

. tests/wine/wine-session.sh
rm -rf "$out"
wine_session_start "$out"
# The test programs find the compiler's runtime DLLs where the cross compiler keeps
# them, and Qt's and libjpeg's in the cache.
runtime=
for dll in libstdc++-6.dll libwinpthread-1.dll; do
    runtime="$runtime;$(winepath -w "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)")")"
done
for prefix in ${BRINELL_WINDOWS_PREFIXES//:/ }; do
    runtime="$runtime;$(winepath -w "$prefix/bin")"
done
export WINEPATH=${runtime#;}

step "test programs"
ctest --test-dir "$windows" --output-on-failure || fail "test programs"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$windows/CMakeCache.txt")
mkdir -p "$out/zip"
(cd "$out/zip" && cmake -E tar xf "../../brinell-$version-windows-x64.zip")
folder=$out/zip/brinell-$version

step "brinell-key --csv, against the Linux build"
seed="ИС-21"
"$linux/src/key/brinell-key" --variants 25 --seed "$seed" --csv >"$out/key-linux.csv"
wine "$folder/brinell-key.exe" --variants 25 --seed "$seed" --csv >"$out/key-windows.csv" ||
    fail "brinell-key.exe exit status $?"
cmp "$out/key-linux.csv" "$out/key-windows.csv" || fail "the key's CSV differs from the Linux build's"

step "brinell-key's files under Russian names"
files=$out/key-files
mkdir -p "$files"
(cd "$files" && wine "$folder/brinell-key.exe" --variants 5 --seed "$seed" --pdf листы.pdf \
    --xlsx группа.xlsx --moodle вопросы.xml >/dev/null) || fail "brinell-key.exe exit status $?"
"$linux/src/key/brinell-key" --variants 5 --seed "$seed" --moodle "$files/moodle-linux.xml" >/dev/null
cmp "$files/moodle-linux.xml" "$files/вопросы.xml" || fail "the Moodle bank differs from Linux's"
for name in листы.pdf группа.xlsx; do
    [ -s "$files/$name" ] || fail "no $name"
done

step "a whole trial"
tests/wine/trial-test.sh trial "$folder" "$out/shots-windows" wine "$folder/brinell.exe" ||
    fail "the trial under Wine"
wineserver --kill || true
tests/wine/trial-test.sh trial schemes "$out/shots-linux" "$PWD/$linux/src/brinell" ||
    fail "the trial on Linux"
compare -metric AE "$out/shots-linux/magnified-view.png" "$out/shots-windows/magnified-view.png" \
    "$out/magnified-difference.png" 2>"$out/magnified-difference.txt" ||
    fail "the magnified view differs from Linux in $(cat "$out/magnified-difference.txt") pixels"

step "a missing scheme picture"
cp -r "$folder" "$out/without-scheme"
rm "$out/without-scheme/схема-1.jpg"
tests/wine/trial-test.sh missing-scheme "$out/without-scheme" "$out/shots-missing-scheme" \
    wine "$out/without-scheme/brinell.exe" || fail "no message box for the missing picture"
wineserver --kill || true

step "the installer"
tests/wine/installer-test.sh "$windows/brinell-$version-setup.exe" \
    "$windows/brinell-$version-windows-x64.zip" || fail "the installer"

wine_session_stop
if [ "$failures" != 0 ]; then
    echo "Windows tests: $failures failed (screenshots and logs in $out)"
    exit 1
fi
echo "Windows tests: all passed (screenshots in $out)"
