#!/usr/bin/env bash
# Puts the real program before hostile question sets, as a careless or hostile author could make them, and
# measures what a learner sees: for each set, what "Let's begin !" brings (the question or the error report,
# or a crash), how long after the click it is on the screen, and the program's peak memory (VmHWM). Where the
# question comes, a wrong answer is given: how long after "Submit !" the verdict shows and how long it stands.
# Every file of a set is the hostile one, so whatever number the pick draws, it is read.
# Prints one table. Goals: question or report within 3 s, peak memory under 150 MiB, no crash, the verdict up
# for the whole pause (about two seconds).
#
# Usage: bench/hostile_question_files.sh PROGRAM [SCREENSHOT_FOLDER]
#   HOSTILE_WAIT_SECONDS (3 unless set): how long to wait for the question to be painted
#   HOSTILE_SETS (all unless set): a pattern of the sets to run, for example 'longest-*'
#   PROGRAM a release build, as scripts/bench.sh builds it; each report and question is saved in the folder
set -euo pipefail
program=$(realpath "$1")
shots=${2:+$(realpath -m "$2")}
[ -n "${2:-}" ] && mkdir -p "$shots"
wm_stand_in=none
# shellcheck source-path=SCRIPTDIR source=../tests/system/x_session.sh
source "$(dirname "$0")/../tests/system/x_session.sh"
need Xvfb xdotool xwininfo import convert python3
start_x_server
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

cases=$work/cases
big=$work/big
mkdir -p "$cases" "$big"

# A set whose 70 files are links to the file $2 (built once, however large); set name $1.
set_of() {
    mkdir -p "$cases/$1/question"
    local n
    for n in $(seq 70); do ln -s "$2" "$cases/$1/question/$n.txt"; done
}

# Bytes from Python, into file $1.
bytes() { python3 -c "import sys; sys.stdout.buffer.write($2)" >"$1"; }

x1024="b'x' * 1024"
bytes "$big/longest.txt" "b'1,' + $x1024 + b',' + $x1024 + b',' + $x1024 + b',a,' + $x1024 + b'\r\n'"
set_of longest-fields-everywhere "$big/longest.txt"
bytes "$big/longest-ja.txt" "b'1,' + b'\x82\xa0' * 512 + b',Lead,follow.,a,' + b'\x82\xa0' * 512 + b'\r\n'"
set_of longest-japanese-prompt-and-answer "$big/longest-ja.txt"
bytes "$big/words.txt" "b'1,' + b'Take care. ' * 93 + b',Lead,follow.,a,' + b'Take care. ' * 93 + b'\r\n'"
set_of longest-prose-prompt-and-answer "$big/words.txt"
bytes "$big/long-prompt.txt" "b'1,' + b'x' * 300000 + b',Lead,follow.,a,shown\r\n'"
set_of prompt-of-300-kB-without-a-blank "$big/long-prompt.txt"
bytes "$big/long-answer.txt" "b'1,\"p\",Lead,follow.,a,' + b'x' * 40000 + b'\r\n'"
set_of shown-answer-of-40-kB "$big/long-answer.txt"
{ printf '1,"'; head -c 200M /dev/zero | tr '\0' 'y'; } >"$big/unclosed.txt"
set_of unclosed-quote-then-200-MB "$big/unclosed.txt"
{ printf '1,'; head -c 200M /dev/zero | tr '\0' ' '; } >"$big/blanks.txt"
set_of 200-MB-of-blanks "$big/blanks.txt"
head -c 200M /dev/zero | tr '\0' '\n' >"$big/lines.txt"
set_of 200-MB-of-empty-lines "$big/lines.txt"
python3 -c "import random, sys; r = random.Random(9); sys.stdout.buffer.write(bytes(r.randrange(256) for _ in range(1 << 20)))" \
    >"$big/random.txt"
set_of 1-MB-of-random-bytes "$big/random.txt"
bytes "$big/utf16.txt" "b'\xff\xfe' + '1,\"p\",\"l\",\"f\",\"a\",\"s\"\r\n'.encode('utf-16-le')"
set_of utf-16-file "$big/utf16.txt"
set_of link-to-dev-zero /dev/zero
mkdir -p "$cases/loop-of-links/question"
for n in $(seq 70); do ln -s "$n.txt" "$cases/loop-of-links/question/$n.txt"; done
mkdir -p "$cases/pipes/question"
for n in $(seq 70); do mkfifo "$cases/pipes/question/$n.txt"; done
mkdir -p "$cases/folders/question"
for n in $(seq 70); do mkdir "$cases/folders/question/$n.txt"; done
mkdir -p "$cases/no-question-folder"

# Prints the id of a visible window captioned "Tamvesio" other than $1, waiting up to $2 seconds.
window_other_than() {
    local id
    local end
    end=$(awk -v now="$(now)" -v wait="$2" 'BEGIN { printf "%.3f", now + wait }')
    while awk -v now="$(now)" -v end="$end" 'BEGIN { exit !(now < end) }'; do
        for id in $(xdotool search --onlyvisible --name '^Tamvesio$' 2>/dev/null || true); do
            [ "$id" != "$1" ] && { echo "$id"; return 0; }
        done
        sleep 0.02
    done
    return 1
}
client_size() { xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
quiz_size=$(area Form2.client)
quiz_size=${quiz_size%%+*}
peak_mib() { awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status" 2>/dev/null || echo "?"; }

printf '%-36s %-26s %-10s %-10s %-12s %s\n' "set" "outcome" "to it (s)" "peak MiB" "verdict (s)" "verdict up (s)"
for dir in "$cases"/${HOSTILE_SETS:-*}/; do
    name=$(basename "$dir")
    cd "$dir"
    "$program" >"$work/output" 2>&1 &
    pid=$!
    title=$(window_other_than none 10) || fail "$name: no title window"
    wait_for_pixels "$title" "$(area Form1.Label4)" "#FF0000" 200 || fail "$name: the title never revealed its controls"
    click "$title" Form1.Command1
    clicked=$(now)
    outcome="nothing within 10 s" to="-" verdict="-" up="-"
    if next=$(window_other_than "$title" 10); then
        if [ "$(client_size "$next")" = "$quiz_size" ]; then
            # The quiz: the prompt's ink or the lead-in's, within three seconds; a set of empty fields has none.
            outcome="question, all fields empty"
            to=$(seconds_between "$clicked" "$(now)")
            deadline=$(awk -v now="$clicked" -v wait="${HOSTILE_WAIT_SECONDS:-3}" 'BEGIN { printf "%.3f", now + wait }')
            while kill -0 "$pid" 2>/dev/null && awk -v now="$(now)" -v end="$deadline" 'BEGIN { exit !(now < end) }'; do
                if [ "$(dark_pixels_of "$next" "$(area Form2.Label1)" 2>/dev/null || echo 0)" -gt 20 ] ||
                    [ "$(dark_pixels_of "$next" "$(area Form2.Label2)" 2>/dev/null || echo 0)" -gt 20 ]; then
                    outcome=question
                    to=$(seconds_between "$clicked" "$(now)")
                    break
                fi
            done
            [ -n "${2:-}" ] && { import -window "$next" "$shots/$name.png" 2>/dev/null || true; }
            xdotool type --delay 20 no
            submitted=$(now)
            click "$next" Form2.Command1
            if wait_for_pixels "$next" "${wrong_verdict[@]}" 500; then
                shown=$(now)
                verdict=$(seconds_between "$submitted" "$shown")
                while kill -0 "$pid" 2>/dev/null && [ "$(pixels_of "$next" "${wrong_verdict[@]}" 2>/dev/null || echo 0)" -ge 500 ]; do
                    sleep 0.02
                done
                up=$(seconds_between "$shown" "$(now)")
            fi
        else
            outcome="report"
            to=$(seconds_between "$clicked" "$(now)")
            wait_for_pixels "$next" "$(client_size "$next")+0+0" dark 300 2>/dev/null || true
            [ -n "${2:-}" ] && { import -window "$next" "$shots/$name.png" 2>/dev/null || true; }
        fi
    fi
    if ! kill -0 "$pid" 2>/dev/null; then
        status=0
        wait "$pid" || status=$?
        outcome="ended, status $status"
        peak="-"
    else
        peak=$(peak_mib "$pid")
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    printf '%-36s %-26s %-10s %-10s %-12s %s\n' "$name" "$outcome" "$to" "$peak" "$verdict" "$up"
done
