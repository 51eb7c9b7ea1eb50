#!/usr/bin/env bash
# Runs the program under Xvfb and works it like a user: the title after its slide, a quiz of one question
# answered wrongly, the results, back to the title, Exit; then once more without question folder, where the
# program must report the missing file and end with status 1. Saves a screenshot of every step.
# Usage: program_under_xvfb.sh PROGRAM QUESTION_FOLDER SCREENSHOT_FOLDER
set -euo pipefail

if [ -z "${TAMVESIO_ON_XVFB:-}" ]; then
    command -v xvfb-run >/dev/null || { echo "SKIP: xvfb-run is not installed"; exit 77; }
    export TAMVESIO_ON_XVFB=1
    # -noreset: see start_x_server in x_session.sh.
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96 -noreset" bash "$0" "$@"
fi

# shellcheck source=tests/system/x_session.sh
source "$(dirname "$0")/x_session.sh"
trap end_session EXIT
need xauth xdotool xwininfo import convert

program=$1
questions=$2
shots=$3
mkdir -p "$shots"
rm -f "$shots"/*.png
mkdir "$work/with-questions" "$work/without-questions"
cp -r "$questions" "$work/with-questions/question"

# Checks that window $1 has the client area of the designed place $2 ($3 names the window in messages).
expect_size() {
    local size designed
    size=$(client_size "$1")
    designed=$(area "$2")
    designed=${designed%%+*}
    [ "$size" = "$designed" ] || fail "$3 window: client area $size, designed $designed"
    echo "$3 window: client area $size"
}

cd "$work/with-questions"
"$program" &
pid=$!

# Title: the red "vesio" (Label4) appears only after the three letters have slid in.
started=$(date +%s.%N)
title=$(window_other_than none) || fail "no title window"
expect_size "$title" Form1.client title
import -window "$title" "$shots/0-title-sliding.png"  # somewhere in the slide, wherever it has got to
wait_for_pixels "$title" "$(area Form1.Label4)" "#FF0000" 200 || fail "the title never revealed its controls"
revealed=$(date +%s.%N)
echo "title: revealed $(awk "BEGIN { printf \"%.2f\", $revealed - $started }") s after the window appeared"
import -window "$title" "$shots/1-title.png"

# A quiz of one question: the count box (Text1), then "Let's begin !" (Command1).
click "$title" Form1.Text1
xdotool key ctrl+a
xdotool type --delay 50 1
click "$title" Form1.Command1

# Quiz: the prompt (Label1) in black.
quiz=$(window_other_than "$title") || fail "no quiz window"
expect_size "$quiz" Form2.client quiz
wait_for_pixels "$quiz" "$(area Form2.Label1)" dark 200 || fail "the quiz shows no prompt"
xdotool type --delay 50 "no idea"
wait_for_pixels "$quiz" "$(area Form2.Text1)" dark 60 || fail "the typed answer does not show"
import -window "$quiz" "$shots/2-quiz.png"

# "Submit !" (Command1); the answer is wrong, so "不正解" (Label5) shows in blue.
click "$quiz" Form2.Command1
wait_for_pixels "$quiz" "${wrong_verdict[@]}" 500 || fail "no verdict after the answer"
import -window "$quiz" "$shots/3-verdict.png"

# Results: the rate (Label2) in red.
results=$(window_other_than "$quiz") || fail "no results window"
expect_size "$results" Form3.client results
wait_for_pixels "$results" "$(area Form3.Label2)" "#FF0000" 200 || fail "the results show no rate"
import -window "$results" "$shots/4-results.png"

# "最初に戻る" (Command1) opens the title again; "Exit" (Command2) ends the program.
click "$results" Form3.Command1
again=$(window_other_than "$results") || fail "no title window after the results"
wait_for_pixels "$again" "$(area Form1.Label4)" "#FF0000" 200 || fail "the title never revealed its controls again"
import -window "$again" "$shots/5-title-again.png"
click "$again" Form1.Command2
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "Exit ended the program with status $status"
echo "Exit: status 0"

# Without question folder: "Let's begin !" opens the quiz, whose first read fails with one message box.
cd "$work/without-questions"
"$program" &
pid=$!
title=$(window_other_than none) || fail "no title window"
wait_for_pixels "$title" "$(area Form1.Label4)" "#FF0000" 200 || fail "the title never revealed its controls"
click "$title" Form1.Command1
box=$(window_other_than "$title") || fail "no message box"
wait_for_pixels "$box" "$(client_size "$box")+0+0" dark 300 || fail "the message box shows no text"
import -window "$box" "$shots/6-error.png"
echo "error report: $(client_size "$box")"
xdotool windowfocus "$box" key Return
status=0
wait "$pid" || status=$?
[ "$status" -eq 1 ] || fail "the error ended the program with status $status"
echo "error report: status 1"
echo "screenshots in $shots"
