#!/usr/bin/env bash
# The Debian 13 leg of the test command. In a minimal Debian 13 (trixie) root, made with debootstrap from the
# mirror that apt uses here and holding what `scripts/setup-debian.sh debian13-root` installs there (the test
# list and a compiler cache), it checks the format with Debian 13's clang-format, builds this tree with warnings
# as errors (Qt 6.8, GCC 14) and runs the whole CTest suite, where none of the checks of the real program may
# skip; then scripts/package-check.sh checks there the Debian package built here: apt installs it, its desktop
# entries and metadata validate, the installed programs start from their entries, the quiz program runs a
# quiz, and it is purged again.
#
# The root is kept in ~/.cache/tamvesio/debian13/ (or $XDG_CACHE_HOME/tamvesio/debian13/) and made again only
# when this script or scripts/setup-debian.sh has changed. A run never writes to it: the root and the tree are
# each seen through an overlay whose writable layer is a folder of the run in the cache, in a mount namespace of
# the run's own, so the build (build/debian13 in the overlay), the installed package and the screenshots go away
# with the run; only the compiler cache beside the root is kept. Everything it mounts it unmounts, pass or fail,
# and it changes nothing on the host outside the cache.
#
# Usage: scripts/debian13-leg.sh [PACKAGE.deb]   (without a package, scripts/package.sh builds one first)
# Needs root for debootstrap, mounts and chroot (through sudo otherwise). Environment: TAMVESIO_JOBS (parallel
# jobs, default: all cores), XDG_CACHE_HOME.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tree=$(dirname "$here")
. "$here/debian13-root.sh"

# The run itself, in a mount namespace of its own: whatever is still mounted when it ends goes with it.
run_in_namespace() {
    local merged started=$SECONDS
    exec 9>"$cache/lock"
    flock 9  # one run at a time on the cached root
    trap clean_up EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM HUP
    # Runs cut short by a kill that no trap sees leave their folders; none of them is running now.
    discard_stale_runs
    make_root
    start_run
    merged=$run/root
    mkdir "$run"/{tree-changes,tree-work}
    mount -t overlay overlay -o "lowerdir=$tree,upperdir=$run/tree-changes,workdir=$run/tree-work" "$merged/src"
    # The compiler cache outlives the runs (and the root): a fresh clone compiles only what changed since.
    mkdir -p "$cache/ccache" "$merged/ccache"
    mount --bind "$cache/ccache" "$merged/ccache"
    mkdir "$merged/package"
    cp "$deb" "$merged/package/"

    echo "== Debian 13: $(in_root "$merged" '. /etc/os-release && echo "$PRETTY_NAME"'), Qt $(in_root "$merged" \
        "dpkg-query -W -f='\${Version}' qt6-base-dev"), GCC $(in_root "$merged" 'gcc -dumpfullversion')"
    echo "== Debian 13: format check with its clang-format, which must agree with Debian 12's on this tree"
    git -C "$tree" ls-files -z -- '*.cpp' '*.h' |
        in_root "$merged" 'cd /src && clang-format --version && xargs -0 clang-format --dry-run --Werror'
    echo "== Debian 13: build with warnings as errors and tests"
    in_root "$merged" 'cd /src &&
        export CCACHE_DIR=/ccache CCACHE_MAXSIZE=2G && ccache --zero-stats >/dev/null &&
        cmake -S . -B build/debian13 -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAMVESIO_WERROR=ON \
            -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null &&
        cmake --build build/debian13 --parallel "$TAMVESIO_JOBS" && ccache --show-stats &&
        ctest --test-dir build/debian13 --output-on-failure --parallel "$TAMVESIO_JOBS" --timeout 300' |
        tee "$run/ctest.log"
    # A check of the real program that skips here means the root lacks what it needs.
    if grep -E '^\s+[0-9]+ - \S*_under_\S* \(Skipped\)' "$run/ctest.log"; then
        fail "checks of the real program skipped in the Debian 13 root (above)"
    fi
    echo "== Debian 13: the package built here, installed with apt"
    in_root "$merged" "cd /src && bash scripts/package-check.sh /package/$(basename "$deb")"
    echo "== Debian 13 leg passed in $((SECONDS - started)) s"
}

jobs=${TAMVESIO_JOBS:-$(nproc)}
list=debian13-root
# In CI mode, so the package check installs system-wide in the root (in the run's overlay) and no check of the
# real program may skip.
root_env=(CI=true TAMVESIO_JOBS="$jobs")
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tamvesio/debian13
case "${1:-}" in
    --in-namespace)
        deb=$2
        run_in_namespace
        exit 0
        ;;
esac

bash "$tree/scripts/setup-debian.sh" debian13
if [ -n "${1:-}" ]; then
    deb=$(realpath -e "$1")
else
    bash "$tree/scripts/package.sh"
    deb=$(ls "$tree"/build/deb/tamvesio_*_amd64.deb)
fi
# The root is made again when this script or one that makes it changes.
run_in_own_namespace "$0" "$deb"
