#!/usr/bin/env bash
# Builds the program and its benchmarks (Release, in build/bench) and measures what a learner waits for, next
# to a bare Qt window of the title's size: start-up to the title window mapped and painted, peak memory, the
# slide-in of the title letters, the processor time of one feedback pause, the read of one question, the
# opening and checking of the set and the import of its 70 CSV rows, and the painting of the longest field the
# reader accepts in each label of the quiz window; for the question editor, its start on the shipped set to the
# checked set painted (against the same bare window), a cell edit to its check and preview painted, and an
# import of 70 rows as its window does it. Prints one table, then that of the program before hostile question
# sets (bench/hostile_question_files.sh).
#
# Usage: scripts/bench.sh [--runs N] [--cpus LIST] [--program PATH]
#   --runs N        runs of each kind, taken in turn (baseline, program, ...); 11 unless given
#   --cpus LIST     run everything measured on these processors only (taskset -c LIST); without it the start-ups
#                   and the slide are measured a second time on processors 0 and 1, as on a two-core machine
#   --program PATH  the program to measure instead of build/bench/app/tamvesio
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

runs=11
cpus=""
program=""
while [ $# -gt 0 ]; do
    case "$1" in
        --runs) runs=$2; shift 2 ;;
        --cpus) cpus=$2; shift 2 ;;
        --program) program=$2; shift 2 ;;
        -h | --help) sed -n '2,14p' "$0"; exit 0 ;;
        *) echo "unknown option $1 (try --help)" >&2; exit 2 ;;
    esac
done

[ "$runs" -ge 1 ] 2>/dev/null || { echo "--runs wants a whole number of at least 1" >&2; exit 2; }
[ "$runs" -ge 7 ] || echo "note: fewer than 7 runs each; the medians are rough" >&2

bash scripts/setup-debian.sh bench

build=$root/build/bench
echo "== build ($build)" >&2
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAMVESIO_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" >/dev/null
program=$(realpath -m "${program:-$build/app/tamvesio}")
baseline=$build/bench/baseline_window
observer=$build/bench/tamvesio_observer
editor=$build/editor/tamvesio-editor
if [ ! -x "$program" ]; then
    echo "no program at $program (is the tamvesio target defined in app/?); pass --program PATH" >&2
    exit 1
fi

work=$(mktemp -d)
xvfb=""
cleanup() {
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# Our own X server on the first free display, with the resolution the layouts are designed for; it never resets
# when its last client leaves, which would drop the next program's connection (see tests/system/x_session.sh).
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=:$(head -n1 "$work/display")
export DISPLAY
unset QT_QPA_PLATFORM
# A runtime folder of its own keeps Qt from warning on every start and from meeting earlier runs' files.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# So does a data folder of its own, as a new user's: the editor looks its icons up in the themes under it, and
# a per-user icon folder without an index (as Wine's menu builder leaves one) costs each look-up hundreds of
# file tests.
export XDG_DATA_HOME=$work/data
mkdir "$XDG_DATA_HOME"

pin=()
[ -n "$cpus" ] && pin=(taskset -c "$cpus")

# One observation; a failed one is kept as a line without figures, so that the table shows it.
observe() {
    local out=$1
    shift
    if ! "$observer" --places "$root/tests/system/designed_places.txt" --cwd "$root/dist" "$@" >>"$out" \
        2>>"$work/observer.log"; then
        echo "failed=1" >>"$out"
        grep '^tamvesio-observer:' "$work/observer.log" | tail -n1 >&2
    fi
}

echo "== $runs runs each, in turn, on $DISPLAY" >&2
# Unrecorded first runs fill the font, library and page caches for all; the editor's tells its window's size,
# which the bare window takes for its second yardstick.
observe "$work/warm" -- "${pin[@]}" "$baseline"
observe "$work/warm" -- "${pin[@]}" "$program"
observe "$work/warm-editor" -- "${pin[@]}" "$editor" "$root/dist/question"
editor_size=$(grep -o 'width=[0-9]* height=[0-9]*' "$work/warm-editor" | sed 's/width=//; s/ height=/x/' | head -n1)
for ((i = 1; i <= runs; i++)); do
    echo "   run $i of $runs" >&2
    observe "$work/baseline" -- "${pin[@]}" "$baseline"
    observe "$work/program" --pause -- "${pin[@]}" "$program"
    observe "$work/count-box" -- "${pin[@]}" "$baseline" --count-box
    observe "$work/editor" -- "${pin[@]}" "$editor" "$root/dist/question"
    [ -n "$editor_size" ] && observe "$work/editor-size" -- "${pin[@]}" "$baseline" --size "$editor_size"
    if [ -z "$cpus" ]; then
        observe "$work/baseline-two" -- taskset -c 0,1 "$baseline"
        observe "$work/two" --slide -- taskset -c 0,1 "$program"
        observe "$work/editor-two" -- taskset -c 0,1 "$editor" "$root/dist/question"
    fi
done

echo "== start-up under strace" >&2
observe "$work/strace-run" --slide --timeout 30 -- strace -f -qq -e trace=%file -o "$work/strace.txt" "$program"

echo "== reading a question" >&2
(cd dist && "${pin[@]}" "$build/bench/read_question_bench" --benchmark_repetitions=9 \
    --benchmark_report_aggregates_only=true --benchmark_out="$work/read.csv" --benchmark_out_format=csv \
    >"$work/read.txt" 2>&1) ||
    cat "$work/read.txt" >&2

echo "== opening, checking and importing a set" >&2
(cd dist && "${pin[@]}" "$build/bench/question_set_bench" --benchmark_repetitions=9 \
    --benchmark_report_aggregates_only=true --benchmark_out="$work/set.csv" --benchmark_out_format=csv \
    >"$work/set.txt" 2>&1) ||
    cat "$work/set.txt" >&2

echo "== the question editor's window: an edit, an import, the set opened" >&2
(cd dist && "${pin[@]}" "$build/bench/editor_window_bench" --benchmark_repetitions=9 \
    --benchmark_report_aggregates_only=true --benchmark_out="$work/editor.csv" --benchmark_out_format=csv \
    >"$work/editor.txt" 2>&1) ||
    cat "$work/editor.txt" >&2

echo "== painting the quiz window's labels" >&2
"${pin[@]}" "$build/bench/label_paint_bench" --benchmark_repetitions=9 --benchmark_report_aggregates_only=true \
    --benchmark_out="$work/paint.csv" --benchmark_out_format=csv >"$work/paint.txt" 2>&1 ||
    cat "$work/paint.txt" >&2

# ---- the table ------------------------------------------------------------------------------------------

# The values of KEY, one per run that has it.
values() { grep -o "\(^\| \)$1=[^ ]*" "$2" 2>/dev/null | sed 's/.*=//' | grep -v '^nan$' || true; }
# "median min max" of the numbers on standard input, each multiplied by SCALE; nothing when there are none.
stats() {
    sort -g | awk -v scale="${1:-1}" '{ v[NR] = $1 * scale }
        END { if (NR == 0) exit; m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
              print m, v[1], v[NR] }'
}
# Formats "median min max" as "median [min-max]" with DECIMALS places, or "n/a".
show() { awk -v d="$2" -v s="$1" 'BEGIN { if (split(s, a, " ") < 3) { print "n/a"; exit }
        printf "%.*f [%.*f-%.*f]\n", d, a[1], d, a[2], d, a[3] }'; }
median() { echo "$1" | awk '{ print $1 }'; }
# "pass" when the awk condition holds for x (the median), "FAIL" when not, "-" without figures.
judge() { [ -z "$1" ] && { echo "-"; return; }; awk -v x="$1" "BEGIN { print ($2) ? \"pass\" : \"FAIL\" }"; }
ratio() { [ -z "$1" ] || [ -z "$2" ] && return; awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f\n", b / a }'; }
# How much longer $2 is than $1, with one decimal.
difference() { [ -z "$1" ] || [ -z "$2" ] && return; awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f\n", b - a }'; }
row() { printf '%-50s %-22s %-22s %-7s %-12s %s\n' "$@"; }

failed_b=$(cat "$work/baseline" "$work/baseline-two" "$work/editor-size" 2>/dev/null | grep -c '^failed' || true)
failed_p=$(cat "$work/program" "$work/two" 2>/dev/null | grep -c '^failed' || true)
failed_e=$(cat "$work/editor" "$work/editor-two" 2>/dev/null | grep -c '^failed' || true)
cpu_label=${cpus:-all $(nproc)}

echo
echo "Tamvesio benchmark, $(date '+%Y-%m-%d %H:%M'), $(nproc) processors ($(grep -m1 'model name' /proc/cpuinfo |
    sed 's/.*: //')), Qt $(pkg-config --modversion Qt6Core 2>/dev/null || echo '?')"
echo "program: $program; editor: $editor; baseline: $baseline"
echo "Xvfb $DISPLAY 1280x1024x24 -dpi 96; cpus: $cpu_label; $runs runs each, taken in turn; median [min-max];" \
    "pass/fail on the median; failed runs: baseline $failed_b, program $failed_p, editor $failed_e"
echo
row "measure" "baseline" "program" "ratio" "goal" "result"
row "-------" "--------" "-------" "-----" "----" "------"

# The start-up of the program against the baseline's, runs $1 against runs $2, on the processors named $3.
startup_rows() {
    local base=$1 prog=$2 label=$3 b p r
    b=$(values painted_ms "$base" | stats)
    p=$(values painted_ms "$prog" | stats)
    r=$(ratio "$(median "$b")" "$(median "$p")")
    row "start-up to painted title, cpus $label (ms)" "$(show "$b" 1)" "$(show "$p" 1)" "${r:--}" "<= 1.10x" \
        "$(judge "$r" 'x <= 1.10')"
    b=$(values mapped_ms "$base" | stats)
    p=$(values mapped_ms "$prog" | stats)
    r=$(ratio "$(median "$b")" "$(median "$p")")
    row "  of which: to the window mapped (ms)" "$(show "$b" 1)" "$(show "$p" 1)" "${r:--}" "<= 1.25x" \
        "$(judge "$r" 'x <= 1.25')"
    b=$(values cpu_ms "$base" | stats)
    p=$(values cpu_ms "$prog" | stats)
    row "  of which: on the processor (ms)" "$(show "$b" 1)" "$(show "$p" 1)" \
        "$(r=$(ratio "$(median "$b")" "$(median "$p")"); echo "${r:--}")" "(info)" ""
    b=$(values vmhwm_kb "$base" | stats 0.0009765625)
    p=$(values vmhwm_kb "$prog" | stats 0.0009765625)
    r=$(ratio "$(median "$b")" "$(median "$p")")
    row "peak memory then, VmHWM (MiB)" "$(show "$b" 1)" "$(show "$p" 1)" "${r:--}" "<= 1.05x" \
        "$(judge "$r" 'x <= 1.05')"
}
startup_rows "$work/baseline" "$work/program" "$cpu_label"
b=$(values mapped_ms "$work/baseline" | stats)
p=$(values mapped_ms "$work/count-box" | stats)
row "  baseline + hidden line edit, mapped (ms)" "$(show "$b" 1)" "$(show "$p" 1)" \
    "$(r=$(ratio "$(median "$b")" "$(median "$p")"); echo "${r:--}")" "(info)" ""
if [ -z "$cpus" ]; then startup_rows "$work/baseline-two" "$work/two" "0,1"; fi

slide_rows() {
    local file=$1 label=$2
    local s n per
    s=$(values slide_ms "$file" | stats 0.001)
    row "slide-in, $label (s)" "" "$(show "$s" 2)" "" "1.0-1.5 s" "$(judge "$(median "$s")" 'x >= 1.0 && x <= 1.5')"
    n=$(values slide_positions_min "$file" | stats)
    per=$(for k in 1 2 3; do values slide_positions "$file" | cut -d, -f$k | stats | awk '{ printf "%d ", $1 }'; done)
    row "  positions seen, fewest of T a m" "" "$(show "$n" 0)" "" ">= 30 each" "$(judge "$(median "$n")" 'x >= 30')"
    row "  positions seen, T a m (median)" "" "${per:-n/a}" "" "(info)" ""
    per=$(for k in 1 2 3; do values slide_px_per_s "$file" | cut -d, -f$k | stats | awk '{ printf "%d ", $1 }'; done)
    row "  speed of T a m (px/s, median)" "" "${per:-n/a}" "" "(info)" ""
    row "  observer grabs per second" "" "$(show "$(values slide_fps "$file" | stats)" 0)" "" "(info)" ""
}
slide_rows "$work/program" "cpus $cpu_label"
if [ -z "$cpus" ]; then slide_rows "$work/two" "cpus 0,1"; fi

p=$(values pause_cpu_pct "$work/program" | stats)
row "feedback pause, CPU (% of one core, ticks)" "" "$(show "$p" 2)" "" "< 2 %" "$(judge "$(median "$p")" 'x < 2')"
row "  same, from scheduler ns (%)" "" "$(show "$(values pause_cpu_ns_pct "$work/program" | stats)" 2)" "" "(info)" ""
row "  idle before the answer (%)" "" "$(show "$(values idle_cpu_pct "$work/program" | stats)" 2)" "" "(info)" ""
row "  length of the pause (s)" "" "$(show "$(values pause_ms "$work/program" | stats 0.001)" 2)" "" "(info)" ""

# Google Benchmark's CSV: name,iterations,real_time,cpu_time,time_unit,...; times in microseconds here. The
# file is $2, the question read's unless given.
bench_stat() {
    local csv=${2:-$work/read.csv}
    [ -s "$csv" ] || return 0
    awk -F, -v n="$1" '{ gsub(/"/, "", $1) } $1 == n "_median" { m = $3 } $1 == n "_min" { lo = $3 }
        $1 == n "_max" { hi = $3 } END { if (m != "") print m, lo, hi }' "$csv"
}
q=$(bench_stat PickAndReadQuestion)
row "reading a question, pick + read (us)" "" "$(show "$q" 1)" "" "< 50 us" "$(judge "$(median "$q")" 'x < 50')"
row "  pick alone (us)" "" "$(show "$(bench_stat PickQuestionFileAlone)" 1)" "" "(info)" ""
row "  read alone (us)" "" "$(show "$(bench_stat ReadQuestionAlone)" 1)" "" "(info)" ""

# The editor's and the question check's work on the shipped set, without their windows.
s=$(bench_stat OpenAndCheckSet "$work/set.csv")
row "opening + checking the set of 70 (us)" "" "$(show "$s" 0)" "" "(info)" ""
row "  opening alone (us)" "" "$(show "$(bench_stat OpenSetAlone "$work/set.csv")" 0)" "" "(info)" ""
row "  checking alone (us)" "" "$(show "$(bench_stat CheckSetAlone "$work/set.csv")" 0)" "" "(info)" ""
for kind in utf8_bom cp932; do
    s=$(bench_stat "ImportCsv/$kind" "$work/set.csv")
    row "importing 70 CSV rows, ${kind//_/ } (us)" "" "$(show "$s" 0)" "" "< 20 ms" "$(judge "$(median "$s")" 'x < 20000')"
done
row "  exporting them (us)" "" "$(show "$(bench_stat ExportCsv "$work/set.csv")" 0)" "" "(info)" ""

# For information: LABEL, the figures of KEY in runs BASE against runs PROGRAM (each times SCALE), their ratio.
info_rows() {
    local label=$1 base=$2 prog=$3 key=$4 scale=${5:-1} b p r
    b=$(values "$key" "$base" | stats "$scale")
    p=$(values "$key" "$prog" | stats "$scale")
    r=$(ratio "$(median "$b")" "$(median "$p")")
    row "$label" "$(show "$b" 1)" "$(show "$p" 1)" "${r:--}" "(info)" ""
}

# The question editor started on the shipped set, from exec to its window painted: the set is read and checked
# (the fit of each text too) before the window is shown, so its first paint shows the checked set. Held against
# the same bare window as the quiz; the goal is on the difference of the medians.
editor_rows() {
    local base=$1 prog=$2 label=$3 b p r d
    b=$(values painted_ms "$base" | stats)
    p=$(values painted_ms "$prog" | stats)
    r=$(ratio "$(median "$b")" "$(median "$p")")
    d=$(difference "$(median "$b")" "$(median "$p")")
    row "editor start to the checked set, cpus $label (ms)" "$(show "$b" 1)" "$(show "$p" 1)" "${r:--}" "<= +50 ms" \
        "$(judge "$d" 'x <= 50')${d:+ (+$d ms)}"
    info_rows "  of which: to the window mapped (ms)" "$base" "$prog" mapped_ms
    info_rows "  of which: on the processor (ms)" "$base" "$prog" cpu_ms
}
editor_rows "$work/baseline" "$work/editor" "$cpu_label"
info_rows "  peak memory then, VmHWM (MiB)" "$work/baseline" "$work/editor" vmhwm_kb 0.0009765625
info_rows "  bare window at ${editor_size:-?}, painted (ms)" "$work/baseline" "$work/editor-size" painted_ms
if [ -z "$cpus" ]; then editor_rows "$work/baseline-two" "$work/editor-two" "0,1"; fi

# In the editor's window, offscreen (microseconds): a cell changed to its row checked and the table and the
# learner's view painted; an import of 70 rows as 読み込み does it, without the time its confirmation stands open.
# LABEL, the figure NAME, and GOAL with the awk condition on the median x, or none for information.
editor_bench_row() {
    local label=$1 name=$2 goal=${3:-} condition=${4:-} s
    s=$(bench_stat "$name/manual_time" "$work/editor.csv")
    row "$label" "" "$(show "$s" 0)" "" "${goal:-(info)}" "$([ -z "$condition" ] || judge "$(median "$s")" "$condition")"
}
editor_bench_row "editor: cell edit to check + preview, prompt (us)" EditCell/prompt "< 16 ms" 'x < 16000'
editor_bench_row "  same, shown answer in the wrong view (us)" EditCell/shown_answer "< 16 ms" 'x < 16000'
editor_bench_row "editor: import of 70 rows, UTF-8 with BOM (us)" ImportFile/utf8_bom "< 20 ms" 'x < 20000'
editor_bench_row "  same, code page 932 (us)" ImportFile/cp932 "< 20 ms" 'x < 20000'
editor_bench_row "  of which: to its confirmation (us)" ImportFile/utf8_bom/to_question
editor_bench_row "    the confirmation made and shown (us)" ImportFile/confirmation
editor_bench_row "  of which: after the answer to painted (us)" ImportFile/utf8_bom/after_answer
editor_bench_row "  checking 70 with the fit in the quiz window (us)" CheckSet
editor_bench_row "editor window made on the set + painted (us)" OpenSet/start
editor_bench_row "  the set opened again in it (us)" OpenSet/reopen

# The longest field the reader accepts, painted in each label of the quiz window, against the same label with
# a one-line text (in the baseline column). A paint must stay well inside one frame at 60 Hz.
for label in Label1 Label2 Label3 Label6; do
    one=$(bench_stat "PaintLabel/$label/one_line" "$work/paint.csv")
    for kind in longest_word longest_words; do
        p=$(bench_stat "PaintLabel/$label/$kind" "$work/paint.csv")
        r=$(ratio "$(median "$one")" "$(median "$p")")
        row "painting $label, ${kind//_/ } (us)" "$(show "$one" 0)" "$(show "$p" 0)" "${r:--}" "< 16 ms" \
            "$(judge "$(median "$p")" 'x < 16000')"
    done
done

if grep -q '^failed' "$work/strace-run" 2>/dev/null || [ ! -s "$work/strace.txt" ]; then
    row "start-up touches no question file" "" "not measured" "" "yes" "FAIL"
else
    calls=$(grep -c '(' "$work/strace.txt" || true)
    hits=$(grep -c '"[^"]*question/' "$work/strace.txt" || true)
    answer=$([ "$hits" -eq 0 ] && echo yes || echo "no ($hits)")
    row "start-up touches no question file" "" "$answer" "" "yes" "$([ "$hits" -eq 0 ] && echo pass || echo FAIL)"
    row "  file calls traced to the settled title" "" "$calls" "" "(info)" ""
fi

echo
echo "Hostile question sets (goals: question or report within 3 s, peak memory under 150 MiB, no crash, the" \
    "verdict up for the whole pause of about 2 s)"
"${pin[@]}" bash bench/hostile_question_files.sh "$program" 2>/dev/null || echo "the hostile sets could not be run"

echo
echo "Hostile CSV files for tamvesio-editor --import (goals: peak memory under 64 MiB for any file, at most 101" \
    "lines printed, no crash)"
"${pin[@]}" bash bench/hostile_csv_files.sh "$editor" 2>/dev/null || echo "the hostile CSV files could not be run"
