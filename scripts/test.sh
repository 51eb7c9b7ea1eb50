#!/usr/bin/env bash
# Builds Tamvesio and runs every check, in this order: the format check; the check that platform/ and core/
# include no Qt; the test suite built with warnings as errors; the platform/ and core/ suites built for Windows
# and run under Wine (scripts/windows-build.sh tests); the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer; the fuzz targets, 60 seconds each unless TAMVESIO_FUZZ_SECONDS says otherwise;
# and the Debian package check (scripts/package-check.sh: build, lintian, contents, the installed program under
# Xvfb). The package is installed system-wide only when CI=true, and purged again; elsewhere it is unpacked
# into a scratch folder. Last, the Debian 13 leg (scripts/debian13-leg.sh): the tree built with warnings as
# errors and the whole suite run in a cached Debian 13 root, and there the package built here installed with
# apt and checked. Then the browser: the platform/ and core/ suites built with Debian 13's emscripten and run
# under node (scripts/web-tests.sh), and the quiz for the browser (scripts/web-build.sh) played in headless
# Chromium (tests/web/quiz_in_chromium.py).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh test
jobs=$(nproc)
# shellcheck source=scripts/compiler-cache.sh
source scripts/compiler-cache.sh

echo "== format check"
git ls-files -- '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

echo "== platform/ and core/ stay free of Qt"
if git grep -n -E '#\s*include\s*[<"](Q[A-Za-z]|qt)' -- platform core; then
    echo "platform/ and core/ must not include Qt headers" >&2
    exit 1
fi

echo "== build and tests"
cmake -S . -B build/ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAMVESIO_WERROR=ON "${compiler_cache[@]}"
cmake --build build/ci --parallel "$jobs"
ctest --test-dir build/ci --output-on-failure --parallel "$jobs" --timeout 300

echo "== platform/ and core/ tests cross-built for Windows, under Wine"
TAMVESIO_JOBS=$jobs bash scripts/windows-build.sh tests

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAMVESIO_WERROR=ON -DTAMVESIO_SANITIZE=ON \
    "${compiler_cache[@]}"
cmake --build build/asan --parallel "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build/asan --output-on-failure --parallel "$jobs" --timeout 600

echo "== fuzzing the field reader, the CP932 decoder, the number reader and the CSV reader"
bash scripts/fuzz.sh "${TAMVESIO_FUZZ_SECONDS:-60}"

echo "== Debian package: build, lintian, contents, start the installed program from its desktop entry"
bash scripts/package-check.sh

echo "== Debian 13: the suite built and run there, the package built here installed there"
TAMVESIO_JOBS=$jobs bash scripts/debian13-leg.sh build/deb/tamvesio_*_amd64.deb

echo "== the browser: the platform/ and core/ suites built with emscripten, under node"
TAMVESIO_JOBS=$jobs bash scripts/web-tests.sh

echo "== the quiz in the browser: built for WebAssembly (Qt cached), played in headless Chromium"
TAMVESIO_JOBS=$jobs bash scripts/web-build.sh
bash scripts/web-root.sh 'python3 tests/web/font_cut_test.py &&
    python3 tests/web/quiz_in_chromium.py build/web/site build/web/screenshots'
