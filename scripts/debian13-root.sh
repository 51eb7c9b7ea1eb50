#!/usr/bin/env bash
# What the scripts that work in a cached Debian 13 (trixie) root share; sourced, never run. The caller sets
#   tree   this tree (bind- or overlay-mounted at /src in the root)
#   cache  the root's cache folder (the root is $cache/root, the runs' folders $cache/run.*)
#   key    the root's inputs; the root is made again when they change
#   list   the scripts/setup-debian.sh list installed in the root when it is made
#   root_env  (array) extra VARIABLE=value pairs for commands in the root
# A root is made with debootstrap from the mirror apt uses here, then the list installed. Runs never write to
# it: each sees it through an overlay in a mount namespace of its own, whose writable layer is its own folder.
release=trixie

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Unmounts everything below folder $1, deepest first, as seen in this mount namespace.
unmount_below() {
    local target
    awk -v top="$1" '$5 == top || index($5, top "/") == 1 { print $5 }' /proc/self/mountinfo | sort -r |
        while read -r target; do
            umount "$target" 2>/dev/null || umount -l "$target"
        done
}

# Removes folder $1 once nothing is mounted below it; never crosses into another file system on the way.
discard() {
    [ -e "$1" ] || return 0
    unmount_below "$1"
    ! awk -v top="$1" 'index($5, top "/") == 1 { found = 1 } END { exit !found }' /proc/self/mountinfo ||
        fail "$1 still has file systems mounted below it; not removing it"
    rm -rf --one-file-system "$1"
}

# Ends the processes still running inside the root $1 (a daemon a check left behind), which would keep its
# mounts busy.
end_processes_in() {
    local process pid
    for process in /proc/[0-9]*; do
        pid=${process#/proc/}
        [ "$pid" != $$ ] && [ "$(readlink "$process/root" 2>/dev/null)" = "$1" ] && kill -9 "$pid" 2>/dev/null
    done
    return 0
}

# Mounts what programs in root $1 expect of a running system: /proc, /sys, /dev and a fresh /tmp.
mount_system() {
    mount -t proc proc "$1/proc"
    mount --rbind /sys "$1/sys"
    mount --rbind /dev "$1/dev"
    mount -t tmpfs -o mode=1777 tmpfs "$1/tmp"
}

# Runs command $2 with bash in root $1 with a clean environment and the caller's root_env.
in_root() {
    chroot "$1" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
        LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "${root_env[@]}" bash -c "$2"
}

# The Debian archive this machine's apt installs from (not its security or updates suites), for debootstrap:
# the one of this release's own suite, or else the first that calls itself Debian.
host_mirror() {
    local codename
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    apt-get indextargets --format '$(RELEASE) $(LABEL) $(REPO_URI)' 'Identifier: Packages' |
        awk -v release="$codename" '$1 == release { print $3; found = 1; exit }
            $2 == "Debian" && !debian { debian = $3 }
            END { if (!found && debian) print debian }'
}

# Makes the root in $cache/root for the inputs $key, unless it is there already. The root also gets a deb-src
# line for its suite, so that `apt-get source` works in it.
make_root() {
    local new=$cache/root.new mirror started=$SECONDS
    [ "$(cat "$cache/inputs" 2>/dev/null)" = "$key" ] && [ -d "$cache/root" ] && return 0
    mirror=$(host_mirror)
    [ -n "$mirror" ] || fail "apt's sources name no Debian archive for this release to take Debian 13 from"
    echo "== making the Debian 13 root in $cache from $mirror (inputs changed or not cached)"
    discard "$new"
    debootstrap --variant=minbase "$release" "$new" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
        { tail -n 20 "$cache/debootstrap.log" >&2; fail "debootstrap failed (log: $cache/debootstrap.log)"; }
    echo "deb-src $mirror $release main" >"$new/etc/apt/sources.list.d/source.list"
    mkdir "$new/src"
    mount_system "$new"
    mount --bind -o ro "$tree" "$new/src"
    in_root "$new" "bash /src/scripts/setup-debian.sh $list && apt-get clean" ||
        fail "scripts/setup-debian.sh $list failed in the Debian 13 root"
    end_processes_in "$new"
    unmount_below "$new"
    rm -f "$cache/inputs"
    discard "$cache/root"
    mv "$new" "$cache/root"
    echo "$key" >"$cache/inputs"
    echo "   root made in $((SECONDS - started)) s: $(du -sh --one-file-system "$cache/root" | cut -f1)"
}

# Removes the folders of runs that a kill cut short (no trap saw it); call it only while no run can be going.
discard_stale_runs() {
    local stale
    for stale in "$cache"/run.*; do
        discard "$stale"
    done
}

# Starts a run: a folder $run of its own, with the root seen at $run/root through an overlay that takes the
# run's changes, and a running system's mounts in it. /src is left for the caller to mount.
start_run() {
    run=$(mktemp -d "$cache/run.XXXXXX")
    mkdir "$run"/{root,root-changes,root-work}
    mount -t overlay overlay \
        -o "lowerdir=$cache/root,upperdir=$run/root-changes,workdir=$run/root-work" "$run/root"
    mount_system "$run/root"
}

# Pass or fail: ends what still runs in the roots, unmounts them and removes the run's folder and a root left
# half made (only a run holding the cache's lock makes one). Install it with `trap clean_up EXIT` in the run's
# mount namespace, after taking the lock.
clean_up() {
    local status=$?
    end_processes_in "$cache/root.new"
    discard "$cache/root.new"
    if [ -n "${run:-}" ]; then
        end_processes_in "$run/root"
        discard "$run"
    fi
    exit "$status"
}

# Refuses paths that an overlay's options cannot hold.
check_paths() {
    local path
    for path in "$@"; do
        [[ "$path" != *[,:]* ]] || fail "$path must not have , or : in its path (overlays cannot name it)"
    done
}

# Runs the calling script $1 again as root in a mount namespace of its own, as `$1 --in-namespace ARGUMENT`,
# with the root's inputs as `key`: the scripts that make it (this one, scripts/setup-debian.sh and $1).
# Sets up the cache folder first.
run_in_own_namespace() {
    local script=$1 argument=$2 key sudo=()
    check_paths "$cache" "$tree"
    mkdir -p "$cache"
    key=$(cat "$here/setup-debian.sh" "$here/debian13-root.sh" "$script" | sha256sum | cut -c1-16)
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" env XDG_CACHE_HOME="$(dirname "$(dirname "$cache")")" TAMVESIO_JOBS="$jobs" key="$key" \
        unshare --mount --propagation private bash "$script" --in-namespace "$argument"
}
