# shellcheck shell=bash disable=SC2034,SC2154
# (the scripts that source this set editor_program and wm_stand_in, and read the variables set here)
# Sourced by the checks of the real question editor on a bare X server: everything x_session.sh gives, plus an
# accessibility bus, through which the checks read what the editor and the quiz show (editor_by_screen_reader.py
# texts), and the means to start the editor, find its window and dialogs by their captions, go to a cell and
# edit it by keyboard, and compare a question folder with the one it was copied from.
#
# Needs `editor_program` (tamvesio-editor) and `wm_stand_in` set before it is sourced, and `shots`, the folder
# for screenshots, before the first one.

# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Skips the check (77) unless the X tools, the window manager's stand-in and the accessibility bus are there;
# then starts the X server and the bus.
start_editor_session() {
    need Xvfb xdotool xwininfo import convert iconv cmp
    [ -x "$wm_stand_in" ] || {
        echo "SKIP: tamvesio-wm-stand-in was not built (no libxcb headers)"
        exit 77
    }
    start_x_server
    start_accessibility_bus
}

# What a screen reader gets from the windows of process $1 that are on the screen (editor_by_screen_reader.py).
screen_texts() { "$python" "$here/editor_by_screen_reader.py" texts "$1"; }

# Waits up to ten seconds until what a screen reader gets from process $1 holds the text $2 (a line of it, or a
# part of a line). What it got last is in `heard`.
wait_to_hear() {
    for _ in $(seq 50); do
        heard=$(screen_texts "$1" 2>/dev/null) && grep -qF -- "$2" <<<"$heard" && return 0
        sleep 0.2
    done
    return 1
}

# Fails unless what process $1 showed (as wait_to_hear left it in `heard`) holds every text after $2, which
# names what is heard in the message.
expect_heard() {
    local what=$2 text
    shift 2
    for text in "$@"; do
        grep -qF -- "$text" <<<"$heard" || fail "$what does not say 「$text」; a screen reader hears:
$heard"
    done
}

# Prints the id of the visible window whose caption matches the extended regular expression $1, waiting up to
# ten seconds for it.
window_captioned() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# The caption of the editor's window ends so; a folder's name and the mark of unsaved changes come before it.
editor_caption=' — Tamvesio 問題エディタ$'

# Starts the editor on the question folder $1, speaking Japanese whatever the system's language, with its
# output in $work/editor-output, and waits for its window; sets `editor_pid` and `editor` (the window's id) and
# gives the window the keyboard, which no window manager does here.
start_editor() {
    LANGUAGE=ja QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$editor_program" "$1" >"$work/editor-output" 2>&1 &
    editor_pid=$!
    background+=("$editor_pid")
    editor=$(window_captioned "$editor_caption") || fail "no editor window: $(cat "$work/editor-output")"
    wait_for_pixels "$editor" 300x30+0+0 dark 100 || fail "the editor window shows no menu bar"
    give_keyboard "$editor"
}

# Gives the editor's window or dialog $1 the keyboard, which no window manager does here, and waits up to ten
# seconds until the editor takes it for its active window. Keys sent as soon as the X server has moved the focus
# can reach a busy editor together with the news of it; with an input method, the editor then asks it about each
# such key on behalf of the window it had before, and hands the key back to that one when the input method lets
# it pass: a dialog blocks that window, and the key is lost.
give_keyboard() {
    local caption
    xdotool windowfocus --sync "$1"
    for _ in $(seq 50); do
        caption=$(xdotool getwindowname "$1")
        [ "$("$python" "$here/editor_by_screen_reader.py" active "$editor_pid" 2>/dev/null)" = "$caption" ] && return 0
        sleep 0.2
    done
    fail "the editor never took 「$caption」 for its active window"
}

# Waits up to ten seconds until the editor's caption marks unsaved changes ($1 = yes) or not ($1 = no).
wait_for_unsaved_mark() {
    local caption
    for _ in $(seq 100); do
        caption=$(xdotool getwindowname "$editor" 2>/dev/null || true)
        case "$1:$caption" in
            yes:*"*"" — "*) return 0 ;;
            no:*"*"" — "*) ;;
            no:*" — "*) return 0 ;;
        esac
        sleep 0.1
    done
    fail "the editor's caption is 「$caption」: unsaved changes are marked: $1 expected"
}

# The columns of the editor's table, as it numbers them from the left (番号 is 0).
declare -A column_of=([問題文]=1 [前の英文]=2 [後の英文]=3 [答え]=4 [表示する正解]=5)

# What a screen reader reads of the cell of question $1 in column $2 (a heading): 「答え: meet」.
cell_heard() { "$python" "$here/editor_by_screen_reader.py" cell "$editor_pid" "$1" "${column_of[$2]}"; }

# By keyboard alone: goes to the cell of question $1 in column $2 (a heading, for example 答え), starts an edit
# as $3 says ("F2": F2, then everything in the cell selected; "typing": the first letter typed starts it and
# replaces the text), types $4 and commits it with Enter; waits until the caption marks the change.
edit_cell() {
    local number=$1 how=$3 text=$4
    go_to_cell "$number" "$2"
    case "$how" in
        F2) xdotool key F2 ctrl+a ;;
        typing) ;;
        *) fail "edit_cell: no way to start an edit called $how" ;;
    esac
    type_text 30 "$text"
    xdotool key Return
    wait_for_unsaved_mark yes
}

# By keyboard: makes the cell of question $1 in column $2 (a heading) the current one.
go_to_cell() {
    local number=$1 column=${column_of[$2]}
    give_keyboard "$editor"
    xdotool key ctrl+Home
    [ "$number" -gt 1 ] && xdotool key --delay 20 --repeat $((number - 1)) Down
    xdotool key --delay 20 --repeat "$column" Right
}

# Saves with Ctrl+S.
save_by_keyboard() {
    give_keyboard "$editor"
    xdotool key ctrl+s
}

# The names in question folder $1 that differ from those in $2, the folder it was copied from: files whose bytes
# differ, and names that only one of them holds (a temporary file left behind, a file gone). One a line, sorted.
differing_files() {
    local name
    {
        for name in $(cd "$1" && ls -A) $(cd "$2" && ls -A); do
            cmp -s "$1/$name" "$2/$name" || echo "$name"
        done
    } | sort -u
}

# Fails unless question folder $2 differs from $3, its original, in exactly the files named after them (none
# named: every file is as it was); $1 names the moment in the messages.
expect_only_changed() {
    local moment=$1 folder=$2 original=$3 found expected total
    shift 3
    found=$(differing_files "$folder" "$original" | tr '\n' ' ')
    expected=$(printf '%s\n' "$@" | sed '/^$/d' | sort | tr '\n' ' ')
    [ "$found" = "$expected" ] ||
        fail "$moment: the files that differ from the original are 「$found」, expected 「$expected」"
    total=$(find "$original" -mindepth 1 -maxdepth 1 | wc -l)
    echo "$moment: $((total - $#)) files as they were, changed: ${*:-none}"
}

# Dismisses the dialog $1 with Enter (its default button).
dismiss() {
    give_keyboard "$1"
    xdotool key Return
}

# Closes the editor as a window manager's close button does. With unsaved changes it asks, and they are
# discarded ($1 = discarding: 破棄) or saved ($1 = saving: 保存, the default button); with none ($1 = saved) it
# ends at once. Either way it must end with status 0 and no report of a sanitizer.
close_editor() {
    close_window "$editor"
    if [ "$1" != saved ]; then
        local asked
        asked=$(window_captioned '^保存されていない変更$') || fail "closing with unsaved changes did not ask"
        screenshot "$asked" close-asks.png
        if [ "$1" = discarding ]; then
            give_keyboard "$asked"
            xdotool key alt+d
        else
            dismiss "$asked"
        fi
    fi
    wait_for_program_end "$editor_pid" || fail "the editor did not end when closed"
    local status=0
    wait "$editor_pid" || status=$?
    expect_no_sanitizer_report "$work/editor-output"
    [ "$status" -eq 0 ] || fail "the editor ended with status $status: $(cat "$work/editor-output")"
}
