#!/usr/bin/env bash
# The real program with a real Japanese input method: ibus with Mozc in Hiragana mode, through Qt's ibus
# plugin, on a bare X server. Types a count that is still being composed and clicks "Let's begin !", an answer
# still being composed and clicks "Submit !", and a composition during the pause; reads the boxes' committed
# text from the accessibility tree, as a screen reader does, and the verdicts from the screen. Every question
# here is answered rightly by typing o k (おｋ). Saves a screenshot of each step.
#
# Usage: input_method_under_xvfb.sh PROGRAM WM_STAND_IN QUESTION_FOLDER SCREENSHOT_FOLDER
set -euo pipefail

program=$1
wm_stand_in=$2
questions=$3
shots=$4
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source-path=SCRIPTDIR source=input_method_session.sh
source "$here/input_method_session.sh"
in_input_method_session "$shots" input-method- "$@"
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$here/x_session.sh"
need Xvfb xdotool xwininfo import convert
[ -x "$wm_stand_in" ] || {
    echo "SKIP: tamvesio-wm-stand-in was not built (no libxcb headers)"
    exit 77
}
start_x_server
# The accessibility bus, for reading the boxes as a screen reader does.
start_accessibility_bus
start_input_method

# Every answer is おｋ, in code page 932.
mkdir -p "$work/run/question"
for file in "$questions"/*.txt; do
    LC_ALL=C sed 's/,"answer[0-9]*",/,"\x82\xa8\x82\x8b",/' "$file" >"$work/run/question/$(basename "$file")"
done
cd "$work/run"

watch_windows
QT_IM_MODULE=ibus QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/output" 2>&1 &
pid=$!
background+=("$pid")

# The committed text of the box shown, as the accessibility tree has it.
box_text() { "$python" "$here/box_text.py" "$pid"; }

# Waits up to ten seconds until the box shown holds exactly $1 (what it holds is in `held`).
wait_for_box_text() {
    for _ in $(seq 50); do
        held=$(box_text 2>/dev/null) && [ "$held" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

expect_box_text() {
    held=$(box_text) || fail "cannot read the box ($2)"
    [ "$held" = "$1" ] || fail "$2: the box holds \"$held\", expected \"$1\""
    echo "$2: the box holds \"$held\""
}

# Where the quiz's box stands.
answer_box=$(area Form2.Text1)

# The title: the count typed in Hiragana mode is composed (２, underlined) over the selected 20; the composition
# replaces the selection, so the committed text is empty while it lasts.
title=$(nth_window 1) || fail "no title window"
wait_for_pixels "$title" "$(area Form1.Label4)" "#FF0000" 200 || fail "the title never revealed its controls"
click "$title" Form1.Text1
xdotool key ctrl+a
xdotool type --delay 50 2
wait_for_box_text "" || fail "the count box still holds \"$held\" after typing 2 over the selected count"
echo "count composing: the box holds \"$held\""
screenshot "$title" input-method-1-count-composing.png
click "$title" Form1.Command1

# The quiz: o k composes おｋ. Once the composition shows, the input method has handed over everything it had
# before; the count must not have reached this box.
quiz=$(nth_window 2) || fail "no quiz window after \"Let's begin !\""
wait_for_pixels "$quiz" "$(area Form2.Label1)" dark 200 || fail "the quiz shows no prompt"
xdotool type --delay 50 ok
wait_for_pixels "$quiz" "$answer_box" dark 30 || fail "the composition does not show in the answer box"
expect_box_text "" "answer composing, nothing of the count"
screenshot "$quiz" input-method-2-answer-composing.png

# Submits the answer still being composed; it is judged right, so it was おｋ and nothing else. During the pause
# the box shows it once, and a composition typed then (a i u: あいう) stays out of the text. $1 names the answer,
# $2 the screenshot.
submit_and_compose_during_the_pause() {
    click "$quiz" Form2.Command1
    wait_for_pixels "$quiz" "${right_verdict[@]}" 200 || fail "answer $1 composed as おｋ was not judged right"
    expect_box_text "おｋ" "answer $1, pause"
    local before
    before=$(dark_pixels_of "$quiz" "$answer_box")
    xdotool type --delay 50 aiu
    wait_for_pixels "$quiz" "$answer_box" dark $((before + 40)) ||
        fail "the composition typed during pause $1 does not show"
    expect_box_text "おｋ" "answer $1, pause, あいう composing"
    screenshot "$quiz" "$2"
}
submit_and_compose_during_the_pause 1 input-method-3-pause-composing.png

# The next question starts with an empty box, whatever the input method does with the composition of the pause.
# The red verdict stands where the prompt comes back (and counts as dark), so it must be gone first.
for _ in $(seq 100); do
    [ "$(pixels_of "$quiz" "${right_verdict[@]}")" -eq 0 ] && break
    sleep 0.05
done
[ "$(pixels_of "$quiz" "${right_verdict[@]}")" -eq 0 ] || fail "the verdict of answer 1 never went away"
wait_for_pixels "$quiz" "$(area Form2.Label1)" dark 200 || fail "the next question never came"
screenshot "$quiz" input-method-4-next-question.png
xdotool type --delay 50 ok
wait_for_pixels "$quiz" "$answer_box" dark 30 || fail "the composition does not show in the next question"
expect_box_text "" "next question, answer composing, nothing of the pause"
screenshot "$quiz" input-method-5-next-question-composing.png
submit_and_compose_during_the_pause 2 input-method-6-second-pause-composing.png

# The count was ２: the results follow the second answer. Closing them ends the program.
results=$(nth_window 3) || fail "no results after the second answer: the count was not taken as 2"
echo "results after the second answer: the count ２ was taken as 2"
close_window "$results"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { cat "$work/output" >&2; fail "the program ended with status $status"; }
expect_no_sanitizer_report "$work/output"
echo "PASS"
