#!/usr/bin/env bash
# Does a quiz of two by ear: the real program on a bare X server, in a D-Bus session of its own with the
# accessibility bus, worked only through what a screen reader gets (quiz_by_screen_reader.py). Writes the
# accessibility tree of the quiz window during a pause to TREE_FILE. Skips (77) without the tools.
# Usage: accessibility_under_xvfb.sh PROGRAM QUESTION_FOLDER TREE_FILE
set -euo pipefail

# shellcheck source=tests/system/x_session.sh
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
need Xvfb

program=$1
questions=$2
tree=$3
mkdir -p "$(dirname "$tree")"

start_x_server
start_accessibility_bus

mkdir "$work/run"
cp -r "$questions" "$work/run/question"
cd "$work/run"
"$python" "$here/quiz_by_screen_reader.py" "$tree" "$program"
echo "accessibility tree during the pause: $tree"
