#!/usr/bin/env bash
# Locks on the entries of a build cache shared by the runs on one machine; sourced, never run. A build that
# makes an entry holds its lock from the check that the entry is missing until it is complete, so two runs at
# once never build into the same folder, and the second one finds the first one's entry done.

# Holds the lock of cache entry $1 (a path; the lock is the file $1.lock), waiting while another run holds it.
hold_cache_entry() {
    mkdir -p "$(dirname "$1")"
    exec {cache_entry_lock}>"$1.lock"
    flock "$cache_entry_lock"
}

# Lets go of the lock that hold_cache_entry took.
release_cache_entry() {
    exec {cache_entry_lock}>&-
}
