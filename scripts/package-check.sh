#!/usr/bin/env bash
# Builds the Debian package, validates its desktop entry and AppStream metadata, installs it (with dpkg when
# root, else into a scratch root) and starts the installed program under Xvfb the way the desktop entry
# does: its Exec command in its Path folder. Passes when the title window appears.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/deb
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF
cmake --build "$build" --parallel "$(nproc)"
(cd "$build" && cpack -G DEB > cpack.log) || { cat "$build/cpack.log"; exit 1; }
deb=$(ls "$build"/tamvesio_*.deb)
echo "built $deb"
dpkg-deb --field "$deb" Package Version Depends Recommends

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch/root"
desktop_file=$scratch/root/usr/share/applications/org.tamvesio.Tamvesio.desktop
desktop-file-validate "$desktop_file"
appstreamcli validate --no-net "$scratch/root/usr/share/metainfo/org.tamvesio.Tamvesio.metainfo.xml"
count=$(find "$scratch/root/usr/share/tamvesio/question" -name '*.txt' | wc -l)
[ "$count" -eq 70 ] || { echo "the package holds $count question files, not 70" >&2; exit 1; }

exec_line=$(sed -n 's/^Exec=//p' "$desktop_file")
path_line=$(sed -n 's/^Path=//p' "$desktop_file")
if [ "$(id -u)" -eq 0 ]; then
    # On the CI machine: the real installation, dependencies and all.
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$deb" > "$scratch/apt.log" || { cat "$scratch/apt.log"; exit 1; }
    program=$(command -v "$exec_line")
    folder=$path_line
else
    program=$scratch/root/usr/bin/$exec_line
    folder=$scratch/root$path_line
fi

echo "starting $program in $folder"
cat > "$scratch/start.sh" <<SCRIPT
cd "$folder"
"$program" &
pid=\$!
if xdotool search --sync --onlyvisible --name '^Tamvesio\$' > "$scratch/window" 2>/dev/null; then
    sleep 2
    import -window root "$PWD/$build/installed-title.png"
    status=0
else
    status=1
fi
kill \$pid 2>/dev/null || true
wait \$pid 2>/dev/null || true
exit \$status
SCRIPT
if timeout 60 xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" bash "$scratch/start.sh"; then
    echo "the installed program showed its title window (screenshot: $build/installed-title.png)"
else
    echo "the installed program did not show its title window" >&2
    exit 1
fi
if [ "$(id -u)" -eq 0 ]; then
    dpkg -r tamvesio > /dev/null
fi
