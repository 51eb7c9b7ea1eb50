#!/usr/bin/env bash
# The real program on a Wayland desktop: Weston, on a bare X server of its own, with XWayland.
#
# - Started as from a Wayland session (WAYLAND_DISPLAY and XWayland's DISPLAY set, no platform chosen), the
#   program goes through XWayland: its title window is framed by the compositor with a close control only,
#   centred on the output, and a quiz of one question is driven to its results.
# - Started where only Wayland answers (no DISPLAY), it runs natively on Wayland, in Qt's own frame: a click on
#   that frame's maximise button must not end it, and its close control ends it with status 0.
# Saves a screenshot of the whole output at each step. Skips when Weston or XWayland cannot start here.
#
# Usage: frames_under_weston.sh PROGRAM QUESTION_FOLDER SCREENSHOT_FOLDER
set -euo pipefail

program=$1
questions=$2
shots=$3
# shellcheck source-path=SCRIPTDIR source=x_session.sh
source "$(dirname "$0")/x_session.sh"
need Xvfb weston Xwayland xdotool xwininfo import convert
mkdir -p "$shots"
rm -f "$shots"/*.png
mkdir -p "$work/run"
cp -r "$questions" "$work/run/question"
cd "$work/run"

# Where the compositor cannot start, the check skips; in CI, where it must run, that is a failure.
skip() {
    [ "${CI:-}" != true ] || fail "$* (in CI this check must run)"
    echo "SKIP: $*"
    exit 77
}

# Weston draws its output into a window of this server; everything the user would see is in its root window.
start_x_server
outer=$DISPLAY
# The compositor wants a private runtime folder (not set in CI).
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
socket=tamvesio-weston
# No animations: windows stand still where they are placed from the first frame on.
printf '[shell]\nanimation=none\nclose-animation=none\nstartup-animation=none\nfocus-animation=none\n' \
    >"$work/weston.ini"
weston --backend=x11-backend.so --xwayland --socket="$socket" --width=1280 --height=1024 --idle-time=0 \
    --config="$work/weston.ini" >"$work/weston.log" 2>&1 &
background+=("$!")
for _ in $(seq 200); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && grep -q 'xserver listening on display' "$work/weston.log" && break
    sleep 0.05
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || skip "Weston did not start here: $(tail -n 3 "$work/weston.log")"
xwayland=$(grep -o 'xserver listening on display :[0-9]*' "$work/weston.log" | grep -o ':[0-9]*$') ||
    skip "Weston started without XWayland: $(tail -n 3 "$work/weston.log")"
# As a Wayland session's programs are started: there, Qt on its own would pick its Wayland plugin.
export WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland
unset QT_QPA_PLATFORM

# The whole output as the user sees it, saved as $shots/weston-$1.png.
shoot() { DISPLAY=$outer import -window root "$shots/weston-$1.png"; }

# The box WxH+X+Y around the pixels of colour $2 in the image $1.
box_of() { convert "$1" -fill black +opaque "$2" -format "%@" info: 2>/dev/null; }

# ---- Through XWayland
export DISPLAY=$xwayland
"$program" >"$work/xwayland.log" 2>&1 &
pid=$!
background+=("$pid")
title=""
for _ in $(seq 200); do
    title=$(xdotool search --onlyvisible --name '^Tamvesio$' 2>/dev/null | head -n 1 || true)
    [ -n "$title" ] && break
    sleep 0.05
done
[ -n "$title" ] || fail "no title window on XWayland: $(cat "$work/xwayland.log")"
wait_for_pixels "$title" "$(area Form1.Label4)" "#FF0000" 200 || fail "the title never revealed its controls on XWayland"
shoot xwayland-title

# Centred: the client area's top-left corner, where the output shows it, is as far from the left as the right,
# and as far from the top as the bottom, within the height of the compositor's caption.
read -r left top < <(xwininfo -id "$title" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    END { print x, y }')
horizontal=$((left - (1280 - 657) / 2))
vertical=$((top - (1024 - 333) / 2))
[ "${horizontal#-}" -le 10 ] || fail "the title window is not centred across: client area at x $left"
[ "${vertical#-}" -le 40 ] || fail "the title window is not centred down: client area at y $top"
echo "XWayland: title window's client area at $left,$top on the 1280x1024 output (centred: 311,345 less the caption)"

# The frame: the compositor draws the caption above the client area. Close only: the caption's right end holds
# one button; where minimise and maximise would stand left of it, the caption is plain.
DISPLAY=$outer import -window root "$work/output.png"
width=$(area Form1.client | cut -dx -f1)
caption="$((width - 96))x24+$((left + 0))+$((top - 28))"
caption_right="36x24+$((left + width - 36))+$((top - 28))"
caption_left_of_close="64x24+$((left + width - 100))+$((top - 28))"
dark_in() { convert "$work/output.png" -crop "$1" +repage -colorspace gray -threshold 33% -negate \
    -format "%[fx:round(mean*w*h)]" info:; }
close_ink=$(dark_in "$caption_right")
others_ink=$(dark_in "$caption_left_of_close")
[ "$close_ink" -ge 10 ] || fail "no close control at the caption's right end ($close_ink dark pixels in $caption_right)"
[ "$others_ink" -eq 0 ] ||
    fail "the caption holds more buttons than the close control ($others_ink dark pixels in $caption_left_of_close)"
echo "XWayland: caption with a close control only ($close_ink dark pixels at its right end, none left of it)"
: "$caption"

# A quiz of one question, answered wrongly, to its results.
begin_quiz "$title" 1
quiz=""
for _ in $(seq 200); do
    quiz=$(xdotool search --onlyvisible --name '^Tamvesio$' 2>/dev/null | grep -v -x "$title" | head -n 1 || true)
    [ -n "$quiz" ] && break
    sleep 0.05
done
[ -n "$quiz" ] || fail "no quiz window on XWayland"
answer "$quiz" "no idea"
wait_for_pixels "$quiz" "${wrong_verdict[@]}" 500 || fail "no verdict after the answer on XWayland"
shoot xwayland-verdict
results=""
for _ in $(seq 200); do
    results=$(xdotool search --onlyvisible --name '^Tamvesio$' 2>/dev/null | grep -v -x -e "$title" -e "$quiz" |
        head -n 1 || true)
    [ -n "$results" ] && break
    sleep 0.05
done
[ -n "$results" ] || fail "no results window on XWayland"
wait_for_pixels "$results" "$(area Form3.Label2)" "#FF0000" 200 || fail "the results show no rate on XWayland"
shoot xwayland-results
echo "XWayland: a quiz of one question driven to its results"
kill "$pid"
wait "$pid" 2>/dev/null || true
# Until the output shows nothing red any more: the results' red rate must not be taken for the next title.
for _ in $(seq 100); do
    DISPLAY=$outer import -window root "$work/output.png" 2>/dev/null
    [ "$(pixels_in_image "$work/output.png" 1280x1024+0+0 "#FF0000")" -eq 0 ] && break
    sleep 0.1
done

# ---- Natively on Wayland
unset DISPLAY
"$program" >"$work/native.log" 2>&1 &
pid=$!
background+=("$pid")
# No X window to ask: the title is found on the output by its red "vesio", once the compositor's opening
# animation is over and it stays where it is.
red="" previous=""
for _ in $(seq 200); do
    DISPLAY=$outer import -window root "$work/output.png" 2>/dev/null
    red=$(box_of "$work/output.png" "#FF0000")
    [ "${red%%x*}" -ge 100 ] 2>/dev/null && [ "$red" = "$previous" ] && break
    previous=$red
    sleep 0.1
done
[ "${red%%x*}" -ge 100 ] 2>/dev/null && [ "$red" = "$previous" ] ||
    fail "no title on the output natively: $(cat "$work/native.log")"
shoot native-title
IFS='+' read -r _ red_left red_top <<<"$red"

# Weston's X11 output follows the pointer's motion, not its place: first to the top-left corner, then there.
pointer_to() {
    DISPLAY=$outer xdotool mousemove 1279 1023 sleep 0.1 mousemove 0 0 sleep 0.1 mousemove "$1" "$2" sleep 0.2
}
# Qt's caption stands 177 pixels above the top of the red "vesio"; its maximise button 404 pixels right of its
# left, the close button 426.
pointer_to $((red_left + 404)) $((red_top - 177))
DISPLAY=$outer xdotool click 1
sleep 1.5
kill -0 "$pid" 2>/dev/null || fail "maximise ended the program natively on Wayland: $(cat "$work/native.log")"
shoot native-after-maximise
echo "natively on Wayland: maximise asked for, the program still runs"
pointer_to $((red_left + 426)) $((red_top - 177))
DISPLAY=$outer xdotool click 1
# The close control takes the window off the output ...
for _ in $(seq 100); do
    DISPLAY=$outer import -window root "$work/output.png" 2>/dev/null
    [ "$(pixels_in_image "$work/output.png" 1280x1024+0+0 "#FF0000")" -eq 0 ] && break
    sleep 0.1
done
if [ "$(pixels_in_image "$work/output.png" 1280x1024+0+0 "#FF0000")" -ne 0 ]; then
    shoot native-after-close
    fail "the close control did not close the title natively on Wayland"
fi
# ... and ends the program.
for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
kill -0 "$pid" 2>/dev/null && fail "the program was still running 10 s after its window closed natively on Wayland"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the close control ended the program with status $status natively: $(cat "$work/native.log")"
echo "natively on Wayland: the close control ends the program with status 0"
echo "screenshots in $shots"
