#!/usr/bin/env bash
# What the real program touches on disk during a whole run: a quiz of three questions (two answered rightly),
# the results, "最初に戻る", then Exit, under strace noting every call that names a path.
#
# The program's own file access is its working directory, where it reads question/N.txt and nothing else. So:
# - nothing under the working directory is opened for writing, created, removed, renamed or changed, and the
#   folder is the same afterwards, byte for byte;
# - every open under the working directory is question/N.txt with N in 1..70, read-only, and the quiz of three
#   opens exactly three of them, one as each question comes (a number may come twice: the pick is random);
# - nothing is written under the home folder outside ~/.cache (no settings, no log, no history).
# The calls that change files elsewhere (those of Qt, fontconfig, D-Bus and the X libraries: caches, the runtime
# folder, /dev/null) are listed, not judged.
#
# Usage: file_access_under_xvfb.sh PROGRAM WM_STAND_IN QUESTION_FOLDER
set -euo pipefail

program=$1
wm_stand_in=$2
questions=$3
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$(dirname "$0")/x_session.sh"
start_run_folder "$questions"
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
run=$(cd "$work/run" && pwd -P)
home=$(cd "$work/home" && pwd -P)
trace=$work/trace

# Names, kinds, modes, sizes, identities (inode numbers: a file replaced by another of the same bytes and time has
# a new one), times and contents of everything in the folder $1.
snapshot() { (cd "$1" && find . -printf '%p %y %m %s %i %T@\n' | sort && find . -type f -exec md5sum {} + | sort); }

# One line per call in the strace log that names a path: pid, call, "write" when the call can change a file or a
# folder (else "read"), the path made absolute (against the folder strace shows for the directory descriptor,
# else the working directory), the flags of an open, and what the call returned. A call that strace noted in two
# halves, because another thread ran in between, is put together again.
path_calls() {
    awk -v cwd="$run" '
        BEGIN {
            OFS = "\t"
            split("creat mkdir mkdirat rmdir unlink unlinkat rename renameat renameat2 link linkat symlink " \
                  "symlinkat chmod fchmodat chown lchown fchownat truncate utime utimes utimensat futimesat " \
                  "mknod mknodat setxattr lsetxattr removexattr lremovexattr chdir chroot", changing, " ")
            for (i in changing) changes[changing[i]] = 1
        }
        function result_of(text) {
            if (!match(text, /\) += .*$/)) return "?"
            text = substr(text, RSTART + 1)
            sub(/^ += /, "", text)
            sub(/<.*$/, "", text)
            sub(/ +$/, "", text)
            return text
        }
        {
            pid = $1
            rest = $0
            sub(/^[0-9]+ +[0-9.]+ +/, "", rest)
            if (rest ~ /^<\.\.\. [a-z0-9_]+ resumed>/) {
                if (pid in pending) {
                    print pending[pid], result_of(rest)
                    delete pending[pid]
                }
                next
            }
            call = rest
            sub(/\(.*/, "", call)
            if (call !~ /^[a-z0-9_]+$/ || !match(rest, /"([^"\\]|\\.)*"/)) next
            path = substr(rest, RSTART + 1, RLENGTH - 2)
            before = substr(rest, 1, RSTART - 1)
            after = substr(rest, RSTART + RLENGTH)
            if (path !~ /^\//) {
                dir = cwd
                if (match(before, /<[^>]*>/)) dir = substr(before, RSTART + 1, RLENGTH - 2)
                path = dir "/" path
            }
            gsub(/\/\.\//, "/", path)
            sub(/\/\.$/, "", path)
            flags = ""
            kind = (call in changes) ? "write" : "read"
            if (call ~ /^open/) {
                flags = after
                sub(/^, */, "", flags)
                sub(/[,)].*/, "", flags)
                sub(/ *<unfinished.*/, "", flags)
                if (after ~ /O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND|O_TMPFILE/) kind = "write"
            }
            record = pid OFS call OFS kind OFS path OFS flags
            if (rest ~ /<unfinished \.\.\.>$/) {
                pending[pid] = record
                next
            }
            print record, result_of(rest)
        }
        END { for (pid in pending) print pending[pid], "?" }' "$trace"
}

# How many lines $1 holds (none when empty).
lines() { if [ -n "$1" ]; then wc -l <<<"$1"; else echo 0; fi; }

# Waits up to ten seconds until exactly $1 question files were opened.
expect_question_opens() {
    local opened
    for _ in $(seq 200); do
        opened=$(path_calls | awk -F'\t' -v run="$run/question/" '$2 ~ /^open/ && index($4, run) == 1' | wc -l)
        [ "$opened" -eq "$1" ] && return 0
        [ "$opened" -gt "$1" ] && break
        sleep 0.05
    done
    fail "$opened question file(s) opened by $2, $1 expected"
}

before=$(snapshot "$run")
watch_windows
cd "$run"
HOME=$home XDG_RUNTIME_DIR=$work/runtime ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    strace -f -ttt -y -e trace=%file -o "$trace" "$program" >"$work/output" 2>&1 &
pid=$!
background+=("$pid")
program=$(traced_program "$pid" "$trace")

title=$(nth_window 1) || fail "no title window"
begin_quiz "$title" 3
quiz=$(nth_window 2) || fail "no quiz window"
asked=0
for typed in right "no idea" right; do
    asked=$((asked + 1))
    expect_question_opens "$asked" "question $asked"
    answer "$quiz" "$typed"
    if [ "$typed" = right ]; then verdict=("${right_verdict[@]}"); else verdict=("${wrong_verdict[@]}"); fi
    wait_for_pixels "$quiz" "${verdict[@]}" 500 || fail "no verdict after answer $asked"
done
results=$(nth_window 3) || fail "no results window"
wait_for_pixels "$results" "$(area Form3.Label2)" "#FF0000" 200 || fail "the results show no rate"
expect_question_opens 3 "the results"
click "$results" Form3.Command1
again=$(nth_window 4) || fail "no title window after the results"
wait_for_pixels "$again" "$(area Form1.Label4)" "#FF0000" 200 || fail "the title never revealed its controls again"
click "$again" Form1.Command2
wait_for_program_end "$program" || fail "Exit did not end the program"
expect_nothing_left "$pid"
status=0
wait "$pid" || status=$?
expect_no_sanitizer_report "$work/output"
[ "$status" -eq 0 ] || fail "Exit ended the program with status $status"
[ "$(windows_mapped)" -eq 4 ] || fail "windows besides title, quiz, results and title were opened"

calls=$work/calls
path_calls >"$calls"
echo "strace noted $(wc -l <"$trace") lines, $(wc -l <"$calls") calls naming a path"

# The working directory: read-only opens of question/N.txt, nothing else opened, nothing changed.
in_run=$(awk -F'\t' -v run="$run" 'index($4, run "/") == 1 || $4 == run' "$calls")
echo "calls under the working directory:"
cut -f2- <<<"$in_run" | sed "s|$run|.|" | sort | uniq -c | sed 's/^/  /'
changed=$(awk -F'\t' '$3 == "write"' <<<"$in_run")
[ -z "$changed" ] || fail "the program changed its working directory: $changed"
others=$(awk -F'\t' -v q="$run/question/" '$2 ~ /^open/ && !(index($4, q) == 1 && substr($4, length(q) + 1) ~ /^[1-9][0-9]?\.txt$/)' \
    <<<"$in_run")
[ -z "$others" ] || fail "the program opened something other than question/N.txt in its working directory: $others"
opens=$(awk -F'\t' '$2 ~ /^open/' <<<"$in_run")
numbers=$(awk -F'\t' '{ n = $4; sub(/.*\//, "", n); sub(/\.txt$/, "", n); print n }' <<<"$opens")
for number in $numbers; do
    if [ "$number" -lt 1 ] || [ "$number" -gt 70 ]; then
        fail "question/$number.txt is not one of the 70"
    fi
done
[ "$(lines "$opens")" -eq 3 ] || fail "the quiz of three opened $(lines "$opens") question files"
bad_open=$(awk -F'\t' '$5 != "O_RDONLY" || $6 !~ /^[0-9]+$/' <<<"$opens")
[ -z "$bad_open" ] || fail "a question file was not opened read-only, or the open failed: $bad_open"
echo "question files read: $(tr '\n' ' ' <<<"$numbers")"
[ "$(snapshot "$run")" = "$before" ] || fail "the working directory changed during the run"

# The home folder: nothing of ours, only the caches of the libraries.
in_home=$(awk -F'\t' -v home="$home" '$3 == "write" && index($4, home "/") == 1 && index($4, home "/.cache/") != 1' \
    "$calls")
[ -z "$in_home" ] || fail "something was written in the home folder outside ~/.cache: $in_home"

echo "calls that can change a file, anywhere (the libraries'):"
awk -F'\t' '$3 == "write"' "$calls" | cut -f2,4- | sed -e "s|$work|WORK|g" | sort | uniq -c | sed 's/^/  /'
echo "left in the home and runtime folders, empty at the start:"
(cd "$work" && find home runtime -mindepth 1 | sed 's/^/  /')
