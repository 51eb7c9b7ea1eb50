#!/usr/bin/env bash
# Builds the Debian package and checks it as a distribution would: lintian with no error and no warning, the
# fields, the files it must carry, the desktop entries and AppStream metadata, the author check on the installed
# question set, the editor's command-line export and import of it; then starts the installed quiz and editor
# under Xvfb the way their desktop entries do (the Exec command in the Path folder, or in the home folder) and
# passes when each one's window appears, named as the entry names it, with the window class the entry declares.
# Last, it works the installed quiz program through a short quiz (tests/system/program_under_xvfb.sh).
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
# libcsv3 comes in through the shared-library dependencies of the editor and the check; Qt's translations give
# the Japanese editor's dialogs their Japanese.
for wanted in libqt6widgets6 libcsv3 fonts-ipafont-gothic fonts-ipafont-mincho qt6-translations-l10n; do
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
programs=(tamvesio tamvesio-editor tamvesio-question-check)
for program in "${programs[@]}"; do
    for file in usr/bin/$program usr/share/man/man1/$program.1.gz; do
        [ -f "$root/$file" ] || fail "the package does not carry /$file"
    done
done
for file in usr/share/doc/tamvesio/copyright usr/share/doc/tamvesio/changelog.gz; do
    [ -f "$root/$file" ] || fail "the package does not carry /$file"
done
count=$(find "$root/usr/share/tamvesio/question" -name '*.txt' | wc -l)
[ "$count" -eq 70 ] || fail "the package holds $count question files, not 70"
# One desktop entry and one AppStream component for each windowed program, each component launching its entry.
applications=$root/usr/share/applications
metainfo=$root/usr/share/metainfo
quiz_id=org.tamvesio.Tamvesio
editor_id=org.tamvesio.Tamvesio.Editor
for id in $quiz_id $editor_id; do
    desktop-file-validate "$applications/$id.desktop"
    appstreamcli validate "${appstream_options[@]}" "$metainfo/$id.metainfo.xml"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo/$id.metainfo.xml" ||
        fail "$id.metainfo.xml does not launch $id.desktop"
    grep -q '^Categories=Education;' "$applications/$id.desktop" || fail "$id.desktop is not in Education"
done
# Japanese desktops show the editor under its Japanese name, the others under its English one.
grep -qx 'Name\[ja\]=Tamvesio 問題エディタ' "$applications/$editor_id.desktop" ||
    fail "the editor's desktop entry has no Japanese name 「Tamvesio 問題エディタ」"
grep -qx 'Name=Tamvesio Question Editor' "$applications/$editor_id.desktop" ||
    fail "the editor's desktop entry has no English name"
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
    for program in "${programs[@]}"; do
        [ "$(command -v "$program")" = "/usr/bin/$program" ] || fail "$program is not on PATH after the installation"
    done
    man -w "${programs[@]}" > /dev/null || fail "man does not find the manual pages"
    bin=/usr/bin
    data=
else
    echo "== unpacked into a scratch root (set CI=true to install system-wide)"
    bin=$root/usr/bin
    data=$root
fi
# Where the desktop starts a program of entry $1: the command of its Exec line, the folder of its Path line.
entry_program() { echo "$bin/$(sed -n 's/^Exec=//p' "$applications/$1.desktop")"; }
entry_folder() { sed -n 's/^Path=//p' "$applications/$1.desktop"; }
installed_set=$data$(entry_folder $quiz_id)/question
[ "$(entry_program $editor_id)" = "$bin/tamvesio-editor" ] || fail "the editor's desktop entry does not start it"
[ -z "$(entry_folder $editor_id)" ] ||
    fail "the editor's desktop entry names a folder: started there, it would open a set the user cannot save"

echo "== the author check on the installed question set"
"$bin/tamvesio-question-check" "$installed_set" ||
    fail "tamvesio-question-check finds problems in the installed question set"

echo "== the editor's command line on the installed question set, without a display"
# Out to a spreadsheet's file and back into a new folder: the same 70 questions, and the check still content.
(
    unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
    editor=$bin/tamvesio-editor
    "$editor" --export "$installed_set" "$scratch/set.csv" > "$scratch/export.out" 2>&1 ||
        fail "tamvesio-editor --export failed: $(cat "$scratch/export.out")"
    [ ! -s "$scratch/export.out" ] || fail "tamvesio-editor --export printed: $(cat "$scratch/export.out")"
    head -c 3 "$scratch/set.csv" | cmp -s - <(printf '\xEF\xBB\xBF') || fail "the exported CSV has no byte order mark"
    "$editor" --import "$scratch/set.csv" "$scratch/imported/question" \
        > "$scratch/import.out" 2> "$scratch/import.err" || fail "tamvesio-editor --import failed: $(cat "$scratch/import.out" "$scratch/import.err")"
    # It says on standard output which files it wrote, in the system's language, and has no problem to tell.
    [ ! -s "$scratch/import.err" ] || fail "tamvesio-editor --import found problems: $(cat "$scratch/import.err")"
    [ "$(wc -l < "$scratch/import.out")" -eq 1 ] && grep -q '(1–70)' "$scratch/import.out" ||
        fail "tamvesio-editor --import did not say it wrote files 1–70: $(cat "$scratch/import.out")"
    [ "$(find "$scratch/imported/question" -name '*.txt' | wc -l)" -eq 70 ] || fail "the import did not write 70 files"
    "$bin/tamvesio-question-check" "$scratch/imported/question" > /dev/null 2>&1 ||
        fail "the check finds problems in the imported set"
    "$editor" --export "$scratch/imported/question" "$scratch/again.csv" || fail "the imported set does not export"
    cmp -s "$scratch/set.csv" "$scratch/again.csv" || fail "the imported set exports otherwise than the installed one"
    status=0
    "$editor" --import /nonexistent.csv "$scratch/none" > /dev/null 2>&1 || status=$?
    [ "$status" -eq 1 ] || fail "an import of a missing file exited $status, not 1"
    status=0
    "$editor" --import "$scratch/set.csv" > /dev/null 2>&1 || status=$?
    [ "$status" -eq 2 ] || fail "an import without a folder exited $status, not 2"
) || exit 1
echo "exported, imported into a new folder and exported again: the same CSV, and the check finds no problem"

# Starts entry $1's program under Xvfb as the desktop does, with the language $2, and passes when a window of the
# class that the entry declares appears with a name that matches $3; its screenshot goes to $4. (The name is
# read as the desktop shows it, from _NET_WM_NAME: the old WM_NAME that xdotool searches is not UTF-8.)
start_from_entry() {
    local id=$1 language=$2 name=$3 shot=$4 program folder window_class
    program=$(entry_program "$id")
    folder=$data$(entry_folder "$id")
    # A desktop starts a program without a Path in the user's home folder.
    [ -n "$(entry_folder "$id")" ] || folder=$scratch/home
    mkdir -p "$folder"
    window_class=$(sed -n 's/^StartupWMClass=//p' "$applications/$id.desktop")
    echo "== starting $program in $folder ($language)"
    cat > "$scratch/start.sh" <<SCRIPT
cd "$folder"
HOME="$scratch/home" LANGUAGE= LC_ALL= LC_MESSAGES= LANG="$language" "$program" &
pid=\$!
status=1
if window=\$(xdotool search --sync --onlyvisible --class "^$window_class\\\$" 2>/dev/null | head -n 1); then
    sleep 2
    import -window root "$shot"
    xprop -id "\$window" WM_CLASS > "$scratch/wm_class"
    xprop -id "\$window" _NET_WM_NAME > "$scratch/wm_name"
    status=0
fi
kill \$pid 2>/dev/null || true
wait \$pid 2>/dev/null || true
exit \$status
SCRIPT
    timeout 60 xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" bash "$scratch/start.sh" ||
        fail "the installed $program showed no window of the class $window_class"
    grep -q -E "= \"$name\"\$" "$scratch/wm_name" || fail "the window is named otherwise than $name: $(cat "$scratch/wm_name")"
    echo "it showed its window $(sed 's/.*= //' "$scratch/wm_name") (screenshot: $shot)"
    grep -q "\"$window_class\"\$" "$scratch/wm_class" ||
        fail "the window's class is $(cat "$scratch/wm_class"), the desktop entry declares $window_class"
    echo "window class: $window_class, as the desktop entry declares"
}
start_from_entry $quiz_id C.UTF-8 'Tamvesio' "$PWD/build/deb/installed-title.png"
# The editor in both its languages (the English texts are built into the program), on a new set: the home
# folder holds no question folder.
start_from_entry $editor_id ja_JP.UTF-8 '.* — Tamvesio 問題エディタ' "$PWD/build/deb/installed-editor-ja.png"
start_from_entry $editor_id en_US.UTF-8 '.* — Tamvesio Question Editor' "$PWD/build/deb/installed-editor-en.png"

echo "== a quiz on the installed program"
bash tests/system/program_under_xvfb.sh "$(entry_program $quiz_id)" "$installed_set" "$PWD/build/deb/installed-quiz" ||
    fail "the installed program did not go through a quiz"
