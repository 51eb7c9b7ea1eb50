#!/usr/bin/env bash
# The real question editor saving by keyboard, on a bare X server, into a copy of the shipped question set: one
# cell edited (go to it, F2 or typing, Enter), then Ctrl+S. What is shown is read through the accessibility
# bus, as a screen reader reads it. CASE is one of:
#   changed      the prompt of question 1 changed: exactly 1.txt differs afterwards, it reads back in code page
#                932 with the new prompt, and the quiz, started on a folder of 70 copies of it, asks it;
#   unencodable  an answer with 😀 typed into it: save is refused with a dialog that names the cell and the
#                character, and no file is written;
#   full-disk    save into a full file system (a small tmpfs filled with a ballast file; as root only);
#   read-only    save into a read-only folder (a tmpfs mounted read-only as root, else a folder without write
#                permission): each time a dialog names the file and the reason, every file is as it was, and no
#                temporary file is left behind.
# Screenshots of each step land in SCRATCH_FOLDER.
# Usage: editor_save_under_xvfb.sh EDITOR QUIZ WM_STAND_IN QUESTION_FOLDER SCRATCH_FOLDER CASE
set -euo pipefail

editor_program=$1
quiz_program=$2
wm_stand_in=$3
questions=$4
shots=$5
case=$6
# shellcheck source-path=SCRIPTDIR source=editor_session.sh
source "$(dirname "$0")/editor_session.sh"

# The small tmpfs of the fault cases, unmounted whatever happens, before the session's folder goes.
disk=$work/disk
unmount_disk() {
    chmod -R u+w "$work" 2>/dev/null || true  # the read-only folder of an ordinary user
    if mountpoint -q "$disk" 2>/dev/null; then
        kill "${background[@]}" 2>/dev/null || true
        umount "$disk" 2>/dev/null || umount -l "$disk"
    fi
    end_session
}
trap unmount_disk EXIT

# Mounts a tmpfs of 1 MiB at $disk and copies the question set into it as $disk/question.
mount_small_disk() {
    [ "$(id -u)" -eq 0 ] || {
        echo "SKIP: mounting a small file system for case $case needs root"
        exit 77
    }
    mkdir "$disk"
    mount -t tmpfs -o size=1m tmpfs "$disk" || {
        echo "SKIP: cannot mount a tmpfs here"
        exit 77
    }
    cp -r "$questions" "$disk/question"
}

start_editor_session
mkdir -p "$shots"
rm -f "$shots"/*.png
original=$work/original
cp -r "$questions" "$original"

case "$case" in
    changed | unencodable)
        folder=$work/question
        cp -r "$questions" "$folder"
        ;;
    full-disk)
        mount_small_disk
        folder=$disk/question
        # The ballast takes every page left: a new file cannot get one. tmpfs counts whole 4 KiB pages.
        dd if=/dev/zero of="$disk/ballast" bs=4096 status=none 2>/dev/null || true
        [ "$(df --output=avail -B1 "$disk" | tail -n 1 | tr -d ' ')" -eq 0 ] || fail "the ballast left room on $disk"
        ;;
    read-only)
        if [ "$(id -u)" -eq 0 ]; then
            mount_small_disk
            folder=$disk/question
            mount -o remount,ro "$disk"
        else
            folder=$work/question
            cp -r "$questions" "$folder"
            chmod a-w "$folder"
        fi
        ;;
    *) fail "no case $case" ;;
esac

# The texts typed: in case changed, question 1's new prompt; else question 12's answer "sure" becomes "quite
# sure", or "sure😀" with the character code page 932 lacks.
new_prompt="はじめまして、よろしく。"
new_answer="quite sure"
if [ "$case" = unencodable ]; then new_answer="sure😀"; fi
map_keys_for "$new_prompt" "$new_answer"
start_editor "$folder"
screenshot "$editor" 1-opened.png

if [ "$case" = changed ]; then
    edit_cell 1 問題文 F2 "$new_prompt"
    screenshot "$editor" 2-edited.png
    save_by_keyboard
    wait_for_unsaved_mark no
    screenshot "$editor" 3-saved.png
    expect_only_changed "saved" "$folder" "$original" 1.txt
    written=$(iconv -f CP932 -t UTF-8 "$folder/1.txt") || fail "1.txt does not read as code page 932"
    [ "$written" = "$(printf '1,"%s","Nice to","you.","meet","Nice to meet you."\r' "$new_prompt")" ] ||
        fail "1.txt reads back as 「$written」"
    echo "1.txt reads back: $written"
    close_editor saved

    # The quiz on a folder whose every question is the one saved: whichever it picks, it asks the new prompt.
    mkdir -p "$work/quiz/question"
    for number in $(seq 70); do cp "$folder/1.txt" "$work/quiz/question/$number.txt"; done
    cd "$work/quiz"
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$quiz_program" >"$work/quiz-output" 2>&1 &
    quiz_pid=$!
    background+=("$quiz_pid")
    title=$(window_other_than none) || fail "no title window of the quiz"
    begin_quiz "$title" 1
    quiz=$(window_other_than "$title") || fail "no quiz window"
    wait_for_pixels "$quiz" "$(area Form2.Label1)" dark 200 || fail "the quiz shows no prompt"
    screenshot "$quiz" 4-quiz-asks.png
    wait_to_hear "$quiz_pid" "label: $new_prompt" || fail "the quiz does not ask the saved prompt; it says:
$heard"
    echo "the quiz asks: $new_prompt"
    close_window "$quiz"
    wait_for_program_end "$quiz_pid" || fail "the quiz did not end when closed"
    expect_no_sanitizer_report "$work/quiz-output"
    echo "PASS"
    exit 0
fi

# The cases where saving must not write: question 12's answer, what the quiz compares with, changed, then
# Ctrl+S.
if [ "$case" = unencodable ]; then
    edit_cell 12 答え typing "$new_answer"
else
    edit_cell 12 答え F2 "$new_answer"
fi
screenshot "$editor" 2-edited.png
save_by_keyboard
case "$case" in
    unencodable)
        caption='^保存できません$'
        said=("12 番の答え" "😀 (U+1F600)" "ファイルは何も書き換えていません")
        ;;
    full-disk)
        caption='^保存できませんでした。'
        said=("$folder/12.txt" "ディスクの空きが足りません" "どのファイルも元のままです")
        ;;
    read-only)
        caption='^保存できませんでした。'
        said=("$folder/12.txt" "どのファイルも元のままです")
        ;;
esac
box=$(window_captioned "$caption") || fail "no dialog after Ctrl+S: the editor says $(cat "$work/editor-output")"
screenshot "$box" 3-refused.png
wait_to_hear "$editor_pid" "${said[0]}" || fail "the dialog does not name ${said[0]}; a screen reader hears:
$heard"
expect_heard "the dialog" "${said[@]}"
grep -F -A 20 'alert: ' <<<"$heard" | sed 's/^/  /'
if [ "$case" = read-only ]; then
    grep -qE '読み取り専用|権限' <<<"$heard" || fail "the dialog does not say the folder is read-only:
$heard"
fi
expect_only_changed "refused" "$folder" "$original"
dismiss "$box"
wait_for_unsaved_mark yes
close_editor discarding
expect_only_changed "closed" "$folder" "$original"
echo "PASS"
