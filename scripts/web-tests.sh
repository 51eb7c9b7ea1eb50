#!/usr/bin/env bash
# The platform/ and core/ suites built for the browser (WebAssembly, with Debian 13's emscripten) and run under
# node, in the Debian 13 root of the browser build (scripts/web-root.sh); fails if any test fails, and lists the
# tests that skip themselves there with their reasons.
#
# GoogleTest (Debian 13's source in /usr/src/googletest) and libcsv (Debian 13's source; the writing pieces read
# CSV with it) are built for the browser once per version and kept in the root's cache, each under a lock of its
# own (scripts/cache-lock.sh), and a compiler cache there keeps what was compiled. Under node the tests reach
# the tree's fixtures and their temporary folders in the host's own file system (NODERAWFS).
#
# Usage: scripts/web-tests.sh
# Environment: TAMVESIO_JOBS (parallel jobs, default: all cores), XDG_CACHE_HOME.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != --in-root ]; then
    exec bash scripts/web-root.sh 'bash scripts/web-tests.sh --in-root'
fi

# From here on, in the root (/src is this tree, /cache is kept between runs).
jobs=${TAMVESIO_JOBS:-$(nproc)}
. scripts/cache-lock.sh
build=build/web-tests
emscripten=$(dpkg-query -W -f='${Version}' emscripten)
# Emscripten's JavaScript exceptions, as the quiz for the browser has them: the run-time errors are exceptions.
flags=-sDISABLE_EXCEPTION_CATCHING=0

# GoogleTest for the browser, without threads, into $googletest unless it is there.
build_googletest() {
    hold_cache_entry "$googletest"
    if [ -f "$googletest/.complete" ]; then
        release_cache_entry
        return 0
    fi
    echo "== GoogleTest $(dpkg-query -W -f='${Version}' googletest) for the browser"
    rm -rf "$googletest" "$googletest.build"
    emcmake cmake -S /usr/src/googletest -B "$googletest.build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$googletest" -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=ON \
        -DCMAKE_CXX_FLAGS="$flags" >/dev/null
    cmake --build "$googletest.build" --parallel "$jobs" >/dev/null
    cmake --install "$googletest.build" >/dev/null
    rm -rf "$googletest.build"
    touch "$googletest/.complete"
    release_cache_entry
}

# libcsv (one C file) from Debian's source for the browser, into $libcsv unless it is there.
build_libcsv() {
    hold_cache_entry "$libcsv"
    if [ -f "$libcsv/.complete" ]; then
        release_cache_entry
        return 0
    fi
    echo "== libcsv $libcsv_version for the browser"
    rm -rf "$libcsv" "$libcsv.src"
    mkdir -p "$libcsv.src/download" "$libcsv/include" "$libcsv/lib"
    (cd "$libcsv.src/download" && apt-get source -qq --download-only "libcsv=$libcsv_version" &&
        dpkg-source --no-check -x ./*.dsc "$libcsv.src/libcsv" >/dev/null)
    emcc -O2 -c "$libcsv.src/libcsv/libcsv.c" -o "$libcsv.src/libcsv.o"
    emar rcs "$libcsv/lib/libcsv.a" "$libcsv.src/libcsv.o"
    cp "$libcsv.src/libcsv/csv.h" "$libcsv/include/"
    rm -rf "$libcsv.src"
    touch "$libcsv/.complete"
    release_cache_entry
}

started=$SECONDS
googletest=/cache/googletest-$(dpkg-query -W -f='${Version}' googletest)-wasm-$emscripten
libcsv_version=$(apt-cache showsrc libcsv | sed -n 's/^Version: //p' | sort -V | tail -n 1)
libcsv=/cache/libcsv-$libcsv_version-wasm-$emscripten
googletest=${googletest//[:+~]/_}
libcsv=${libcsv//[:+~]/_}
build_googletest
build_libcsv

echo "== platform/ and core/ built for the browser (emscripten $emscripten)"
export CCACHE_DIR=/cache/ccache CCACHE_MAXSIZE=2G
ccache --zero-stats >/dev/null
# Compiled optimised (-O3), but linked without binaryen's optimising passes (-O1): those take 20 s of two cores
# for the four programs and test nothing of ours.
emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAMVESIO_GUI=OFF -DTAMVESIO_WRITING=ON \
    -DTAMVESIO_WERROR=ON -DCMAKE_PREFIX_PATH="$googletest" -DCMAKE_FIND_ROOT_PATH="$googletest" \
    -DTAMVESIO_LIBCSV_PREFIX="$libcsv" -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags -O1" >/dev/null
cmake --build "$build" --parallel "$jobs"
ccache --show-stats | grep -m 2 -E 'Hits|Misses' || true

echo "== platform/ and core/ tests under node $(node --version)"
rm -f "$build"/tests/*/*_tests.xml
status=0
ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 600 || status=$?
echo "   skipped under node, and why:"
python3 - "$build"/tests/*/*_tests.xml <<'LIST'
import os
import sys
import xml.etree.ElementTree as tree
for results in sys.argv[1:]:
    if not os.path.exists(results):
        continue  # a program that never got to its end, which CTest reported above
    for case in tree.parse(results).iter("testcase"):
        for skipped in case.iter("skipped"):
            reason = skipped.get("message", "").strip().splitlines()[-1]
            print(f"   {case.get('classname')}.{case.get('name')}: {reason}")
LIST
echo "== web tests done in $((SECONDS - started)) s"
exit "$status"
