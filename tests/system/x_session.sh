# shellcheck shell=bash disable=SC2034,SC2154
# (the scripts that source this set wm_stand_in and read the variables set here)
# Sourced by the checks that run the real program on a bare X server of their own (Xvfb, no window manager,
# 96 dpi). Sets `work`, a fresh folder that goes away with everything started here when the script ends, and
# gives the script the means to start the server, see which windows the program maps, look at their pixels,
# click into them and close them as a window manager would.
#
# Needs `wm_stand_in`, the path of tamvesio-wm-stand-in, set before any window is watched or closed.

# The whole check runs on a session bus of its own (dbus-run-session), or, where that tool is missing, with no
# session bus at all: never on one that the toolkit autolaunches. With dbus-x11 installed and no bus, Qt starts
# dbus-launch and a dbus-daemon from the program, which outlive it for as long as the X server runs, and a
# tracer that follows the program's children waits for them. Sourced without arguments, so "$@" is the
# script's own. A script that starts its own session bus first sets TAMVESIO_IN_DBUS_SESSION=1.
if [ -z "${TAMVESIO_IN_DBUS_SESSION:-}" ]; then
    export TAMVESIO_IN_DBUS_SESSION=1
    if command -v dbus-run-session >/dev/null; then
        exec dbus-run-session -- bash "$0" "$@"
    fi
    # An address that leads nowhere: the program finds no bus, and none is launched for it.
    export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/tamvesio-no-session-bus
fi

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Skips the whole check (status 77) unless every tool named is installed.
need() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed"
            exit 77
        fi
    done
}

now() { date +%s.%N; }

# $2 - $1 in seconds, to the hundredth.
seconds_between() { awk -v from="$1" -v to="$2" 'BEGIN { printf "%.2f", to - from }'; }

work=$(mktemp -d)
background=()
end_session() {
    local pid
    for pid in "${background[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap end_session EXIT

# The processes that tracer $1 still follows, one id a line (a daemon that forked itself away from the program
# is one of them, though no longer its descendant).
traced_by() {
    grep -l -x "TracerPid:[[:space:]]*$1" /proc/[0-9]*/status 2>/dev/null | cut -d/ -f3 || true
}

# The program's own process id when it was started as `strace -o $2 PROGRAM` with process id $1 (the tracer):
# the first process the trace names. Waits up to ten seconds for it.
traced_program() {
    local program=""
    for _ in $(seq 200); do
        program=$(head -n 1 "$2" 2>/dev/null | awk '{ print $1 }')
        [ -n "$program" ] && break
        kill -0 "$1" 2>/dev/null || break
        sleep 0.05
    done
    [ -n "$program" ] || fail "the traced program never started"
    echo "$program"
}

# Waits up to twenty seconds for process $1 (the program itself, not a tracer around it) to end; false when it
# is still running then.
wait_for_program_end() {
    for _ in $(seq 1000); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.02
    done
    return 1
}

# Once the program has ended, its tracer $1 must end too, within five seconds: it ends when the last process it
# follows ends, so a process the program left behind keeps it. Such processes are listed,
# ended, and fail the check.
expect_nothing_left() {
    for _ in $(seq 250); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.02
    done
    local left pid
    left=$(traced_by "$1")
    for pid in $left; do
        ps -o pid=,args= -p "$pid" >&2 || true
        kill "$pid" 2>/dev/null || true
    done
    fail "the program left $(wc -w <<<"$left") process(es) behind (above), which outlived it"
}

# Starts Xvfb on a display number it picks itself (-displayfd), so that checks running side by side never race
# for the same number, and points DISPLAY at it. The server never resets (-noreset): by default it resets
# whenever its last client leaves (a tool, the bus launcher that sets a root property, the program before the
# next one) and drops every connection still being set up then, so that a program started at that moment could
# not connect, on a busy machine about one start in twenty.
start_x_server() {
    : >"$work/display"  # there before the server writes to it, so the first look finds it
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    background+=("$!")
    local display=""
    for _ in $(seq 200); do
        display=$(cat "$work/display")
        [ -n "$display" ] && break
        sleep 0.05
    done
    [ -n "$display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$display"
    unset XAUTHORITY WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
}

# xdotool types a character that the keyboard map lacks on a spare key, which it binds to the character for one
# press only and then unbinds. The program hears of each change to the map and reads the map anew only when it
# gets to that news; a busy one reads it after the key was unbound, or bound to the next character, and the
# character is lost or doubled. So every character beyond ASCII that a check types gets a key of its own before
# the program starts (map_keys_for), and type_text types nothing else. `keys_mapped` holds their code points.
keys_mapped=" "

# The code points of the text $1, in hexadecimal, one a line.
code_points() {
    printf '%s' "$1" | iconv -f UTF-8 -t UTF-32BE | od -An -v -tx1 | tr -d ' \n' | fold -w 8 |
        sed 's/^0\{1,4\}//' | tr a-f A-F
}

# Puts every character beyond ASCII in the texts given on a spare key of the server's keyboard map, for good.
# REQUIRES: the X server started, and no program on it yet that reads the keyboard.
map_keys_for() {
    need xmodmap
    local spare code used=0 expressions=()
    # The first spare key stays free for xdotool's own bindings.
    read -r -a spare <<<"$(xmodmap -pke | awk 'NF == 3 { print $2 }' | tail -n +2 | tr '\n' ' ')"
    for code in $(code_points "$*" | sort -u); do
        if [ $((16#$code)) -lt 128 ] || [[ $keys_mapped == *" $code "* ]]; then continue; fi
        [ "$used" -lt "${#spare[@]}" ] || fail "the keyboard map has no spare key left for U+$code"
        expressions+=(-e "keycode ${spare[used]} = U$code")
        used=$((used + 1))
        keys_mapped+="$code "
    done
    [ "$used" -eq 0 ] || xmodmap "${expressions[@]}" || fail "xmodmap cannot change the keyboard map"
}

# Types the text $2 with xdotool, $1 milliseconds between keys. Fails when a character of it beyond ASCII has no
# key from map_keys_for.
type_text() {
    local code
    for code in $(code_points "$2"); do
        [ $((16#$code)) -lt 128 ] || [[ $keys_mapped == *" $code "* ]] ||
            fail "U+$code of 「$2」 has no key of its own: map_keys_for it before the program starts"
    done
    xdotool type --delay "$1" "$2"
}

# Starts the accessibility bus inside this check's session bus, so that the program can be read as a screen
# reader reads it (start it with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1), and sets `python`, the interpreter the
# readers run with: Debian's own, the one its python3-pyatspi is built for, whatever python3 comes first on PATH.
# Skips the check (77) without a session bus of its own, the bus launcher or the bindings.
start_accessibility_bus() {
    local launcher=/usr/libexec/at-spi-bus-launcher
    need dbus-run-session dbus-send
    [ -x "$launcher" ] || { echo "SKIP: $launcher is missing (package at-spi2-core)"; exit 77; }
    python=/usr/bin/python3
    "$python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
    "$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
    background+=("$!")
    # Asked for its owner, the bus daemon starts no launcher of its own; a call to org.a11y.Bus before the one
    # started here owned the name would, and two launchers with a bus each race for the name and for the root
    # window's AT_SPI_BUS property: the program and the reader could end up on different buses.
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.GetNameOwner string:org.a11y.Bus >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    fail "the accessibility bus did not start: $(cat "$work/launcher.log")"
}

# From here on, notes every top-level window mapped, in order, in $work/windows.
watch_windows() {
    "$wm_stand_in" watch >"$work/windows" &
    watcher=$!
    background+=("$watcher")
    for _ in $(seq 200); do
        [ "$(head -n 1 "$work/windows")" = ready ] && return 0
        sleep 0.05
    done
    fail "the window watcher did not start"
}

# Stops noting windows and prints how many were mapped since watch_windows. A window of our own is mapped first
# and waited for: the server reports maps in order, so every earlier one has been noted by then.
windows_mapped() {
    local mark
    mark=$("$wm_stand_in" mark) || fail "cannot map the marker window"
    for _ in $(seq 200); do
        if grep -qx "$mark" "$work/windows"; then
            kill "$watcher" 2>/dev/null || true
            grep -n -x "$mark" "$work/windows" | awk -F: '{ print $1 - 2 }'
            return 0
        fi
        sleep 0.05
    done
    fail "the window watcher never saw the marker window"
}

# Prints the id of the $1-th window mapped since watch_windows, waiting up to ten seconds for it.
nth_window() {
    local id
    for _ in $(seq 200); do
        id=$(sed -n "$(($1 + 1))p" "$work/windows")
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.05
    done
    return 1
}

# Prints the id of a visible window captioned "Tamvesio" other than $1, waiting up to ten seconds for it.
window_other_than() {
    local id
    for _ in $(seq 100); do
        for id in $(xdotool search --onlyvisible --name '^Tamvesio$' 2>/dev/null || true); do
            if [ "$id" != "$1" ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

# Saves what the screen shows over window $1 as $shots/$2, windows on top of it included: an input method's
# suggestions and a dialog stand in windows of their own.
screenshot() {
    local area
    area=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h "+" x "+" y }')
    import -window root -crop "$area" +repage "$shots/$2"
}

client_size() { xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }

# Asks window $1 to close, as the close button of a window manager's frame does.
close_window() { "$wm_stand_in" close "$1" || fail "cannot ask window $1 to close"; }

# Pixels of exactly colour $3 (for example "#FF0000") inside the area $2 (WxH+X+Y) of the image file $1 ("-": the
# standard input). Counted as the mean of a mask, which is fast enough to follow the title's slide.
pixels_in_image() {
    convert "$1" -crop "$2" +repage -fill black +opaque "$3" -fill white -opaque "$3" \
        -format "%[fx:round(mean*w*h)]" info: 2>/dev/null || echo 0
}

# The left edge, within the area $2 of the image file $1, of what is painted there in colour $3.
leftmost_in_image() {
    convert "$1" -crop "$2" +repage -fill black +opaque "$3" -trim -format "%X" info: 2>/dev/null | tr -d +
}

# Pixels of colour $3 inside the area $2 of window $1.
pixels_of() { import -window "$1" png:- 2>/dev/null | pixels_in_image - "$2" "$3"; }

# Pixels darker than a third of full brightness (text, whatever its colour) inside the area $2 of window $1.
dark_pixels_of() {
    import -window "$1" png:- 2>/dev/null |
        convert - -crop "$2" +repage -colorspace gray -threshold 33% -negate -format "%[fx:round(mean*w*h)]" info:
}

# Waits up to ten seconds until area $2 of window $1 holds at least $4 pixels of colour $3 ("dark": any dark
# colour).
wait_for_pixels() {
    local count
    for _ in $(seq 200); do
        if [ "$3" = dark ]; then count=$(dark_pixels_of "$1" "$2"); else count=$(pixels_of "$1" "$2" "$3"); fi
        [ "${count:-0}" -ge "$4" ] && return 0
        sleep 0.05
    done
    return 1
}

# The designed places of the windows, in twips, from the table the benchmark reads too. `area PLACE` prints
# the area of PLACE (for example Form1.Label4) in pixels at this server's 96 dpi, as WxH+X+Y; `middle PLACE`
# prints its middle as "X Y". Both fail when the table has no such place.
places=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/designed_places.txt  # the checks change folder
place_in_pixels() {
    awk -v name="$1" -v format="$2" '$1 == name {
            for (i = 2; i <= 5; i++) px[i] = int($i * 96 / 1440 + 0.5)
            if (format == "area") printf "%dx%d+%d+%d\n", px[4], px[5], px[2], px[3]
            else printf "%d %d\n", px[2] + int(px[4] / 2), px[3] + int(px[5] / 2)
            found = 1; exit }
        END { exit !found }' "$places" || fail "$places has no place $1"
}
area() { place_in_pixels "$1" area; }
middle() { place_in_pixels "$1" middle; }

# A left click in the middle of the designed place $2 (for example Form1.Command1) of window $1.
click() {
    local x y
    read -r x y <<<"$(middle "$2")"
    xdotool mousemove --window "$1" "$x" "$y" click 1
}

# On the title window $1, once revealed: types the count $2 over the one in the box, then "Let's begin !".
begin_quiz() {
    wait_for_pixels "$1" "$(area Form1.Label4)" "#FF0000" 200 || fail "the title never revealed its controls"
    click "$1" Form1.Text1
    xdotool key ctrl+a
    type_text 20 "$2"
    click "$1" Form1.Command1
}

# On the quiz window $1: waits for the prompt, types the answer $2 and clicks "Submit !". Notes the time of the
# click in `submitted_at`.
answer() {
    wait_for_pixels "$1" "$(area Form2.Label1)" dark 200 || fail "the quiz shows no prompt"
    type_text 20 "$2"
    submitted_at=$(now)
    click "$1" Form2.Command1
}

# The verdict areas of the quiz window: "正解" (Label4) in red, "不正解" (Label5) in blue.
right_verdict=("$(area Form2.Label4)" "#FF0000")
wrong_verdict=("$(area Form2.Label5)" "#0000FF")

# A copy of the question folder $1 in which every answer is "right", so that a check can answer rightly
# without knowing which question came.
copy_questions_answering_right() {
    mkdir -p "$2"
    local file
    for file in "$1"/*.txt; do
        LC_ALL=C sed 's/,"answer[0-9]*",/,"right",/' "$file" >"$2/$(basename "$file")"
    done
    [ "$(LC_ALL=C grep -l ',"right",' "$2"/*.txt | wc -l)" -eq 70 ] || fail "the question folder $1 is not the fixture"
}

# Fails when the program's output $1 holds a report of AddressSanitizer, LeakSanitizer or UBSan.
expect_no_sanitizer_report() {
    if grep -E -q 'ERROR: (Address|Leak)Sanitizer|LeakSanitizer has encountered|runtime error:' "$1"; then
        cat "$1" >&2
        fail "a sanitizer reported a fault"
    fi
}

# The common start of the checks that drive the program under strace: skips the check (77) unless the tools
# and the window manager's stand-in are there, starts the X server, and copies question folder $1 into
# $work/run/question with every answer right.
start_run_folder() {
    need Xvfb xdotool import convert strace
    [ -x "$wm_stand_in" ] || {
        echo "SKIP: tamvesio-wm-stand-in was not built (no libxcb headers)"
        exit 77
    }
    start_x_server
    copy_questions_answering_right "$1" "$work/run/question"
}
