#!/usr/bin/env bash
# The question editor's command line on Windows, from the zip, as a batch file or a teacher at a command prompt
# uses it, under Wine. `cmd /c tamvesio-editor ...` must run the console twin tamvesio-editor.com (cmd takes .COM
# before .EXE), which loads no Qt, prints into the console and is waited for, its exit status cmd's own:
# - --export of question\ has written the CSV when cmd returns, printed nothing, status 0;
# - with names that this prefix's ANSI code page has no form for (a folder 問題集, a CSV 問題.csv), --export,
#   then --import into a new folder 新しい問題集, give back the 70 files byte for byte in 新しい問題集\question;
# - --import of a CSV with a problem prints it as FILE:LINE: message in the console, writes nothing, status 1;
# - a wrong command line prints the usage, status 2;
# - given a folder and no mode, the twin starts tamvesio-editor.exe on it and returns at once; the window shows
#   問題集\question, and a cell changed there by keyboard and saved writes its file.
# Each command runs in a console of its own: a pseudo-terminal, which Wine makes a Windows console.
# A screenshot of the window goes to SCREENSHOT_FOLDER.
# Usage: editor_command_line_under_wine.sh ZIP SCREENSHOT_FOLDER
set -euo pipefail
zip=$(realpath "$1")
mkdir -p "$2"
shots=$(realpath "$2")
# shellcheck source=tests/windows/wine_session.sh
source "$(dirname "$0")/wine_session.sh"
need unzip cmp script xprop
# An English system: its ANSI code page (1252) has no form for the Japanese names.
export LANG=C.UTF-8 LC_ALL=C.UTF-8

mkdir "$work/unpacked"
(cd "$work/unpacked" && unzip -q "$zip")
folder=$work/unpacked/Tamvesio
for program in tamvesio-editor.com tamvesio-editor.exe; do
    [ -f "$folder/$program" ] || fail "no $program in the zip"
done

# Runs the words $@ as the command line of `cmd /c` in the zip's folder, in a console of its own, traced. Sets
# `status` (cmd's exit status), `shown` (what the console showed, without its control sequences and CRs) and
# `trace` (the files opened).
runs=0
in_cmd() {
    trace=$work/trace.$((++runs))
    status=0
    local traced
    traced=$(printf '%q ' strace -f --seccomp-bpf -qq -e trace=openat -o "$trace" wine cmd /c "$@")
    SHELL=/bin/bash script -qec "$traced" /dev/null </dev/null >"$work/console" 2>&1 || status=$?
    shown=$(sed 's/\x1b\[[0-9;?]*[A-Za-z]//g; s/\x1b\][^\a]*\a//g; s/\r//g' "$work/console")
}
# Fails unless the last in_cmd ran the console twin, and it alone: the window program loads Qt.
expect_the_twin() {
    grep -q 'tamvesio-editor\.com", O_RDONLY' "$trace" || fail "cmd did not run tamvesio-editor.com"
    ! grep -q 'Qt6Core\.dll", O_RDONLY' "$trace" || fail "cmd ran the window program, which loads Qt"
}
# The number of rows of the CSV $1 as Python reads it.
csv_rows() {
    python3 -c 'import csv, sys; print(len(list(csv.reader(open(sys.argv[1], encoding="utf-8-sig", newline="")))))' "$1"
}
# Field $2 (0 is the number) of the question file $1, as Python reads code page 932.
field_of() {
    python3 -c 'import csv, sys; print(next(csv.reader(open(sys.argv[1], encoding="cp932")))[int(sys.argv[2])])' \
        "$1" "$2"
}
# Fails unless the question folder $1 holds exactly the zip's 70 files.
expect_the_zip_questions() {
    for number in $(seq 70); do
        cmp -s "$folder/question/$number.txt" "$1/$number.txt" || fail "$1/$number.txt is not the zip's own"
    done
    [ "$(ls "$1" | wc -l)" -eq 70 ] || fail "$1 holds more than the 70 files: $(ls "$1")"
}

start_x_server
start_wine
cd "$folder"

in_cmd tamvesio-editor --export question set.csv
[ "$status" -eq 0 ] || fail "--export ended with status $status: $shown"
expect_the_twin
[ -z "$shown" ] || fail "--export printed: $shown"
[ -f set.csv ] || fail "cmd returned before --export had written set.csv"
[ "$(head -c 3 set.csv | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "set.csv has no byte order mark"
[ "$(csv_rows set.csv)" -eq 71 ] || fail "set.csv does not hold the heading and 70 rows"
echo "cmd /c tamvesio-editor --export question set.csv: the console twin, waited for, status 0, 71 rows"

mkdir 問題集
cp -r question 問題集/
in_cmd tamvesio-editor --export 問題集 '問題集\問題.csv'
[ "$status" -eq 0 ] || fail "--export of 問題集 ended with status $status: $shown"
cmp -s set.csv 問題集/問題.csv || fail "問題集\\問題.csv is not the same CSV as set.csv"
in_cmd tamvesio-editor --import '問題集\問題.csv' 新しい問題集
[ "$status" -eq 0 ] || fail "--import into 新しい問題集 ended with status $status: $shown"
# A new set goes into a folder question of the folder named, and the import says what it wrote, in the English
# of the system's language.
grep -q 'wrote 70 question files' <<<"$shown" || fail "--import did not say what it wrote: $shown"
expect_the_zip_questions 新しい問題集/question
echo "Japanese names: 問題集 exported to 問題集\\問題.csv, imported into 新しい問題集\\question: the 70 files as they were"

printf '%s\r\n' 番号,問題文,前の英文,後の英文,答え,表示する正解 "1,問題,Lead,follow.,answer,Lead answer follow." \
    "71,問題,Lead,follow.,answer,Lead answer follow." >問題集/悪い.csv
in_cmd tamvesio-editor --import '問題集\悪い.csv' 問題集
[ "$status" -eq 1 ] || fail "--import of a CSV with a problem ended with status $status: $shown"
expect_the_twin
grep -q -E '^問題集[/\\]悪い\.csv:3: .*71' <<<"$shown" ||
    fail "the console shows no 問題集\\悪い.csv:3: line: $shown"
expect_the_zip_questions 問題集/question
echo "a problem in line 3: status 1, the console shows: $(grep -E '悪い\.csv:3:' <<<"$shown")"

in_cmd tamvesio-editor --export question
[ "$status" -eq 2 ] || fail "a wrong command line ended with status $status: $shown"
grep -q 'usage: tamvesio-editor' <<<"$shown" || fail "a wrong command line shows no usage: $shown"
echo "a wrong command line: status 2 and the usage"

# The window: the twin returns at once. Outside a console of its own, whose end would hang up on the window
# program too, and untraced, as a tracer would wait for the window program as well.
started=$(now)
wine cmd /c tamvesio-editor 問題集 </dev/null >"$work/console" 2>&1 ||
    fail "cmd /c tamvesio-editor 問題集 failed: $(cat "$work/console")"
returned=$(seconds_between "$started" "$(now)")
editor=$(editor_window) || fail "the twin started no window"
# Wine names the process of a window in the window's _NET_WM_PID.
editor_pid=$(xprop -id "$editor" _NET_WM_PID | awk '{ print $3 }')
tr '\0' ' ' <"/proc/$editor_pid/cmdline" | grep -q 'tamvesio-editor\.exe' ||
    fail "the window is not tamvesio-editor.exe's: $(tr '\0' ' ' <"/proc/$editor_pid/cmdline")"
wait_for_paint "$editor" || fail "the editor's window is never painted"
[[ $(editor_title "$editor") == *'問題集\question'* ]] ||
    fail "the window is not on 問題集\\question: $(editor_title "$editor")"
import -window "$editor" "$shots/editor-command-line-window.png"
echo "cmd /c tamvesio-editor 問題集: returned in $returned s; the window: $(editor_title "$editor")"

# The prompt of question 1, changed by keyboard, saved with Ctrl+S (the pointer gives the window the keyboard).
xdotool mousemove --window "$editor" 200 10
xdotool key --delay 60 ctrl+Home Right F2 ctrl+a
xdotool type --delay 30 "Typed into 1"
xdotool key --delay 60 Return ctrl+s
for _ in $(seq 100); do
    cmp -s 問題集/question/1.txt question/1.txt || break
    sleep 0.1
done
[ "$(field_of 問題集/question/1.txt 1)" = "Typed into 1" ] ||
    fail "Ctrl+S did not write the new prompt into 問題集\\question\\1.txt"
echo "saved into 問題集\\question\\1.txt from the window"
xdotool key alt+F4
for _ in $(seq 200); do kill -0 "$editor_pid" 2>/dev/null || break; sleep 0.05; done
! kill -0 "$editor_pid" 2>/dev/null || fail "the saved editor did not end on Alt+F4"
echo "closed"
