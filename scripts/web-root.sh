#!/usr/bin/env bash
# Runs a command in a cached Debian 13 (trixie) root that holds what building for the browser needs: Debian 13's
# emscripten, the host Qt 6.8 tools, CMake, the font cutters and headless Chromium (`scripts/setup-debian.sh
# web-root`), with a deb-src line so that `apt-get source` works there.
#
#   bash scripts/web-root.sh 'COMMAND'
#
# runs COMMAND with bash in the root, in /src, as root, with a clean environment (PATH, HOME=/root, LANG=C.UTF-8,
# TAMVESIO_JOBS). /src is this tree itself, read and write, so what COMMAND builds there (under build/) stays in
# the tree. /cache is the folder kept between runs for builds to cache what they make ($cache/keep below, for
# example a Qt built for the browser); a build that writes there takes its own lock (flock on a file in /cache).
# Everything else COMMAND changes in the root (installed packages, /opt, /tmp) goes away with the run. Its exit
# status is COMMAND's. Another script calls it the same way, for example:
#
#   bash "$tree/scripts/web-root.sh" 'cmake -S . -B build/node -DCMAKE_TOOLCHAIN_FILE=... && ctest ...'
#
# The root is kept in ~/.cache/tamvesio/web-root/ (or $XDG_CACHE_HOME/tamvesio/web-root/) and made again only when
# this script, scripts/debian13-root.sh or scripts/setup-debian.sh has changed. A run never writes to it: it sees
# the root through an overlay whose writable layer is the run's own folder, in a mount namespace of its own. Runs
# at once share the root (a shared lock); making it takes the lock alone, so no run sees it half made.
# Needs root for debootstrap, mounts and chroot (through sudo otherwise). Environment: TAMVESIO_JOBS (parallel
# jobs, default: all cores), XDG_CACHE_HOME.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tree=$(dirname "$here")
. "$here/debian13-root.sh"

jobs=${TAMVESIO_JOBS:-$(nproc)}
list=web-root
root_env=(TAMVESIO_JOBS="$jobs")
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tamvesio/web-root

# The run, in a mount namespace of its own: whatever is still mounted when it ends goes with it.
run_in_namespace() {
    exec 9>"$cache/lock"
    flock -x 9  # alone while runs cut short are cleared and the root is made
    trap clean_up EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM HUP
    discard_stale_runs
    make_root
    flock -s 9  # from here on, other runs may share the root
    start_run
    mount --bind "$tree" "$run/root/src"
    mkdir -p "$cache/keep" "$run/root/cache"
    mount --bind "$cache/keep" "$run/root/cache"
    in_root "$run/root" "cd /src && $command"
}

case "${1:-}" in
    --in-namespace)
        command=$2
        run_in_namespace
        exit 0
        ;;
    '' | -h | --help)
        echo "usage: $0 'COMMAND'   (runs COMMAND with bash in the Debian 13 root for the browser build)" >&2
        exit 2
        ;;
esac

bash "$tree/scripts/setup-debian.sh" debian13
run_in_own_namespace "$0" "$1"
