#!/usr/bin/env bash
# The real question editor with a real Japanese input method (ibus with Mozc in Hiragana mode, see
# input_method_session.sh): typing o k into a cell composes おｋ; Enter commits the composition, a second
# Enter the cell, which a screen reader then reads as おｋ, and Ctrl+S writes it in code page 932. A second
# cell is left while its あいう is still being composed: the composition goes into the cell, not away.
# Screenshots of each step land in SCRATCH_FOLDER.
# Usage: editor_input_method_under_xvfb.sh EDITOR WM_STAND_IN QUESTION_FIXTURE SCRATCH_FOLDER
set -euo pipefail

editor_program=$1
wm_stand_in=$2
questions=$3
shots=$4
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=input_method_session.sh
source "$here/input_method_session.sh"
in_input_method_session "$shots" "" "$@"
# shellcheck source-path=SCRIPTDIR source=editor_session.sh
source "$here/editor_session.sh"
start_editor_session
start_input_method
mkdir -p "$shots"

cp -r "$questions" "$work/question"
cp -r "$questions" "$work/original"
export QT_IM_MODULE=ibus
start_editor "$work/question"

# おｋ composed, committed by the input method, then into the cell.
go_to_cell 1 答え
xdotool key F2 ctrl+a
xdotool type --delay 50 ok
screenshot "$editor" 1-composing.png
xdotool key --delay 200 Return Return
wait_for_unsaved_mark yes
screenshot "$editor" 2-committed.png
heard=$(cell_heard 1 答え)
[ "$heard" = "答え: おｋ" ] || fail "the cell reads 「$heard」 after おｋ was composed and committed"
echo "composed and committed: the cell reads 「$heard」"

# あいう still being composed when the window is closed: the editor asks, 保存 (Enter, its default), and the
# composition is saved with the rest. (Ctrl+S would go to the input method while it composes.)
go_to_cell 2 答え
xdotool key F2 ctrl+a
xdotool type --delay 50 aiu
screenshot "$editor" 3-composing.png
close_editor saving
expect_only_changed "saved on closing" "$work/question" "$work/original" 1.txt 2.txt
declare -A answer=([1]=おｋ [2]=あいう)
for number in 1 2; do
    written=$(iconv -f CP932 -t UTF-8 "$work/question/$number.txt") || fail "$number.txt is not code page 932"
    echo "$number.txt: $written"
    grep -qF ",\"${answer[$number]}\"," <<<"$written" || fail "$number.txt does not hold the answer ${answer[$number]}"
done
echo PASS
