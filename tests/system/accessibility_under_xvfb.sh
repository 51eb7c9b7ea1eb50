#!/usr/bin/env bash
# Does a quiz of two by ear: the real program on a bare X server, in a D-Bus session of its own with the
# accessibility bus, worked only through what a screen reader gets (quiz_by_screen_reader.py). Writes the
# accessibility tree of the quiz window during a pause to TREE_FILE. Skips (77) without the tools.
# Usage: accessibility_under_xvfb.sh PROGRAM QUESTION_FOLDER TREE_FILE
set -euo pipefail

if [ -z "${TAMVESIO_IN_DBUS_SESSION:-}" ]; then
    command -v dbus-run-session >/dev/null || { echo "SKIP: dbus-run-session is not installed"; exit 77; }
    export TAMVESIO_IN_DBUS_SESSION=1
    exec dbus-run-session -- bash "$0" "$@"
fi

# shellcheck source=tests/system/x_session.sh
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
need Xvfb
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "SKIP: $launcher is missing (package at-spi2-core)"; exit 77; }
# Debian's own interpreter, the one its python3-pyatspi is built for, whatever python3 comes first on PATH.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }

program=$1
questions=$2
tree=$3
mkdir -p "$(dirname "$tree")"

start_x_server
"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
background+=("$!")
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 &&
        break
    sleep 0.05
done

mkdir "$work/run"
cp -r "$questions" "$work/run/question"
cd "$work/run"
"$python" "$here/quiz_by_screen_reader.py" "$tree" "$program"
echo "accessibility tree during the pause: $tree"
