#!/usr/bin/env bash
# Input given while the title's letters slide in counts for nothing: the real program, on a bare X server, gets a
# click into the count box, a typed count, and a click where "Let's begin !" and then "Exit" will appear, all
# before its reveal. Once it is revealed, the title must still be open, the only window opened, with the box as
# an untouched title shows it ("20"), and the input given from then on must work: Exit ends the program.
#
# Usage: input_during_slide_under_xvfb.sh PROGRAM WM_STAND_IN QUESTION_FOLDER
set -euo pipefail

program=$1
wm_stand_in=$2
questions=$3
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$(dirname "$0")/x_session.sh"
need Xvfb xdotool import convert compare
[ -x "$wm_stand_in" ] || {
    echo "SKIP: tamvesio-wm-stand-in was not built (no libxcb headers)"
    exit 77
}
start_x_server
mkdir -p "$work/run"
cp -r "$questions" "$work/run/question"
cd "$work/run"

# The areas of the title window: the red "vesio" (Label4), shown only by the reveal, and the count box (Text1).
revealed_area=$(area Form1.Label4)
count_box=$(area Form1.Text1)

# Red pixels of the title's "vesio"; none once the window is gone (import may wait for ever on a destroyed one).
red_of_title() { timeout 5 import -window "$title" png:- 2>/dev/null | pixels_in_image - "$revealed_area" "#FF0000"; }

# Waits up to ten seconds for the title's reveal; fails at once when the program ends or opens another window.
wait_for_reveal() {
    for _ in $(seq 200); do
        kill -0 "$pid" 2>/dev/null || fail "the program ended: a click given during the slide was delivered (\"Exit\")"
        [ -z "$(sed -n 3p "$work/windows")" ] ||
            fail "a second window opened: the click on the spot of \"Let's begin !\" started a quiz"
        [ "$(red_of_title)" -ge 200 ] && return 0
        sleep 0.05
    done
    fail "the title window never revealed its controls"
}

# Starts the program (`pid`) and sets `title` to the id of its title window once the first letter is on its
# way in.
start_title() {
    "$program" >>"$work/output" 2>&1 &
    pid=$!
    background+=("$pid")
    title=$(nth_window 1) || fail "no title window"
    wait_for_pixels "$title" "$(area Form1.letters)" "#0000FF" 50 || fail "the title's letters never came in"
}

# An untouched title, for how its count box looks after the reveal.
watch_windows
start_title
wait_for_reveal
import -window "$title" "$work/untouched.png"
kill "$pid"
wait "$pid" 2>/dev/null || true
windows_mapped >/dev/null

watch_windows
start_title
click "$title" Form1.Text1
xdotool type --delay 10 5
click "$title" Form1.Command1  # "Let's begin !"
click "$title" Form1.Command2  # "Exit"
given=$(now)
[ "$(red_of_title)" -eq 0 ] || {
    echo "SKIP: the slide was over before the input had been given (a loaded machine): nothing learnt"
    exit 77
}
wait_for_reveal
revealed=$(now)
echo "input given $(seconds_between "$given" "$revealed") s before the reveal"

# Whatever was queued has been delivered by now; give it a moment to act.
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the program ended: the click on the spot of \"Exit\" was delivered after the reveal"
mapped=$(windows_mapped)
[ "$mapped" -eq 1 ] || fail "$mapped windows were opened: the click on the spot of \"Let's begin !\" started a quiz"
timeout 5 import -window "$title" "$work/after.png"
differing=$(compare -metric AE -crop "$count_box" "$work/untouched.png" "$work/after.png" null: 2>&1 || true)
# A text cursor may blink in the box: a few pixels of it are no change of its text.
[ "${differing%% *}" -le 30 ] 2>/dev/null ||
    fail "the count box changed ($differing pixels differ from an untouched title's \"20\"): the typing was delivered"
echo "after the reveal: the title is the only window, its count box unchanged ($differing pixels differ)"

click "$title" Form1.Command2
status=0
for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "Exit after the reveal ended the program with status $status"
expect_no_sanitizer_report "$work/output"
echo "Exit after the reveal: status 0"
