#!/usr/bin/env bash
# Builds, once, the libraries the Windows build needs and Debian ships no Windows
# build of: Qt (Core, Gui, Widgets and the Windows platform plugin), libjpeg-turbo,
# libxlsxwriter with zlib, and googletest, cross-compiled with MinGW-w64 from Debian's own sources into a cache
# outside the work tree. Each is keyed by its version and options, so a change makes a
# new one and a rerun reuses or continues the old one (an interrupted Qt build goes on
# in the same build folder).
#
#   packaging/windows/build-deps.sh          build what is missing, print the prefixes
#   packaging/windows/build-deps.sh --check  only say whether everything is built
#
# The prefixes are printed one per line on the last line as PREFIXES=a:b:c.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
toolchain=$here/mingw-w64-x86_64.cmake
cache=${BRINELL_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/brinell-windows}
sudo=$([ "$(id -u)" = 0 ] || echo sudo)
jobs=$(nproc)

# The host's Qt tools (moc, rcc, uic, ...) build the Windows Qt, so the sources must be
# of the same version.
host_qt=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
qt_version=${host_qt%%+*}
jpeg_host=$(dpkg-query -W -f='${source:Version}' libjpeg62-turbo-dev)

qt_options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    # Without OpenGL the Windows platform plugin builds only with dynamicgl off too.
    -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_testlib=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_zstd=OFF -DFEATURE_icu=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_doubleconversion=OFF
    # Debian's source leaves out the Wintab header that the plugin's tablet input needs.
    -DFEATURE_tabletevent=OFF
)
jpeg_options=(
    -DCMAKE_BUILD_TYPE=Release -DENABLE_SHARED=ON -DENABLE_STATIC=OFF
    -DWITH_JPEG8=OFF -DWITH_TURBOJPEG=OFF -DWITH_SIMD=ON
)
gtest_options=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -Dgtest_disable_pthreads=OFF)
# The key's workbook library, static and with a static zlib in the same prefix, so
# that its pkg-config "-lxlsxwriter -lz" links and no DLL is added.
xlsx_options=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTS=OFF
    -DBUILD_EXAMPLES=OFF)

key() { printf '%s\n' "$@" | cat - "$toolchain" | sha256sum | cut -c1-10; }
qt_dir=$cache/qt-$qt_version-$(key "${qt_options[@]}")
jpeg_version=${jpeg_host#*:} # without the epoch: the prefixes are joined by colons
jpeg_dir=$cache/libjpeg-turbo-${jpeg_version%%-*}-$(key "${jpeg_options[@]}")
gtest_version=$(dpkg-query -W -f='${Version}' googletest)
gtest_dir=$cache/googletest-${gtest_version%%-*}-$(key "${gtest_options[@]}")
xlsx_host=$(dpkg-query -W -f='${source:Version}' libxlsxwriter-dev)
zlib_host=$(dpkg-query -W -f='${source:Version}' zlib1g-dev)
zlib_version=${zlib_host#*:}
xlsx_dir=$cache/libxlsxwriter-${xlsx_host%%-*}-zlib-${zlib_version%%.dfsg*}-$(key "${xlsx_options[@]}")
prefixes=$qt_dir/install:$jpeg_dir/install:$xlsx_dir/install:$gtest_dir/install

if [ "${1:-}" = --check ]; then
    for d in "$qt_dir" "$jpeg_dir" "$xlsx_dir" "$gtest_dir"; do
        [ -e "$d/install/.complete" ] || { echo "missing: $d"; exit 1; }
    done
    echo "PREFIXES=$prefixes"
    exit 0
fi

# A deb-src entry beside each of the machine's own Debian entries, in files of its own.
add_deb_src() {
    local name=/etc/apt/sources.list.d/brinell-windows-src
    [ -e "$name.sources" ] || [ -e "$name.list" ] && return
    echo "Adding deb-src entries for the machine's Debian mirror ($name.*)"
    # Debian's deb822 stanzas only: those naming a Debian mirror.
    cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             /URIs:[^\n]*debian/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' |
        $sudo tee "$name.sources" >/dev/null
    [ -s "$name.sources" ] || $sudo rm "$name.sources"
    # One-line entries of /etc/apt/sources.list likewise.
    if grep -q '^deb .*debian' /etc/apt/sources.list 2>/dev/null; then
        sed -n 's/^deb \(.*debian.*\)$/deb-src \1/p' /etc/apt/sources.list |
            $sudo tee "$name.list" >/dev/null
    fi
    $sudo apt-get -o DPkg::Lock::Timeout=900 update
}

# Unpacks a Debian source package (with Debian's patches) into $cache/src.
fetch_source() { # package version
    local dir=$cache/src/$1-$2
    if [ ! -e "$dir/.unpacked" ]; then
        add_deb_src
        rm -rf "$dir" && mkdir -p "$dir"
        (cd "$dir" && apt-get source --only-source "$1=$2")
        touch "$dir/.unpacked"
    fi
    src_dir=$(find "$dir" -mindepth 1 -maxdepth 1 -type d | head -1)
}

# Configures (once), builds and installs a CMake project under $1/{build,install}.
build_cmake() { # dir source options...
    local dir=$1 source=$2; shift 2
    [ -e "$dir/install/.complete" ] && return
    mkdir -p "$dir"
    if [ ! -e "$dir/build/build.ninja" ]; then
        cmake -S "$source" -B "$dir/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
            -DCMAKE_INSTALL_PREFIX="$dir/install" "$@"
    fi
    nice -n 19 cmake --build "$dir/build" --parallel "$jobs"
    cmake --install "$dir/build"
    touch "$dir/install/.complete"
}

export BRINELL_WINDOWS_PREFIXES=$prefixes
mkdir -p "$cache"

if [ ! -e "$jpeg_dir/install/.complete" ]; then
    fetch_source libjpeg-turbo "$jpeg_host"
    mkdir -p "$jpeg_dir"
    build_cmake "$jpeg_dir" "$src_dir" "${jpeg_options[@]}" 2>&1 | tee "$jpeg_dir.log"
fi
build_cmake "$gtest_dir" /usr/src/googletest "${gtest_options[@]}" 2>&1 | tee "$gtest_dir.log"

# zlib's static library under the name "-lz" finds, then libxlsxwriter over it.
build_xlsxwriter() {
    fetch_source zlib "$zlib_host"
    cmake -S "$src_dir" -B "$xlsx_dir/zlib-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release
    nice -n 19 cmake --build "$xlsx_dir/zlib-build" --target zlibstatic
    mkdir -p "$xlsx_dir/install/lib" "$xlsx_dir/install/include"
    cp "$xlsx_dir/zlib-build/libzlibstatic.a" "$xlsx_dir/install/lib/libz.a"
    cp "$src_dir/zlib.h" "$xlsx_dir/zlib-build/zconf.h" "$xlsx_dir/install/include/"
    fetch_source libxlsxwriter "$xlsx_host"
    build_cmake "$xlsx_dir" "$src_dir" "${xlsx_options[@]}"
}
if [ ! -e "$xlsx_dir/install/.complete" ]; then
    mkdir -p "$xlsx_dir"
    build_xlsxwriter 2>&1 | tee "$xlsx_dir.log"
fi

if [ ! -e "$qt_dir/install/.complete" ]; then
    fetch_source qt6-base "$host_qt"
    mkdir -p "$qt_dir"
    echo "Building Qt $qt_version for Windows in $qt_dir (an hour or more on two cores; log: $qt_dir/build.log)"
    start=$(date +%s)
    build_cmake "$qt_dir" "$src_dir" -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "${qt_options[@]}" \
        2>&1 | tee -a "$qt_dir/build.log"
    echo "Qt built in $(( ($(date +%s) - start) / 60 )) minutes" | tee -a "$qt_dir/build.log"
fi
echo "PREFIXES=$prefixes"
