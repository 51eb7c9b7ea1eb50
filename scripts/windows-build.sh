#!/usr/bin/env bash
# Builds Tamvesio for 64-bit Windows on Debian 12 or 13 and checks the result under Wine.
#
# Qt 6 for Windows is built once from Debian's own qt6-base source (the version of the host's Qt, whose moc,
# rcc and uic serve as the host tools) and kept in a cache outside the clone, keyed by that version and the
# build options, so that later runs take minutes. Leaves in build/windows/:
#   tamvesio-<version>-windows-x64.zip        the portable folder Tamvesio/
#   tamvesio-<version>-windows-x64-setup.exe  the installer
#
# Usage: scripts/windows-build.sh [all|qt|tests]
#   all    (default) Qt if not cached, the programs, the zip, the installer, the core tests and the checks of the
#          zip (the quiz, the editor with the quiz on what it saved, the editor's command line through cmd) and
#          of the installer
#   qt     only the Qt build (into the cache)
#   tests  only the platform/ and core/ tests, cross-built and run under Wine (needs no Qt)
# Environment: TAMVESIO_JOBS (parallel jobs, default: all cores), XDG_CACHE_HOME.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
what=${1:-all}
jobs=${TAMVESIO_JOBS:-$(nproc)}
triplet=x86_64-w64-mingw32
toolchain=$source_dir/cmake/mingw-w64-x86_64.cmake
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/tamvesio
out_dir=$source_dir/build/windows

bash scripts/setup-debian.sh windows
# shellcheck source=scripts/compiler-cache.sh
source scripts/compiler-cache.sh
. scripts/cache-lock.sh

# The MinGW runtime the program and the tests load: the C++ library, the unwinder and the thread library.
gcc_runtime_dir=/usr/lib/gcc/$triplet/$(ls /usr/lib/gcc/$triplet | grep -- -posix | sort -V | tail -n 1)
thread_runtime_dir=/usr/$triplet/lib
runtime_dlls=("$gcc_runtime_dir/libstdc++-6.dll" "$gcc_runtime_dir/libgcc_s_seh-1.dll"
              "$thread_runtime_dir/libwinpthread-1.dll")

# Builds and installs GoogleTest from Debian's source for MinGW, once per compiler version.
build_googletest() {
    local version prefix
    version=$(dpkg-query -W -f='${Version}' googletest)-$($triplet-g++-posix -dumpversion)
    prefix=$cache_root/googletest-$version-$triplet
    hold_cache_entry "$prefix"
    if [ ! -f "$prefix/.complete" ]; then
        echo "== GoogleTest $version for $triplet"
        rm -rf "$prefix" "$prefix.build"
        cmake -S /usr/src/googletest -B "$prefix.build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_GMOCK=OFF \
            -Dgtest_disable_pthreads=OFF >/dev/null
        cmake --build "$prefix.build" --parallel "$jobs" >/dev/null
        cmake --install "$prefix.build" >/dev/null
        rm -rf "$prefix.build"
        touch "$prefix/.complete"
    fi
    release_cache_entry
    googletest_prefix=$prefix
}

# The Qt configuration. Only Core, Gui and Widgets with the Windows platform plugin and the style plugins,
# painting in software (no OpenGL, so no run-time choice of OpenGL either); Debian's source has no wintab.h,
# so tablet events are off.
qt_options=(
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++ -DBUILD_SHARED_LIBS=ON -DCMAKE_BUILD_TYPE=Release
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_testlib=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_libb2=OFF
)

# Builds Qt for Windows into the cache unless it is there; sets qt_prefix and qt_source (its licences are
# packed with the program).
build_qt() {
    local version key src_parent build_dir started
    version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
    key=$( (printf '%s\n' "${qt_options[@]}"; cat "$toolchain"; $triplet-g++-posix -dumpversion) \
        | sha256sum | cut -c1-12)
    qt_prefix=$cache_root/qt-${version//[:+~]/_}-$triplet-$key
    src_parent=$cache_root/qt-src-${version//[:+~]/_}
    qt_source=$src_parent/qtbase
    hold_cache_entry "$src_parent"
    if [ ! -f "$src_parent/.complete" ]; then
        fetch_debian_source qt6-base "$version" "$qt_source"
        touch "$src_parent/.complete"
    fi
    release_cache_entry
    hold_cache_entry "$qt_prefix"
    [ -f "$qt_prefix/.complete" ] && { release_cache_entry; return 0; }

    echo "== Qt $version for $triplet (not cached: building into $qt_prefix)"
    started=$SECONDS
    # A build cut short is taken up where it stopped: the folder's name holds the options.
    build_dir=$qt_prefix.build
    rm -rf "$qt_prefix"
    mkdir -p "$build_dir"
    cmake -S "$src_parent/qtbase" -B "$build_dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$qt_prefix" "${qt_options[@]}" >"$build_dir.log" 2>&1 \
        || { tail -n 40 "$build_dir.log" >&2; exit 1; }
    cmake --build "$build_dir" --parallel "$jobs" >>"$build_dir.log" 2>&1 \
        || { tail -n 40 "$build_dir.log" >&2; exit 1; }
    cmake --install "$build_dir" >>"$build_dir.log" 2>&1 || { tail -n 40 "$build_dir.log" >&2; exit 1; }
    rm -rf "$build_dir"
    touch "$qt_prefix/.complete"
    release_cache_entry
    echo "   Qt built in $((SECONDS - started)) s"
}

# Debian's source of PACKAGE at VERSION, unpacked as DIR.
fetch_debian_source() {
    local package=$1 version=$2 dir=$3 sources_file=/etc/apt/sources.list.d/tamvesio-deb-src.sources sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    if ! apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources; then
        echo "   adding the Debian source archive to apt"
        # The suites of the release installed here (Debian 12 or 13), whose sources match its packages.
        local release
        release=$(. /etc/os-release && echo "$VERSION_CODENAME")
        "${sudo[@]}" tee "$sources_file" >/dev/null <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $release $release-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: $release-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
        "${sudo[@]}" apt-get update -qq
    fi
    rm -rf "$dir" "$dir.download"
    mkdir -p "$dir.download"
    (cd "$dir.download" && apt-get source -qq --download-only "$package=$version" \
        && dpkg-source --no-check -x ./*.dsc "$dir" >/dev/null)
    rm -rf "$dir.download"
}

# libcsv, which the question writing pieces read CSV with, from Debian's own source for MinGW (one C file), once
# per version; the configure steps find it through TAMVESIO_LIBCSV_PREFIX.
build_libcsv() {
    local version prefix
    version=$(dpkg-query -W -f='${source:Version}' libcsv-dev)
    prefix=$cache_root/libcsv-${version//[:+~]/_}-$triplet-$($triplet-gcc-posix -dumpversion)
    hold_cache_entry "$prefix"
    if [ ! -f "$prefix/.complete" ]; then
        echo "== libcsv $version for $triplet"
        rm -rf "$prefix"
        fetch_debian_source libcsv "$version" "$prefix.src"
        mkdir -p "$prefix/include" "$prefix/lib"
        $triplet-gcc-posix -O2 -c "$prefix.src/libcsv.c" -o "$prefix.src/libcsv.o"
        $triplet-ar rcs "$prefix/lib/libcsv.a" "$prefix.src/libcsv.o"
        cp "$prefix.src/csv.h" "$prefix/include/"
        rm -rf "$prefix.src"
        touch "$prefix/.complete"
    fi
    release_cache_entry
    export TAMVESIO_LIBCSV_PREFIX=$prefix
}

# Each Wine use gets its own prefix in a temporary folder, ended when the script ends.
wine_prefixes=()
new_wine_prefix() {
    local prefix
    prefix=$(mktemp -d "${TMPDIR:-/tmp}/tamvesio-wine.XXXXXX")
    wine_prefixes+=("$prefix")
    WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >/dev/null 2>&1
    WINEPREFIX=$prefix wineserver -w
    new_prefix=$prefix
}
end_wine_prefixes() {
    local prefix
    for prefix in "${wine_prefixes[@]}"; do
        WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
        rm -rf "$prefix"
    done
}
trap end_wine_prefixes EXIT

# The platform/ and core/ suites for Windows, run under Wine through CTest.
run_core_tests() {
    build_googletest
    local build=build/windows-tests
    echo "== platform/ and core/ tests, cross-built for Windows, under Wine"
    new_wine_prefix
    export WINEPREFIX=$new_prefix WINEDEBUG=-all
    # The runtime DLLs are found on the Wine path, so the test programs run from the build folder.
    export WINEPATH="Z:${gcc_runtime_dir//\//\\};Z:${thread_runtime_dir//\//\\}"
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_PREFIX_PATH="$googletest_prefix" -DCMAKE_FIND_ROOT_PATH="$googletest_prefix" \
        -DTAMVESIO_GUI=OFF -DTAMVESIO_WERROR=ON "${compiler_cache[@]}" >/dev/null
    cmake --build "$build" --parallel "$jobs"
    ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 300
    unset WINEPREFIX WINEPATH
}

[ "$what" = qt ] || build_libcsv

case $what in
    qt) build_qt ;;
    tests) run_core_tests ;;
    all)
        build_qt
        run_core_tests
        bash scripts/windows-package.sh "$qt_prefix" "$qt_source" "$out_dir" "${runtime_dlls[@]}"
        version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out_dir/build/CMakeCache.txt")
        echo "== the zip under Wine"
        bash tests/windows/zip_under_wine.sh "$out_dir/tamvesio-$version-windows-x64.zip" "$out_dir/screenshots"
        echo "== the zip's editor under Wine, and the quiz on what it saved"
        bash tests/windows/editor_under_wine.sh "$out_dir/tamvesio-$version-windows-x64.zip" "$out_dir/screenshots"
        echo "== the zip's editor from a command prompt under Wine"
        bash tests/windows/editor_command_line_under_wine.sh "$out_dir/tamvesio-$version-windows-x64.zip" \
            "$out_dir/screenshots"
        echo "== the installer under Wine"
        bash tests/windows/installer_under_wine.sh "$out_dir/tamvesio-$version-windows-x64-setup.exe" \
            "$out_dir/screenshots"
        echo "== done: $out_dir/tamvesio-$version-windows-x64.zip and -setup.exe, screenshots in $out_dir/screenshots"
        ;;
    *) echo "usage: $0 [all|qt|tests]" >&2; exit 2 ;;
esac
