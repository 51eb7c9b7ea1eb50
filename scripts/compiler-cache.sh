# shellcheck shell=bash disable=SC2034
# (the scripts that source this read `compiler_cache`)
# Sourced from the top of the tree by the scripts that build on the host: their builds go through ccache, when it
# is installed, so that a second run on the same machine compiles only what changed since the first. The cache
# is the one CCACHE_DIR names, else this project's own under ~/.cache/tamvesio/ccache, capped (CCACHE_MAXSIZE,
# 2 GB unless set): each kind of build (warnings as errors, sanitizers, fuzzing, Windows) keeps under 100 MB of
# compressed objects there, so the cap holds many versions of each. Sets `compiler_cache`, the options that give
# CMake the launcher (none without ccache).
compiler_cache=()
if command -v ccache >/dev/null; then
    if [ -z "${CCACHE_DIR:-}" ]; then
        export CCACHE_DIR=${XDG_CACHE_HOME:-$HOME/.cache}/tamvesio/ccache
        export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-2G}
    fi
    # Paths inside the tree are hashed relative to it, so that another clone at another path shares the objects
    # that carry no absolute path.
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
    compiler_cache=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
