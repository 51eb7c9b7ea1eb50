#!/usr/bin/env bash
# The portable zip as a user gets it: unpacked into an empty folder, tamvesio.exe started there under Wine on
# a bare Xvfb (as Explorer starts it, in its own folder), a quiz of two with a wrong and a right answer, the
# results, back to the title and "Exit". A screenshot of every window goes to SCREENSHOT_FOLDER.
# Usage: zip_under_wine.sh ZIP SCREENSHOT_FOLDER
set -euo pipefail
zip=$(realpath "$1")
mkdir -p "$2"
shots=$(realpath "$2")
# shellcheck source=tests/windows/wine_session.sh
source "$(dirname "$0")/wine_session.sh"
need unzip
shot_prefix=zip
rm -f "$shots/$shot_prefix"-*.png

# Explorer reads a name as UTF-8 only when its entry says so; otherwise 使い方.txt shows in the ANSI code page.
python3 - "$zip" <<'PYTHON' || fail "the zip has names not marked as UTF-8"
import sys, zipfile
unmarked = [i.filename for i in zipfile.ZipFile(sys.argv[1]).infolist()
            if not i.filename.isascii() and not i.flag_bits & 0x800]
sys.exit(1 if unmarked else 0)
PYTHON

mkdir "$work/unpacked"
(cd "$work/unpacked" && unzip -q "$zip")
[ "$(ls "$work/unpacked")" = Tamvesio ] || fail "the zip does not hold the one folder Tamvesio/"
folder=$work/unpacked/Tamvesio
[ "$(ls "$folder/question" | wc -l)" -eq 70 ] || fail "question\\ does not hold the 70 files"
[ -f "$folder/使い方.txt" ] || fail "no 使い方.txt in the zip"
# Qt's own Japanese texts, which the Japanese editor's dialogs load from beside it.
[ -f "$folder/translations/qtbase_ja.qm" ] ||
    fail "no translations\\qtbase_ja.qm in the zip: the Japanese editor's dialogs would speak English"

start_x_server
start_wine
cd "$folder"
quiz_then_exit "$folder" "wrong right" wine tamvesio.exe
echo "screenshots in $shots"
