#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running or testing Tamvesio needs, and only those missing.
# Usage: scripts/setup-debian.sh run|package|test|bench|windows
set -euo pipefail

# The Linguist tools compile the editor's English texts; without them it is built speaking Japanese only.
run_packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libcsv-dev
              qt6-tools-dev qt6-l10n-tools fonts-ipafont-gothic fonts-ipafont-mincho)
package_packages=(debhelper dpkg-dev)
test_packages=("${package_packages[@]}" lintian googletest libgtest-dev clang clang-format libclang-rt-14-dev xvfb xauth xdotool x11-utils
               imagemagick strace desktop-file-utils appstream dpkg-dev file libxcb1-dev
               dbus dbus-daemon at-spi2-core python3-pyatspi fonts-noto-cjk ibus ibus-mozc mozc-server mozc-data
               weston xwayland qt6-wayland)
bench_packages=(libbenchmark-dev libxcb1-dev xvfb xauth xdotool strace)
# Cross-building for Windows (Qt's host tools included: the Qt build reads the host's Qt6HostInfo from
# qt6-base-dev, and the editor's translations are compiled with the host's lrelease) and running the result
# under Wine.
windows_packages=(cmake ninja-build qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools
                  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
                  googletest libcsv-dev dpkg-dev wine wine64 nsis unzip xvfb xauth xdotool x11-utils imagemagick
                  strace python3 fonts-ipafont-gothic fonts-ipafont-mincho)

wanted=("${run_packages[@]}")
case "${1:-run}" in
    run) ;;
    package) wanted+=("${package_packages[@]}") ;;
    windows) wanted=("${windows_packages[@]}") ;;
    test) wanted+=("${test_packages[@]}") ;;
    bench) wanted+=("${bench_packages[@]}") ;;
    *) echo "usage: $0 run|package|test|bench|windows" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
