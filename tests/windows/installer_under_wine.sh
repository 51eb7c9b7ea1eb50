#!/usr/bin/env bash
# The installer in a fresh Wine prefix: a silent install (/S) for the whole machine under Program Files, the
# Start-menu shortcut started as Windows starts it (in the working folder it names), a quiz of one to the
# "Exit"; the editor's shortcut started the same way, its window closed again; then the silent uninstall, which
# must leave the prefix as it found it: no file, folder, shortcut or entry of the installed programs left
# behind. Screenshots go to SCREENSHOT_FOLDER.
# Usage: installer_under_wine.sh SETUP_EXE SCREENSHOT_FOLDER
set -euo pipefail
setup=$(realpath "$1")
mkdir -p "$2"
shots=$(realpath "$2")
# shellcheck source=tests/windows/wine_session.sh
source "$(dirname "$0")/wine_session.sh"
shot_prefix=installed
rm -f "$shots/$shot_prefix"-*.png

uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tamvesio'
drive_c=$WINEPREFIX/drive_c
install_dir="$drive_c/Program Files/Tamvesio"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tamvesio.lnk"
editor_shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tamvesio 問題エディタ.lnk"

# Every file and folder of the prefix's drive C:, less the temporary folders, which Windows empties itself.
drive_c_listing() { (cd "$drive_c" && find . | grep -v -E '^\./(users/[^/]+/)?(AppData/Local/)?Temp(/|$)' | LC_ALL=C sort); }

start_x_server
start_wine
drive_c_listing >"$work/before"

wine "$setup" /S
wineserver -w
[ -f "$install_dir/tamvesio.exe" ] || fail "no tamvesio.exe under Program Files after the silent install"
[ "$(ls "$install_dir/question" | wc -l)" -eq 70 ] || fail "the installed question folder does not hold 70 files"
[ -f "$shortcut" ] || fail "no Start-menu shortcut for all users"
[ -f "$install_dir/tamvesio-editor.exe" ] || fail "no tamvesio-editor.exe under Program Files"
[ -f "$editor_shortcut" ] || fail "no Start-menu shortcut 「Tamvesio 問題エディタ」 for all users"
wine reg query "$uninstall_key" /v UninstallString >"$work/entry" 2>/dev/null || fail "no entry in the installed programs"
grep -q 'uninstall.exe' "$work/entry" || fail "the entry names no uninstaller: $(cat "$work/entry")"
echo "installed: $(du -sk "$install_dir" | cut -f1) KiB under Program Files, shortcut and uninstall entry present"

# Started through the shortcut, the program finds its questions only if the shortcut names the install
# folder as the working folder. Windows starts it on its own, so no trace tells the question: one wrong answer.
quiz_then_exit "$install_dir" wrong wine start /wait /unix "$shortcut"

# The editor's shortcut opens the installed set in a window captioned with the editor's name.
wine start /wait /unix "$editor_shortcut" >"$work/editor.log" 2>&1 &
editor_start=$!
background+=("$editor_start")
editor=$(editor_window) || fail "the editor's shortcut opened no editor window: $(cat "$work/editor.log")"
wait_for_paint "$editor" || fail "the editor's window is never painted"
import -window "$editor" "$shots/$shot_prefix-editor.png"
name=$(editor_title "$editor")
[[ $name == *"Program Files"*Tamvesio*question* ]] || fail "the editor did not open the installed set: $name"
echo "editor from its shortcut: $name"
xdotool mousemove --window "$editor" 200 10 key alt+F4
closed=false
for _ in $(seq 200); do
    xwininfo -id "$editor" >/dev/null 2>&1 || { closed=true; break; }
    sleep 0.05
done
$closed || fail "the editor did not close on Alt+F4"
wait "$editor_start" || fail "the editor started from its shortcut did not end well: $(cat "$work/editor.log")"
# Every program of the installation has ended before the uninstaller runs: files in use would stay behind.
timeout 60 wineserver -w || fail "Wine's programs did not end after the editor closed"

wine "$install_dir/uninstall.exe" /S
wineserver -w
if wine reg query "$uninstall_key" >/dev/null 2>&1; then fail "the uninstall entry is still there"; fi
drive_c_listing >"$work/after"
if ! diff "$work/before" "$work/after" >"$work/left"; then
    cat "$work/left" >&2
    fail "the uninstall left these differences on drive C:"
fi
echo "uninstalled: drive C: as before the install, no uninstall entry"
echo "screenshots in $shots"
