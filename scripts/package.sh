#!/usr/bin/env bash
# Builds the Debian package from debian/ and leaves it in build/deb/ (tamvesio_<version>_amd64.deb), beside
# the source package a distribution would take (.dsc and .tar.xz) and the upload's .changes. The build runs in
# a copy of the tree, build/deb/src, because dpkg-buildpackage writes its results next to the tree it builds:
# so they land in build/deb/ and the checkout stays clean.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh package

out=build/deb
rm -rf "$out"
mkdir -p "$out/src"
# The tracked files and any new ones not ignored, as they stand in the working tree.
git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' file; do
    [ -e "$file" ] && printf '%s\0' "$file"
done | tar --null -T - -cf - | tar -xf - -C "$out/src"

(cd "$out/src" && dpkg-buildpackage --build=full --no-sign -j"$(nproc)" > ../build.log 2>&1) || {
    tail -n 60 "$out/build.log" >&2
    echo "the package build failed; the whole log is $out/build.log" >&2
    exit 1
}
deb=$(ls "$out"/tamvesio_*_amd64.deb)
echo "built $deb"
