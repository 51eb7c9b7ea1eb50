# shellcheck shell=bash disable=SC2034,SC2154
# (the scripts that source this read the variables set here)
# Sourced by the checks of the Windows build: everything of the X session helpers (a bare Xvfb of its own, the
# clicks and the pixel checks), plus a Wine prefix of its own in the session's folder, ended with the session.
# shellcheck source=tests/system/x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../system/x_session.sh"

need Xvfb xdotool xwininfo import convert strace wine wineboot wineserver python3

export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
end_wine_session() {
    wineserver -k 2>/dev/null || true
    end_session
}
trap end_wine_session EXIT

# Makes the prefix. Its active window border gets the classic grey instead of Wine's white, so that the
# pictures show whether their background follows it.
active_border="#D4D0C8"
start_wine() {
    wineboot -i >/dev/null 2>&1 || fail "wineboot could not make a prefix"
    wine reg add 'HKCU\Control Panel\Colors' /v ActiveBorder /d "212 208 200" /f >/dev/null 2>&1 ||
        fail "cannot set the active border colour"
    wineserver -w
}

# Waits up to $2 seconds for a visible window captioned "Tamvesio" other than $1 (Wine starts slower than a
# native program) and prints its id.
wine_window_other_than() {
    local tries=$(($2 / 10))
    for _ in $(seq "$tries"); do
        window_other_than "$1" && return 0
    done
    return 1
}

# The editor's name as its window shows it (_NET_WM_NAME: the WM_NAME that xdotool searches is not UTF-8).
editor_title() {
    xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p' | sed 's/\\\(.\)/\1/g'
}

# Waits up to a minute for the editor's window and prints its id: captioned with the editor's name in Japanese,
# or in English on a system in another language.
editor_window() {
    local id
    for _ in $(seq 600); do
        for id in $(xdotool search --onlyvisible --name 'Tamvesio' 2>/dev/null || true); do
            if [[ $(editor_title "$id") =~ Tamvesio\ (問題エディタ|Question\ Editor)$ ]]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

# Waits up to ten seconds until window $1 is painted: Wine maps a window black, and black passes for text.
wait_for_paint() {
    local size
    size=$(client_size "$1")
    for _ in $(seq 200); do
        # A count of a million pixels or more comes in exponent form (1.1e+06): compared as a number by awk.
        awk -v dark="$(dark_pixels_of "$1" "$size+0+0")" -v half=$((${size%x*} * ${size#*x} / 2)) \
            'BEGIN { exit !(dark < half) }' && return 0
        sleep 0.05
    done
    return 1
}

# Waits up to ten seconds until area $2 of window $1 holds no pixel of colour $3.
wait_for_no_pixels() {
    for _ in $(seq 200); do
        [ "$(pixels_of "$1" "$2" "$3")" -eq 0 ] && return 0
        sleep 0.05
    done
    return 1
}

# Prints how many question files the trace $1 shows opened, waiting up to ten seconds for more than $2.
wait_for_question_opens() {
    local count=0
    for _ in $(seq 100); do
        count=$(question_opens "$1" | wc -l)
        [ "$count" -gt "$2" ] && break
        sleep 0.1
    done
    echo "$count"
}

# The question file the program opened last, from the trace $1 (host paths: Wine opens them under their
# Unix names), and how many question files it had opened by then.
question_opens() { { grep -E -o 'question/[0-9]+\.txt", O_RDONLY[^)]*\) = [0-9]+' "$1" || true; } | sed 's/".*//'; }

# Field 5, the expected answer, of the question file $1 (code page 932; the answers are ASCII).
expected_answer() {
    python3 -c 'import csv, sys; print(next(csv.reader(open(sys.argv[1], encoding="cp932")))[4])' "$1"
}

# Drives the program started by the command $3... under strace: a quiz with one answer for each word of $2
# ("wrong" or "right", as in "wrong right"), the results, back to the title and "Exit", which must end it with
# status 0. The program reads its questions from the folder $1 (its working folder); a right answer is taken
# from the file the trace shows it read, so it needs the program started as a child of the command. A word may
# name the text to type and the verdict it must bring ("wrong=pass right=hand"). Screenshots go to $shots,
# named $shot_prefix-*.
quiz_then_exit() {
    local folder=$1 trace=$work/opens pid title quiz results again opened=0 status step=1 verdict answer word
    local answers=($2)
    shift 2
    strace -f -qq -e trace=openat -o "$trace" "$@" >"$work/program.log" 2>&1 &
    pid=$!
    background+=("$pid")

    title=$(wine_window_other_than none 60) || fail "no title window"
    wait_for_paint "$title" || fail "the title window is never painted"
    wait_for_pixels "$title" "$(area Form1.Label4)" "#FF0000" 200 || fail "the title never revealed its controls"
    echo "title: client area $(client_size "$title")"
    # Right of the flag in Picture1 (88,168): the picture's own background.
    [ "$(pixels_of "$title" 1x1+124+184 "$active_border")" -eq 1 ] ||
        fail "the flag's background is not the active border colour $active_border"
    import -window "$title" "$shots/$shot_prefix-$((step++))-title.png"
    begin_quiz "$title" "${#answers[@]}"

    quiz=$(wine_window_other_than "$title" 30) || fail "no quiz window"
    echo "quiz: client area $(client_size "$quiz")"
    wait_for_paint "$quiz" || fail "the quiz window is never painted"
    for word in "${answers[@]}"; do
        verdict=${word%%=*}
        # Each question shows once the one before has had its verdict shown for two seconds.
        wait_for_pixels "$quiz" "$(area Form2.Label1)" dark 200 || fail "the quiz shows no prompt"
        # The verdict's band overlaps the prompt's, so the next question stands once the verdict has gone.
        wait_for_no_pixels "$quiz" "${right_verdict[@]}" || fail "正解 stays after its pause"
        wait_for_no_pixels "$quiz" "${wrong_verdict[@]}" || fail "不正解 stays after its pause"
        if [ "$word" != "$verdict" ]; then
            answer=${word#*=}
        elif [ "$verdict" = right ]; then
            [ "$(wait_for_question_opens "$trace" "$opened")" -gt "$opened" ] ||
                fail "the trace shows no question read from $folder/question"
            answer=$(expected_answer "$folder/$(question_opens "$trace" | tail -n 1)")
        else
            answer="no idea"
        fi
        opened=$(question_opens "$trace" | wc -l)
        xdotool type --delay 20 "$answer"
        # The empty box shows about 17 dark pixels (frame and caret); two letters ("do", "on") add more than 30.
        wait_for_pixels "$quiz" "$(area Form2.Text1)" dark 40 || fail "the typed answer \"$answer\" does not show"
        import -window "$quiz" "$shots/$shot_prefix-$((step++))-question.png"
        click "$quiz" Form2.Command1
        if [ "$verdict" = right ]; then
            wait_for_pixels "$quiz" "${right_verdict[@]}" 500 || fail "no 正解 after the right answer \"$answer\""
        else
            wait_for_pixels "$quiz" "${wrong_verdict[@]}" 500 || fail "no 不正解 after a wrong answer"
        fi
        echo "answer \"$answer\": $verdict"
        import -window "$quiz" "$shots/$shot_prefix-$((step++))-$verdict.png"
    done

    results=$(wine_window_other_than "$quiz" 30) || fail "no results window"
    echo "results: client area $(client_size "$results")"
    wait_for_paint "$results" || fail "the results window is never painted"
    wait_for_pixels "$results" "$(area Form3.Label2)" "#FF0000" 200 || fail "the results show no rate"
    import -window "$results" "$shots/$shot_prefix-$((step++))-results.png"
    click "$results" Form3.Command1

    again=$(wine_window_other_than "$results" 30) || fail "no title window after the results"
    wait_for_pixels "$again" "$(area Form1.Label4)" "#FF0000" 200 || fail "the title never revealed its controls again"
    import -window "$again" "$shots/$shot_prefix-$((step++))-title-again.png"
    click "$again" Form1.Command2
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "Exit ended the program with status $status: $(cat "$work/program.log")"
    echo "Exit: status 0"
}
