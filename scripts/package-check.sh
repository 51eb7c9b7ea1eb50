#!/usr/bin/env bash
# Builds the Debian package and checks it as a distribution would: lintian with no error and no warning, the
# fields, the files it must carry, the desktop entry and AppStream metadata, the author check on the installed
# question set; then starts the installed program under Xvfb the way the desktop entry does (its Exec command in
# its Path folder) and passes when the title window appears with the window class the entry declares, and works
# the installed program through a short quiz (tests/system/program_under_xvfb.sh).
#
# Usage: scripts/package-check.sh [PACKAGE.deb]
# Given a package built elsewhere (the Debian 13 leg checks the one built on Debian 12), it checks that package
# as it is: no build, and no lintian, which judges a build on the release that made it.
#
# Where it installs: with CI=true, system-wide with apt (as root, or through sudo), dependencies and all, and the
# package is purged again whether the check passes or fails. Anywhere else it only unpacks the package into a
# scratch folder and runs the programs from there, so nothing on the machine changes.
set -euo pipefail
# A package named on the command line is found from the caller's folder.
given=${1:+$(realpath -e "$1")}
cd "$(dirname "$0")/.."

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# AppStream 1.0 (Debian 13) warns of a missing homepage, which 0.16 (Debian 12) does not know of; the project
# has none to name, so there that warning is a note, as on Debian 12. Lintian reports any complaint of AppStream's
# validator as one tag: there it is left to the validation below, which still fails on every other warning.
appstream_options=(--no-net)
lintian_options=(--fail-on error,warning --display-info --pedantic)
if [[ "$(appstreamcli --version)" != *"version: 0."* ]]; then
    appstream_options+=(--override=url-homepage-missing=info)
    lintian_options+=(--suppress-tags appstream-metadata-validation-failed)
fi

if [ -n "$given" ]; then
    deb=$given
    mkdir -p build/deb  # for the screenshots
else
    bash scripts/package.sh
    version=$(sed -n 's/^project(Tamvesio VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
    deb=$PWD/build/deb/tamvesio_${version}_amd64.deb
    [ -f "$deb" ] || fail "no $deb: the package's version (debian/changelog) is not the project's, $version"

    echo "== lintian"
    # On the whole upload (.changes): the source package, the package, its debug symbols and the build record.
    lintian "${lintian_options[@]}" "${deb%.deb}.changes" ||
        fail "lintian found errors or warnings"
    echo "lintian: no error, no warning"
fi

echo "== fields"
dpkg-deb --field "$deb" Package Version Architecture Section Depends Recommends Installed-Size
depends=$(dpkg-deb --field "$deb" Depends)
for wanted in libqt6widgets6 fonts-ipafont-gothic fonts-ipafont-mincho; do
    [[ "$depends" == *"$wanted"* ]] || fail "Depends lacks $wanted: $depends"
done
[[ "$depends" != *qt6-qpa-plugins* ]] || fail "Depends names qt6-qpa-plugins, which the program does not use"

scratch=$(mktemp -d)
installed_here=false
finish() {
    local status=$?
    if $installed_here; then
        "${sudo[@]}" dpkg --purge tamvesio > "$scratch/purge.log" 2>&1 || {
            cat "$scratch/purge.log" >&2
            status=1
        }
    fi
    rm -rf "$scratch"
    exit "$status"
}
trap finish EXIT
# Stopped from outside (a timeout, Ctrl-C), the script still purges what it installed.
trap 'exit 130' INT
trap 'exit 143' TERM HUP

echo "== contents"
root=$scratch/root
dpkg-deb -x "$deb" "$root"
for file in usr/bin/tamvesio usr/bin/tamvesio-question-check usr/share/doc/tamvesio/copyright \
    usr/share/doc/tamvesio/changelog.gz usr/share/man/man1/tamvesio.1.gz \
    usr/share/man/man1/tamvesio-question-check.1.gz; do
    [ -f "$root/$file" ] || fail "the package does not carry /$file"
done
count=$(find "$root/usr/share/tamvesio/question" -name '*.txt' | wc -l)
[ "$count" -eq 70 ] || fail "the package holds $count question files, not 70"
desktop_file=$root/usr/share/applications/org.tamvesio.Tamvesio.desktop
desktop-file-validate "$desktop_file"
appstreamcli validate "${appstream_options[@]}" "$root/usr/share/metainfo/org.tamvesio.Tamvesio.metainfo.xml"

exec_line=$(sed -n 's/^Exec=//p' "$desktop_file")
path_line=$(sed -n 's/^Path=//p' "$desktop_file")
window_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_file")
if [ "${CI:-}" = true ]; then
    echo "== installing system-wide (CI=true)"
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    if dpkg-query -W -f='${Status}' tamvesio 2>/dev/null | grep -q "install ok installed"; then
        fail "tamvesio is installed already; this check installs and purges its own build only"
    fi
    installed_here=true
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "$deb" > "$scratch/apt.log" 2>&1 ||
        { cat "$scratch/apt.log" >&2; fail "apt could not install $deb"; }
    program=$(command -v "$exec_line") || fail "$exec_line is not on PATH after the installation"
    checker=$(command -v tamvesio-question-check) || fail "tamvesio-question-check is not on PATH"
    folder=$path_line
    man -w tamvesio tamvesio-question-check > /dev/null || fail "man does not find the manual pages"
else
    echo "== unpacked into a scratch root (set CI=true to install system-wide)"
    program=$root/usr/bin/$exec_line
    checker=$root/usr/bin/tamvesio-question-check
    folder=$root$path_line
fi

echo "== the author check on the installed question set"
"$checker" "$folder/question" || fail "tamvesio-question-check finds problems in the installed question set"

echo "== starting $program in $folder"
cat > "$scratch/start.sh" <<SCRIPT
cd "$folder"
"$program" &
pid=\$!
status=1
if window=\$(xdotool search --sync --onlyvisible --name '^Tamvesio\$' 2>/dev/null | head -n 1); then
    sleep 2
    import -window root "$PWD/build/deb/installed-title.png"
    xprop -id "\$window" WM_CLASS > "$scratch/wm_class"
    status=0
fi
kill \$pid 2>/dev/null || true
wait \$pid 2>/dev/null || true
exit \$status
SCRIPT
timeout 60 xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" bash "$scratch/start.sh" ||
    fail "the installed program did not show its title window"
echo "the installed program showed its title window (screenshot: build/deb/installed-title.png)"
grep -q "\"$window_class\"\$" "$scratch/wm_class" ||
    fail "the window's class is $(cat "$scratch/wm_class"), the desktop entry declares $window_class"
echo "window class: $window_class, as the desktop entry declares"

echo "== a quiz on the installed program"
bash tests/system/program_under_xvfb.sh "$program" "$folder/question" "$PWD/build/deb/installed-quiz" ||
    fail "the installed program did not go through a quiz"
