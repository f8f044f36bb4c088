#!/usr/bin/env bash
# `make windows`: the Windows build in build-windows/ (README, "Windows"): the
# libraries from build-deps.sh, the two programs cross-compiled, the portable folder
# laid out by `cmake --install`, then its zip and the installer.
#
#   packaging/windows/make-windows.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-windows}
here=packaging/windows

prefixes=$("$here/build-deps.sh" | sed -n 's/^PREFIXES=//p')
export BRINELL_WINDOWS_PREFIXES=$prefixes

if [ ! -e "$build/build.ninja" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="${prefixes//:/;}" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
fi
cmake --build "$build" --target brinell brinell-key

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=brinell-$version
stage=$build/stage
rm -rf "$stage"
cmake --install "$build" --prefix "$stage/$name"

zip=$build/$name-windows-x64.zip
rm -f "$zip"
(cd "$stage" && cmake -E tar cf "../$(basename "$zip")" --format=zip "$name")

# The installer's file lists: the program's part, the teacher's part and, for the
# uninstaller, every file and then every folder, deepest first.
files=$build/installer-files.nsh
{
    echo '!macro program_files'
    (cd "$stage/$name" && find . -type f ! -name brinell-key.exe | sort) | while read -r f; do
        dir=$(dirname "${f#./}")
        [ "$dir" = . ] && dir= || dir=\\${dir//\//\\}
        echo "    SetOutPath \"\$INSTDIR$dir\""
        echo "    File \"$PWD/$stage/$name/${f#./}\""
    done
    echo '!macroend'
    echo '!macro key_files'
    echo "    File \"$PWD/$stage/$name/brinell-key.exe\""
    echo '!macroend'
    echo '!macro remove_files'
    (cd "$stage/$name" && find . -type f | sort) | while read -r f; do
        f=${f#./}
        echo "    Delete \"\$INSTDIR\\${f//\//\\}\""
    done
    (cd "$stage/$name" && find . -mindepth 1 -type d | sort -r) | while read -r d; do
        d=${d#./}
        echo "    RMDir \"\$INSTDIR\\${d//\//\\}\""
    done
    echo '!macroend'
} >"$files"

setup=$build/$name-setup.exe
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DICON="$PWD/assets/brinell.ico" \
    -DOUTFILE="$PWD/$setup" -DFILES="$PWD/$files" "$here/installer.nsi"

ls -l "$zip" "$setup"
