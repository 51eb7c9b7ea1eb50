#!/usr/bin/env bash
# The real question editor read as a screen reader reads it: opened on a copy of the question fixture, on a bare
# X server with the accessibility bus, and worked through the bus alone (editor_by_screen_reader.py view): its
# window, menus, table, cells read with their column, the learner's view in its three scenes, the try box and
# a name on every control. Then, by keyboard, the current cell moves to question 2 and the learner's view
# follows, the find bar opens with a name on each of its controls, the import's file dialog has Qt's own
# buttons in Japanese, and 使い方 (F1) shows the guide, heard as a page. Writes the editor window's accessibility
# tree and screenshots into SCRATCH_FOLDER.
# Usage: editor_by_screen_reader_under_xvfb.sh EDITOR WM_STAND_IN QUESTION_FIXTURE SCRATCH_FOLDER
set -euo pipefail

editor_program=$1
wm_stand_in=$2
questions=$3
shots=$4
# shellcheck source-path=SCRIPTDIR source=editor_session.sh
source "$(dirname "$0")/editor_session.sh"
start_editor_session
mkdir -p "$shots"
rm -f "$shots"/*.png "$shots"/*.txt

cp -r "$questions" "$work/question"
start_editor "$work/question"
screenshot "$editor" 1-opened.png
"$python" "$here/editor_by_screen_reader.py" view "$editor_pid" "$shots/accessibility-tree.txt" ||
    fail "the editor cannot be read by ear (above)"
screenshot "$editor" 2-after-the-verdicts.png

# The learner's view follows the current cell: a screen reader hears question 2 there, in the scene last shown.
give_keyboard "$editor"
xdotool key ctrl+Home Down
wait_to_hear "$editor_pid" "text: Lead 2 （　　） follow 2." ||
    fail "moving to question 2, the learner's view still says:
$heard"
expect_heard "the learner's view of question 2" "label: Lead 2" "label: follow 2."
echo "down to question 2: the learner's view reads Lead 2 （　　） follow 2."
screenshot "$editor" 3-question-2.png

# The find bar, opened by Ctrl+F, with a text typed into it (so that its box shows its clear button), is named
# in every control too.
xdotool key ctrl+f
xdotool type --delay 30 "Lead 3"
wait_to_hear "$editor_pid" "= Lead 3" || fail "Ctrl+F opens no find bar that can be heard:
$heard"
screenshot "$editor" 4-find-bar.png
"$python" "$here/editor_by_screen_reader.py" named "$editor_pid" || fail "the find bar has controls without a name"
xdotool key Escape

# Qt's own dialogs speak Japanese with the editor: the file dialog of ファイル → 読み込み reads 開く and
# キャンセル (Qt's translations, package qt6-translations-l10n).
give_keyboard "$editor"
xdotool key alt+f i
dialog=$(window_captioned '^読み込む CSV ファイル$') || fail "ファイル → 読み込み opens no file dialog"
wait_to_hear "$editor_pid" "読み込む CSV ファイル" || fail "the file dialog cannot be heard"
screenshot "$dialog" 5-file-dialog.png
# The dialog's lines alone: from its own line to the next window's.
dialog_heard=$(awk '/^[a-z ]+: 読み込む CSV ファイル$/ {inside = 1; next} /^[^ ]/ {inside = 0} inside' <<<"$heard")
for button in "開く" "キャンセル"; do
    grep -qE -- "button: $button(\\(.\\))?$" <<<"$dialog_heard" ||
        fail "the file dialog has no button 「$button」; a screen reader hears:
$dialog_heard"
done
echo "the file dialog's buttons read 開く and キャンセル"
give_keyboard "$dialog"
xdotool key Escape

# ヘルプ → 使い方 (F1): the guide, heard as a page, its table of the widths among its text.
give_keyboard "$editor"
xdotool key F1
guide=$(window_captioned '^使い方 — Tamvesio 問題エディタ$') || fail "F1 opens no guide"
"$python" "$here/editor_by_screen_reader.py" guide "$editor_pid" || fail "the guide cannot be read by ear (above)"
screenshot "$guide" 6-guide.png
give_keyboard "$guide"
xdotool key Escape
close_editor saved
echo "PASS"
