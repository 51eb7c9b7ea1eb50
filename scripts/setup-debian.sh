#!/usr/bin/env bash
# Installs the Debian packages (Debian 12 or 13) that building, running or testing Tamvesio needs, and only
# those missing.
# Usage: scripts/setup-debian.sh run|package|test|bench|windows|debian13|debian13-root|web-root
set -euo pipefail

# The Linguist tools compile the editor's English texts; without them it is built speaking Japanese only. Qt's
# own translations give the Japanese editor's dialogs their Japanese buttons.
run_packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libcsv-dev
              qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-ipafont-gothic fonts-ipafont-mincho)
# build-essential, which dpkg-buildpackage takes for granted and a minimal Debian lacks.
package_packages=(build-essential debhelper dpkg-dev)
test_packages=("${package_packages[@]}" lintian googletest libgtest-dev clang clang-format xvfb xauth xdotool x11-utils
               x11-xserver-utils imagemagick strace desktop-file-utils appstream dpkg-dev file libxcb1-dev
               locales dbus dbus-daemon at-spi2-core python3-pyatspi fonts-noto-cjk ibus ibus-mozc mozc-server mozc-data
               weston xwayland qt6-wayland ccache)
bench_packages=(libbenchmark-dev libxcb1-dev xvfb xauth xdotool strace time)
# Cross-building for Windows (Qt's host tools included: the Qt build reads the host's Qt6HostInfo from
# qt6-base-dev, the editor's translations are compiled with the host's lrelease, and Qt's own Japanese texts come
# from the host's qt6-translations-l10n) and running the result under Wine.
windows_packages=(cmake ninja-build qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
                  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
                  googletest libcsv-dev dpkg-dev wine wine64 nsis unzip xvfb xauth xdotool x11-utils imagemagick
                  strace python3 fonts-ipafont-gothic fonts-ipafont-mincho ccache)
# The Debian 13 leg of the test command: on the host, what makes its Debian 13 root; in that root, the test list,
# whose compiler cache spares its builds what an earlier run compiled already.
debian13_packages=(debootstrap)
debian13_root_packages=("${test_packages[@]}")
# The Debian 13 root of the browser build (scripts/web-root.sh): emscripten, the host Qt tools that a Qt built
# for the browser uses, what `apt-get source` needs, GoogleTest's source, the font cutter, the packer and the
# headless browser of the web test with its DevTools client.
web_root_packages=(cmake ninja-build qt6-base-dev qt6-base-dev-tools emscripten dpkg-dev xz-utils python3
                   googletest fonts-ipafont-gothic fonts-ipafont-mincho libharfbuzz-bin zip brotli
                   chromium python3-websocket)

wanted=("${run_packages[@]}")
case "${1:-run}" in
    run) ;;
    package) wanted+=("${package_packages[@]}") ;;
    windows) wanted=("${windows_packages[@]}") ;;
    test) wanted+=("${test_packages[@]}") ;;
    bench) wanted+=("${bench_packages[@]}") ;;
    debian13) wanted=("${debian13_packages[@]}") ;;
    debian13-root) wanted+=("${debian13_root_packages[@]}") ;;
    web-root) wanted=("${web_root_packages[@]}") ;;
    *) echo "usage: $0 run|package|test|bench|windows|debian13|debian13-root|web-root" >&2; exit 2 ;;
esac

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
updated=false

# Installs those of the packages named that are not installed yet.
install_missing() {
    local package missing=()
    for package in "$@"; do
        [[ " ${missing[*]} " != *" $package "* ]] || continue
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    if ! $updated; then
        "${sudo[@]}" apt-get update -qq
        updated=true
    fi
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_missing "${wanted[@]}"

# Names that carry a version follow what the release installed, never a list per release: the fuzzers link
# the sanitizer runtime of the clang that builds them (libclang-rt-14-dev on Debian 12, -19- on Debian 13).
if [[ " ${wanted[*]} " == *" clang "* ]]; then
    clang_major=$(clang -dumpversion | cut -d. -f1)
    install_missing "libclang-rt-$clang_major-dev"
fi
