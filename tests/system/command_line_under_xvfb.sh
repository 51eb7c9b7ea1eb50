#!/usr/bin/env bash
# The program has no command line: started with the toolkit's own options and a file name, it must look and
# behave exactly as started with none. The title is compared, pixel for pixel once revealed, with that of a
# run without arguments; its caption must stay "Tamvesio"; and strace must show that the program never looked
# at the style sheet, the plugin folder or the file it was given.
#
# Usage: command_line_under_xvfb.sh PROGRAM WM_STAND_IN QUESTION_FOLDER
set -euo pipefail

program=$1
wm_stand_in=$2
questions=$3
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$(dirname "$0")/x_session.sh"
start_run_folder "$questions"
need xdotool compare
cd "$work/run"

# What a hostile command line would point the toolkit at: a style sheet that paints everything red, a folder of
# plugins, a file to open.
given=$work/given
mkdir -p "$given/plugins/platforms" "$given/plugins/styles"
echo '* { background: #FF0000; color: #00FF00; }' >"$given/red.qss"
echo "1,\"given\",\"on\",\"the\",\"command\",\"line\"" >"$given/7.txt"
arguments=(
    -qwindowtitle HELLO -title HELLO -stylesheet "$given/red.qss" -reverse -platformpluginpath "$given/plugins"
    -platform offscreen -display :999 -style fusion -qwindowgeometry 200x100+0+0 -geometry 200x100+0+0 -qwindowicon "$given/red.qss"
    -session "$given/session" -name HELLO -widgetcount -nograb
    "$given/7.txt"
)

# Runs the program with the arguments $2..., under strace into $work/trace-$1: the revealed title goes to
# $work/title-$1.png, its caption to $work/caption-$1; then closes it and checks that it ended with status 0.
run_with() {
    local name=$1
    shift
    watch_windows
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        strace -f -e trace=%file -o "$work/trace-$name" "$program" "$@" >"$work/output-$name" 2>&1 &
    local pid=$!
    background+=("$pid")
    local program_pid title
    program_pid=$(traced_program "$pid" "$work/trace-$name")
    title=$(nth_window 1) || fail "$name: no title window"
    wait_for_pixels "$title" "$(area Form1.Label4)" "#FF0000" 200 || fail "$name: the title never revealed its controls"
    sleep 0.5  # the reveal is one paint; this leaves room for any later one
    import -window "$title" "$work/title-$name.png"
    xdotool getwindowname "$title" >"$work/caption-$name"
    close_window "$title"
    wait_for_program_end "$program_pid" || fail "$name: the program did not end on the close"
    expect_nothing_left "$pid"
    local status=0
    wait "$pid" || status=$?
    expect_no_sanitizer_report "$work/output-$name"
    [ "$status" -eq 0 ] || fail "$name: ended with status $status: $(cat "$work/output-$name")"
    [ "$(windows_mapped)" -eq 1 ] || fail "$name: windows besides the title were opened"
}

run_with plain
run_with hostile "${arguments[@]}"

[ "$(cat "$work/caption-hostile")" = Tamvesio ] || fail "the caption became \"$(cat "$work/caption-hostile")\""
echo "caption with the options: $(cat "$work/caption-hostile")"

# The text box's cursor blinks, so a few pixels may differ between two runs; a style sheet, a mirrored layout
# or another style changes thousands.
differing=$(compare -metric AE "$work/title-plain.png" "$work/title-hostile.png" null: 2>&1 || true)
[ "${differing%% *}" -lt 200 ] 2>/dev/null ||
    fail "the title looks different with the options: $differing pixels differ"
echo "title with the options: $differing pixels differ from the title without (the blinking cursor)"

touched=$(grep -F "$given" "$work/trace-hostile" | grep -v " execve(" || true)
[ -z "$touched" ] || fail "the program looked at what its arguments named: $touched"
echo "nothing the arguments named was opened or looked at"
