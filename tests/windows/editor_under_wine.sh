#!/usr/bin/env bash
# The zip's question editor as a teacher uses it, under Wine on a bare Xvfb in a Japanese locale: unpacked into an
# empty folder, tamvesio-editor.exe started there (as Explorer starts it, in its own folder) opens question\ beside
# it, its window in Japanese; question 28's answer and shown answer are changed by keyboard in the table ("pass"
# becomes "hand") and saved with Ctrl+S. Exactly that file changes, and it reads back as code page 932 with the
# new fields. The zip's quiz then asks it: started on a folder whose every question is the saved file, it takes
# the old answer for wrong, showing the new shown answer, and the new one for right. (The editor's command line
# has a check of its own, editor_command_line_under_wine.sh.) Screenshots go to SCREENSHOT_FOLDER.
# Usage: editor_under_wine.sh ZIP SCREENSHOT_FOLDER
set -euo pipefail
zip=$(realpath "$1")
mkdir -p "$2"
shots=$(realpath "$2")
# shellcheck source=tests/windows/wine_session.sh
source "$(dirname "$0")/wine_session.sh"
need unzip cmp
shot_prefix=editor
rm -f "$shots/$shot_prefix"-*.png

mkdir "$work/unpacked" "$work/original"
(cd "$work/unpacked" && unzip -q "$zip")
(cd "$work/original" && unzip -q "$zip" 'Tamvesio/question/*')
folder=$work/unpacked/Tamvesio
[ -f "$folder/tamvesio-editor.exe" ] || fail "no tamvesio-editor.exe in the zip"
[ -f "$folder/tamvesio-question-check.exe" ] || fail "no tamvesio-question-check.exe in the zip"

# The six fields of question file $1 as Python reads code page 932, one a line.
fields_of() {
    python3 -c 'import csv, sys
for field in next(csv.reader(open(sys.argv[1], encoding="cp932", newline=""))): print(field)' "$1"
}
# The programs run as on a Japanese Windows, the teacher's: Wine takes its locale (and the ANSI code page, 932)
# from the environment of each program it starts.
japanese=(env LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8)
# Keys, one at a time, to the window that has the focus.
keys() { xdotool key --delay 60 "$@"; }
# From anywhere in the table to the cell of question 28 in column $1 (0 is 番号): the first cell, then down
# and right.
to_cell() {
    keys ctrl+Home
    for _ in $(seq 27); do keys Down; done
    for _ in $(seq "$1"); do keys Right; done
}
# Replaces the text of the current cell with $1 as a teacher does: F2, select all, type, Enter.
edit_cell() {
    keys F2
    keys ctrl+a
    xdotool type --delay 30 "$1"
    keys Return
}

start_x_server
start_wine
cd "$folder"
# The question check measures the shipped set with the quiz's fonts, as the editor's window does: no problem,
# in Japanese as in the C locale (Wine then names the IPA faces in English).
for locale in ja_JP.UTF-8 C; do
    LANG=$locale LC_ALL=$locale wine tamvesio-question-check.exe question >"$work/check.log" 2>&1 ||
        fail "the question check under $locale finds problems in the shipped set: $(cat "$work/check.log")"
done
"${japanese[@]}" wine tamvesio-editor.exe >"$work/editor.log" 2>&1 &
editor_pid=$!
background+=("$editor_pid")
editor=$(editor_window) || fail "the editor showed no window: $(cat "$work/editor.log")"
[[ $(editor_title "$editor") == *"— Tamvesio 問題エディタ" ]] || fail "the editor does not speak Japanese: $(editor_title "$editor")"
wait_for_paint "$editor" || fail "the editor's window is never painted"
echo "editor: $(editor_title "$editor"), client area $(client_size "$editor")"
import -window "$editor" "$shots/$shot_prefix-1-opened.png"

# The pointer in the window gives it the keyboard on a server without a window manager.
xdotool mousemove --window "$editor" 200 10
to_cell 4
edit_cell hand
to_cell 5
edit_cell "Can you hand the salt?"
import -window "$editor" "$shots/$shot_prefix-2-changed.png"
keys ctrl+s
saved=false
for _ in $(seq 100); do
    if ! cmp -s "$folder/question/28.txt" "$work/original/Tamvesio/question/28.txt"; then
        saved=true
        break
    fi
    sleep 0.1
done
$saved || fail "Ctrl+S did not write question\\28.txt"
sleep 1  # a save that wrote more than the one file would have done so by now
import -window "$editor" "$shots/$shot_prefix-3-saved.png"
changed=$(cd "$folder/question" && for file in *; do
    cmp -s "$file" "$work/original/Tamvesio/question/$file" || echo "$file"
done)
[ "$changed" = 28.txt ] || fail "the save changed these files, not only 28.txt: $changed"
[ "$(ls "$folder/question" | wc -l)" -eq 70 ] || fail "the save left other files in question\\: $(ls "$folder/question")"
fields_of "$folder/question/28.txt" >"$work/fields"
printf '%s\n' 28 "$(sed -n 2p "$work/fields")" "Can you" "the salt?" hand "Can you hand the salt?" >"$work/expected"
diff "$work/expected" "$work/fields" >&2 || fail "question\\28.txt does not read back with the new answer"
echo "saved: only question\\28.txt changed, and it reads back with the answer \"hand\""

# Saved, the window closes without asking.
keys alt+F4
status=0
for _ in $(seq 200); do kill -0 "$editor_pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$editor_pid" 2>/dev/null && fail "the saved editor did not close on Alt+F4"
wait "$editor_pid" || status=$?
[ "$status" -eq 0 ] || fail "the editor ended with status $status: $(cat "$work/editor.log")"
echo "closed: status 0"

# The quiz picks its questions at random: on a folder of 70 copies of the saved file, every pick is question 28.
mkdir -p "$work/run/question"
for number in $(seq 70); do cp "$folder/question/28.txt" "$work/run/question/$number.txt"; done
cd "$work/run"
shot_prefix="editor-quiz"
quiz_then_exit "$work/run" "wrong=pass right=hand" "${japanese[@]}" wine "$folder/tamvesio.exe"

echo "screenshots in $shots"
