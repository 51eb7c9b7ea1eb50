#!/usr/bin/env bash
# Builds the quiz for the browser: a static site that any web host serves as it is.
#
# Usage: scripts/web-build.sh [FOLDER]
#   FOLDER  the question folder the site carries (1.txt .. 70.txt); dist/question, the shipped set, when none
# Leaves build/web/site/ (index.html beside everything the page loads, the set in question/, the fonts and their
# licence) and build/web/tamvesio-<version>-web.zip, the same folder.
#
# Everything is built in the Debian 13 root of scripts/web-root.sh, with Debian 13's emscripten. Qt for the
# browser is built there from Debian 13's qtbase source once per version and options, and kept in the root's
# cache (~/.cache/tamvesio/web-root/keep/) under a lock, so that two builds at once never build it twice.
# Environment: TAMVESIO_JOBS (parallel jobs, default: all cores), XDG_CACHE_HOME.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != --in-root ]; then
    folder=$(realpath -e "${1:-dist/question}") || { echo "FAIL: no question folder ${1:-}" >&2; exit 1; }
    [ -d "$folder" ] || { echo "FAIL: $folder is not a folder" >&2; exit 1; }
    # The root sees this tree only: the set goes into the build folder first.
    rm -rf build/web/input-question
    mkdir -p build/web
    cp -r "$folder" build/web/input-question
    exec bash scripts/web-root.sh "bash scripts/web-build.sh --in-root build/web/input-question ${TAMVESIO_WEB_HELLO:+hello}"
fi

# From here on, in the root (/src is this tree, /cache is kept between runs).
questions=$2
jobs=${TAMVESIO_JOBS:-$(nproc)}
. scripts/cache-lock.sh
out=build/web

# Qt's configure wants emscripten where an emsdk keeps it, named in the emsdk's .emscripten relative to the
# emsdk; Debian's sits in /usr/share/emscripten (and emcc keeps reading its own configuration there).
emsdk=/opt/emsdk
mkdir -p "$emsdk/upstream"
ln -sfn /usr/share/emscripten "$emsdk/upstream/emscripten"
echo "EMSCRIPTEN_ROOT = '/upstream/emscripten'" >"$emsdk/.emscripten"
export EMSDK=$emsdk

# Static, without threads (a static host sends no cross-origin isolation headers), without SQL (the +dfsg
# source has no SQLite), and optimised for size. The second line leaves out what the quiz never uses and the
# linker cannot drop by itself, because Qt reaches it through tables: style sheets, item views and their
# dialogs, the graphics view, the main window's parts, rich text editing, gestures, and image
# formats other than PNG and XPM.
qt_options=(-platform wasm-emscripten -qt-host-path /usr -static -release -optimize-size -no-feature-thread
            -no-feature-sql -nomake examples -nomake tests
            -no-feature-style-stylesheet -no-feature-itemviews -no-feature-completer -no-feature-filedialog
            -no-feature-fontdialog -no-feature-colordialog -no-feature-inputdialog -no-feature-errormessage
            -no-feature-wizard -no-feature-graphicsview -no-feature-mdiarea -no-feature-dockwidget
            -no-feature-mainwindow -no-feature-toolbar -no-feature-toolbox -no-feature-tabwidget
            -no-feature-calendarwidget -no-feature-datetimeedit -no-feature-gestures -no-feature-textedit
            -no-feature-textodfwriter -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
            -no-feature-sha3-fast -no-feature-movie -no-feature-imageformat_bmp -no-feature-imageformat_ppm
            -no-feature-imageformat_xbm)

# Builds Qt for the browser into the cache unless it is there; sets qt_prefix and qt_source.
build_qt() {
    local version emscripten key build started
    version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
    emscripten=$(dpkg-query -W -f='${Version}' emscripten)
    key=$(printf '%s\n' "${qt_options[@]}" "$emscripten" | sha256sum | cut -c1-12)
    qt_prefix=/cache/qt-wasm-${version//[:+~]/_}-$key
    qt_source=$qt_prefix.src/qtbase
    hold_cache_entry "$qt_prefix"
    if [ -f "$qt_prefix/.complete" ]; then
        release_cache_entry
        return 0
    fi
    echo "== Qt $version for the browser (emscripten $emscripten; not cached: building into $qt_prefix)"
    started=$SECONDS
    rm -rf "$qt_prefix" "$qt_prefix.src" "$qt_prefix.build"
    mkdir -p "$qt_prefix.src/download" "$qt_prefix.build"
    (cd "$qt_prefix.src/download" && apt-get source -qq --download-only "qt6-base=$version" &&
        dpkg-source --no-check -x ./*.dsc "$qt_source" >/dev/null)
    rm -rf "$qt_prefix.src/download"
    echo "   source unpacked in $((SECONDS - started)) s"
    (cd "$qt_prefix.build" && "$qt_source/configure" -prefix "$qt_prefix" "${qt_options[@]}" -- \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) >"$qt_prefix.build.log" 2>&1 ||
        { tail -n 40 "$qt_prefix.build.log" >&2; exit 1; }
    echo "   configured in $((SECONDS - started)) s"
    cmake --build "$qt_prefix.build" --parallel "$jobs" >>"$qt_prefix.build.log" 2>&1 ||
        { tail -n 40 "$qt_prefix.build.log" >&2; exit 1; }
    cmake --install "$qt_prefix.build" >>"$qt_prefix.build.log" 2>&1 || { tail -n 40 "$qt_prefix.build.log" >&2; exit 1; }
    rm -rf "$qt_prefix.build"
    touch "$qt_prefix/.complete"
    release_cache_entry
    echo "   Qt built in $((SECONDS - started)) s with $jobs jobs: $(du -sh "$qt_prefix" | cut -f1)"
}

build_qt

# A build folder made on another Qt keeps that Qt: CMake reads the toolchain only when it makes the folder.
for folder in "$out/cmake" "$out/hello"; do
    if [ -f "$folder/CMakeCache.txt" ] && ! grep -q "^Qt6_DIR:PATH=$qt_prefix/" "$folder/CMakeCache.txt"; then
        rm -rf "$folder"
    fi
done

# The quiz alone (no editor, no tests), optimised for size, on that Qt. Debian's Qt turns the automatic plugin
# inclusion off; without it the browser's platform plugin is not linked and the page aborts.
build_quiz() {
    echo "== the quiz for the browser"
    "$qt_prefix/bin/qt-cmake" -S . -B "$out/cmake" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF \
        -DTAMVESIO_WERROR=ON -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF \
        -DCMAKE_CXX_FLAGS=-sDISABLE_EXCEPTION_CATCHING=0 >"$out/cmake.log" 2>&1 ||
        { tail -n 40 "$out/cmake.log" >&2; exit 1; }
    cmake --build "$out/cmake" --parallel "$jobs" --target tamvesio
}

# The static site: the page, the program, Qt's loader, the set, the fonts and the licences.
make_site() {
    local site=$out/site version
    rm -rf "$site"
    mkdir -p "$site/question" "$site/fonts" "$site/licenses"
    cp app/web/index.html app/web/page.js "$site/"
    cp "$out/cmake/app/tamvesio.js" "$out/cmake/app/tamvesio.wasm" "$out/cmake/app/qtloader.js" "$site/"
    cp "$questions"/*.txt "$site/question/"
    local number
    for number in $(seq 1 70); do
        [ -f "$site/question/$number.txt" ] || echo "warning: the set has no $number.txt; the page will report it"
    done
    python3 scripts/web-font-cut.py "$site/fonts" "$site/question" \
        /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf /usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf -- \
        $(find app screens core platform -name '*.cpp' -o -name '*.h' -o -name '*.js' -o -name '*.html' | sort)
    cp /usr/share/doc/fonts-ipafont-gothic/copyright "$site/fonts/LICENSE-IPA-fonts.txt"
    cp LICENSE "$site/licenses/LICENSE-Tamvesio.txt"
    cp "$qt_source"/LICENSES/LGPL-3.0-only.txt "$qt_source"/LICENSES/GPL-3.0-only.txt "$site/licenses/" 2>/dev/null ||
        cp "$qt_source"/LICENSES/* "$site/licenses/"
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/cmake/CMakeCache.txt")
    rm -rf "$out/zip" "$out"/tamvesio-*-web.zip
    mkdir -p "$out/zip"
    cp -r "$site" "$out/zip/tamvesio-web"
    (cd "$out/zip" && zip -qr "../tamvesio-$version-web.zip" tamvesio-web)
    rm -rf "$out/zip"
    echo "== site in $site ($(du -sh "$site" | cut -f1)), zip $out/tamvesio-$version-web.zip"
    echo "   gzip-compressed: wasm $(gzip -9c "$site/tamvesio.wasm" | wc -c) bytes," \
        "fonts $(cat "$site"/fonts/*.ttf | gzip -9c | wc -c) bytes"
}

# The bare Qt window of the benchmark (scripts/web-bench.sh), in build/web/hello-site/.
build_hello() {
    echo "== a bare Qt window for the browser, the benchmark's yardstick"
    "$qt_prefix/bin/qt-cmake" -S bench/web/hello -B "$out/hello" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
        -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF -DCMAKE_CXX_FLAGS=-sDISABLE_EXCEPTION_CATCHING=0 >"$out/hello.log" 2>&1 ||
        { tail -n 40 "$out/hello.log" >&2; exit 1; }
    cmake --build "$out/hello" --parallel "$jobs"
    rm -rf "$out/hello-site"
    mkdir -p "$out/hello-site"
    cp bench/web/hello/index.html "$out/hello/hello.js" "$out/hello/hello.wasm" "$out/hello/qtloader.js" "$out/hello-site/"
}

build_quiz
make_site
[ "${3:-}" != hello ] || build_hello
