#!/bin/sh
# Runs the tests of GoogleTest program $1 that filter $2 picks as the unprivileged user nobody: the cases that
# root, reading any file whatever its permissions, skips. Everything they touch lies in a fresh folder of
# nobody's own under /tmp (a copy of the program, the working directory, the temporary files), for the build
# tree may lie where nobody cannot reach it (a clone in a folder only its owner may enter).
# Not root: those cases ran in the ordinary list already, and this prints "not root: nothing to add".
# Usage: as_nobody.sh PROGRAM FILTER
set -u
if [ "$(id -u)" -ne 0 ]; then
    echo "not root: nothing to add"
    exit 0
fi
folder=$(mktemp -d /tmp/tamvesio-as-nobody.XXXXXX) || exit 1
trap 'rm -rf "$folder"' EXIT
cp "$1" "$folder/tests" || exit 1
chown -R 65534:65534 "$folder" || exit 1
cd "$folder" || exit 1
TMPDIR=$folder setpriv --reuid=65534 --regid=65534 --clear-groups ./tests --gtest_filter="$2"
