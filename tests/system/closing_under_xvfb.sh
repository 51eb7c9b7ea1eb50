#!/usr/bin/env bash
# Closes the real program's window at one moment of its run, the way the close button of a window manager's
# frame does, and checks that the program ends cleanly: exit status 0, no window opened after the close (no
# results, no title, no quiz), and no question file opened after the close. The program runs under strace,
# which notes every file it opens and when. LeakSanitizer cannot work under strace (both need ptrace), so a
# sanitized build runs the same moment once more without strace, leaks checked.
#
# Moments:
#   slide              the title's letters are still sliding in (the slide takes no events: the close is
#                      handled once it is over)
#   question           a question is shown, nothing answered yet
#   pause-right        the verdict of a right answer is showing, more questions to come
#   pause-wrong        the same after a wrong answer
#   last-pause-right   the verdict of the last planned answer, right, is showing: results would come next
#   last-pause-wrong   the same, wrong
#   results            the results are shown
#
# Usage: closing_under_xvfb.sh PROGRAM WM_STAND_IN QUESTION_FOLDER SANITIZED(0|1) MOMENT
set -euo pipefail

program=$1
wm_stand_in=$2
questions=$3
sanitized=$4
moment=$5
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$(dirname "$0")/x_session.sh"
start_run_folder "$questions"
cd "$work/run"

# The lines of the strace log that open a question file; the second field is the time.
question_opens() { grep -E '"[^"]*question/[^"]*\.txt"' "$work/trace" || true; }

# Runs the program under strace ("traced") or as it is ("plain"), closes a window at the moment asked for and
# checks how the program ended.
run_once() {
    local mode=$1 count="" typed="" verdict=() target expected_windows opened_before submitted="" remaining=""
    case $moment in
        slide) expected_windows=1 opened_before=0 ;;
        question) count=3 expected_windows=2 opened_before=1 ;;
        pause-right) count=3 typed=right verdict=("${right_verdict[@]}") expected_windows=2 opened_before=1 ;;
        pause-wrong) count=3 typed="no idea" verdict=("${wrong_verdict[@]}") expected_windows=2 opened_before=1 ;;
        last-pause-right) count=1 typed=right verdict=("${right_verdict[@]}") expected_windows=2 opened_before=1 ;;
        last-pause-wrong) count=1 typed="no idea" verdict=("${wrong_verdict[@]}") expected_windows=2 opened_before=1 ;;
        results) count=1 typed="no idea" verdict=("${wrong_verdict[@]}") expected_windows=3 opened_before=1 ;;
        *) fail "no such moment: $moment" ;;
    esac

    rm -f "$work/trace" "$work/output"
    watch_windows
    if [ "$mode" = traced ]; then
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
            strace -f -ttt -y -e trace=open,openat,openat2,creat,exit_group -o "$work/trace" \
            "$program" >"$work/output" 2>&1 &
    else
        "$program" >"$work/output" 2>&1 &
    fi
    local pid=$! program=$!
    background+=("$pid")
    if [ "$mode" = traced ]; then
        program=$(traced_program "$pid" "$work/trace")
    fi
    local title shown
    title=$(nth_window 1) || fail "no title window"
    shown=$(now)

    if [ "$moment" = slide ]; then
        # The first letter, a blue "T", is on its way in from the right edge to where it comes to rest.
        local shot=$work/title.png blue=0 left=0 red=0 rest
        rest=$(area Form1.Label1 | cut -d+ -f2)
        for _ in $(seq 200); do
            if import -window "$title" "$shot" 2>/dev/null; then
                blue=$(pixels_in_image "$shot" "$(area Form1.letters)" "#0000FF")
                [ "$blue" -gt 50 ] && break
            else
                sleep 0.01
            fi
        done
        [ "$blue" -gt 50 ] || fail "the title's letters never came in"
        left=$(leftmost_in_image "$shot" "$(area Form1.letters)" "#0000FF")
        red=$(pixels_in_image "$shot" "$(area Form1.Label4)" "#FF0000")
        [ "$red" -eq 0 ] || fail "the title showed its red \"vesio\" while a letter was still on its way"
        too_late $((left <= rest + 10)) "the first letter was already at rest when the close could be sent"
        # 15000 twips a second, 15 twips a pixel: the first letter has 600 ms of its way left at x 667, the
        # two others take 600 ms more.
        remaining=$(awk -v x="$left" -v rest="$rest" 'BEGIN { printf "%.2f", (x - rest) * 15 / 15000 + 0.6 }')
        target=$title
    else
        begin_quiz "$title" "$count"
        local quiz
        quiz=$(nth_window 2) || fail "no quiz window"
        target=$quiz
        if [ -n "$typed" ]; then
            answer "$quiz" "$typed"
            submitted=$submitted_at
            wait_for_pixels "$quiz" "${verdict[@]}" 500 || fail "no verdict after the answer"
        else
            wait_for_pixels "$quiz" "$(area Form2.Label1)" dark 200 || fail "the quiz shows no prompt"
        fi
        if [ "$moment" = results ]; then
            target=$(nth_window 3) || fail "no results window"
            wait_for_pixels "$target" "$(area Form3.Label2)" "#FF0000" 200 || fail "the results show no rate"
        fi
    fi

    local closed
    closed=$(now)
    # The pause lasts at least 1.5 s (two seconds, ending on a whole second of the clock).
    if [ -n "$submitted" ] && [ "$moment" != results ]; then
        too_late "$(awk -v from="$submitted" -v to="$closed" 'BEGIN { print (to - from >= 1.5) }')" \
            "the close came $(seq_gap "$submitted" "$closed") after Submit, perhaps after the pause"
    fi
    close_window "$target"
    if ! wait_for_program_end "$program"; then
        local windows
        windows=$(xdotool search --onlyvisible --name '^Tamvesio$' 2>/dev/null | wc -l || true)
        fail "$mode: the program was still running 20 s after the close, with $windows window(s) on the screen"
    fi
    local ended
    ended=$(now)
    [ "$mode" = traced ] && expect_nothing_left "$pid"
    local status=0
    wait "$pid" || status=$?
    expect_no_sanitizer_report "$work/output"
    [ "$status" -eq 0 ] || {
        cat "$work/output" >&2
        fail "$mode: the close ended the program with status $status"
    }
    local mapped
    mapped=$(windows_mapped)
    [ "$mapped" -eq "$expected_windows" ] ||
        fail "$mode: $mapped windows were opened, $expected_windows expected: one opened after the close"

    local report="$moment, $mode: status 0, $mapped window(s) in all"
    if [ "$mode" = traced ]; then
        local before after main exited
        before=$(question_opens | awk -v at="$closed" '$2 < at' | wc -l)
        after=$(question_opens | awk -v at="$closed" '$2 >= at' | wc -l)
        [ "$after" -eq 0 ] || fail "a question file was opened after the close: $(question_opens | tail -n 1)"
        [ "$before" -eq "$opened_before" ] ||
            fail "$before question file(s) opened before the close, $opened_before expected"
        main=$(head -n 1 "$work/trace" | awk '{ print $1 }')
        exited=$(awk -v pid="$main" '$1 == pid && $3 ~ /^exit_group\(/ { print $2; exit }' "$work/trace")
        [ -n "$exited" ] || fail "the program never called exit_group"
        report+=", $before question file(s) read, none after the close; exit_group $(seq_gap "$closed" "$exited")"
    fi
    report+=", process gone $(seq_gap "$closed" "$ended") after the close"
    [ -n "$submitted" ] && report+=" (the close came $(seq_gap "$submitted" "$closed") after Submit)"
    [ "$moment" = slide ] && report+=" (the close came $(seq_gap "$shown" "$closed") after the title was mapped, \
about $remaining s before the end of the slide)"
    echo "$report"
}

seq_gap() { echo "$(seconds_between "$1" "$2") s"; }

# When $1 is 1, the machine was too slow to catch the moment: the run shows nothing either way, so the check
# skips (closing in the pause is also checked, without timing, in tests/app/flow_test and tests/screens/form2_test).
too_late() {
    if [ "$1" -eq 1 ]; then
        echo "SKIP: $2 (a loaded machine): nothing learnt"
        exit 77
    fi
}

run_once traced
if [ "$sanitized" = 1 ]; then
    run_once plain
fi
