#!/usr/bin/env bash
# Cross-builds Tamvesio against a Qt built for Windows and packs it: the folder Tamvesio/ with the quiz, the
# question editor and the question check, exactly the DLLs and plugins they load, Qt's Japanese texts, the 70
# questions, the usage notes and the licences; then the zip of that folder and the NSIS installer. Run by
# scripts/windows-build.sh, which builds the Qt.
# Usage: scripts/windows-package.sh QT_PREFIX QT_SOURCE OUT_DIR RUNTIME_DLL...
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
qt_prefix=$1
qt_source=$2
out_dir=$3
shift 3
runtime_dlls=("$@")
jobs=${TAMVESIO_JOBS:-$(nproc)}
triplet=x86_64-w64-mingw32

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

echo "== Tamvesio for $triplet"
build=$out_dir/build
"$qt_prefix/bin/qt-cmake" -S . -B "$build" -G Ninja --no-warn-unused-cli -DCMAKE_BUILD_TYPE=Release \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64-x86_64.cmake" \
    -DBUILD_TESTING=OFF -DTAMVESIO_WERROR=ON >/dev/null
programs=(tamvesio tamvesio-editor tamvesio-question-check)
cmake --build "$build" --parallel "$jobs" --target "${programs[@]}"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=tamvesio-$version-windows-x64

# Windows text files: CRLF line ends; UTF-8 ones with a byte order mark, which every Notepad reads as UTF-8.
windows_text() {
    { [ "${3:-}" = bom ] && printf '\xEF\xBB\xBF'; sed 's/\r$//; s/$/\r/' "$1"; } >"$2"
}

echo "== the folder Tamvesio/"
stage=$out_dir/stage
folder=$stage/Tamvesio
rm -rf "$stage"
mkdir -p "$folder/platforms" "$folder/styles" "$folder/question" "$folder/licenses"
# Binaries go in without their debugging information (Debian's libstdc++-6.dll carries 20 MB of it).
add_binary() { $triplet-strip -o "$2/$(basename "$1")" "$1"; }
# qt_standard_project_setup() puts the programs of a Windows build at the top of the build folder.
for program in "${programs[@]}"; do
    add_binary "$build/$program.exe" "$folder"
done
# The editor's console twin, built with it, which a command prompt runs for "tamvesio-editor".
add_binary "$build/tamvesio-editor.com" "$folder"
# The two windowed programs must not open a console window beside their own; the check is a console program,
# run from a command prompt.
for program in tamvesio tamvesio-editor; do
    headers=$($triplet-objdump -p "$folder/$program.exe")
    grep -q 'Subsystem.*(Windows GUI)' <<<"$headers" ||
        fail "$program.exe is built as a console program: Windows would open a console window with it"
done
grep -q 'Subsystem.*(Windows CUI)' <<<"$($triplet-objdump -p "$folder/tamvesio-question-check.exe")" ||
    fail "tamvesio-question-check.exe is not a console program: a command prompt would not show its report"
grep -q 'Subsystem.*(Windows CUI)' <<<"$($triplet-objdump -p "$folder/tamvesio-editor.com")" ||
    fail "tamvesio-editor.com is not a console program: a command prompt would not wait for the editor's command line"
grep -q -a PerMonitorV2 "$folder/tamvesio.exe" || fail "tamvesio.exe carries no manifest"
grep -q -a PerMonitorV2 "$folder/tamvesio-editor.exe" || fail "tamvesio-editor.exe carries no manifest"
# Without the host's Linguist tools the cross-build leaves the editor's English out.
! grep -q '^Qt6LinguistTools_DIR:PATH=.*NOTFOUND' "$build/CMakeCache.txt" ||
    fail "the Linguist tools were not found: tamvesio-editor.exe would have no English texts"
for module in Core Gui Widgets; do
    add_binary "$qt_prefix/bin/Qt6$module.dll" "$folder"
done
add_binary "$qt_prefix/plugins/platforms/qwindows.dll" "$folder/platforms"
add_binary "$qt_prefix/plugins/styles/qwindowsvistastyle.dll" "$folder/styles"
for dll in "${runtime_dlls[@]}"; do
    add_binary "$dll" "$folder"
done
# Qt's own texts in Japanese (the buttons of Qt's dialogs and message boxes), which the Japanese editor loads
# from Qt's translations folder, on Windows translations\ beside the program: the Qt built from Debian's qt6-base
# source has no translations, and the host's qt6-translations-l10n is of the same Qt version.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
translations_version=$(dpkg-query -W -f='${Version}' qt6-translations-l10n)
[ "${qt_version%%[+-]*}" = "${translations_version%%[+-]*}" ] ||
    fail "qt6-translations-l10n $translations_version is not of the Qt built for Windows ($qt_version)"
mkdir -p "$folder/translations"
cp /usr/share/qt6/translations/qtbase_ja.qm "$folder/translations/"
cp dist/question/*.txt "$folder/question/"  # code page 932 and CRLF as they are
[ "$(find "$folder/question" -name '*.txt' | wc -l)" -eq 70 ] || fail "the question folder does not hold 70 files"
sed "s/@VERSION@/$version/" dist/windows/readme-ja.txt >"$stage/usage.txt"
windows_text "$stage/usage.txt" "$folder/使い方.txt" bom
rm "$stage/usage.txt"
if [ -f LICENSE ]; then
    windows_text LICENSE "$folder/LICENSE.txt"
else
    echo "WARNING: no LICENSE in the tree; the package goes without the program's licence" >&2
fi
windows_text "$qt_source/LICENSES/LGPL-3.0-only.txt" "$folder/licenses/Qt-LGPL-3.0.txt"
windows_text "$qt_source/LICENSES/GPL-3.0-only.txt" "$folder/licenses/Qt-GPL-3.0.txt"
windows_text "$qt_source/debian/copyright" "$folder/licenses/Qt-copyright.txt"
windows_text /usr/share/doc/qt6-translations-l10n/copyright "$folder/licenses/Qt-translations-copyright.txt"
windows_text /usr/share/doc/gcc-mingw-w64-base/copyright "$folder/licenses/gcc-runtime-copyright.txt"
windows_text /usr/share/doc/mingw-w64-x86-64-dev/copyright "$folder/licenses/mingw-w64-copyright.txt"
# libcsv is linked into the programs that read CSV (LGPL 2.1 or later; its source is Debian's).
windows_text /usr/share/doc/libcsv-dev/copyright "$folder/licenses/libcsv-copyright.txt"
windows_text /usr/share/common-licenses/LGPL-2.1 "$folder/licenses/libcsv-LGPL-2.1.txt"

# Exactly the DLLs the program and its plugins load: every DLL they import that is not part of Windows is in
# the folder, and every DLL in the folder is imported by something or is a plugin.
imports_of() { $triplet-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z'; }
needed=$(for binary in "$folder"/*.exe "$folder"/*.com "$folder"/*.dll "$folder"/*/*.dll; do
    imports_of "$binary"
done | sort -u)
shipped=$(cd "$folder" && ls -- *.dll | tr 'A-Z' 'a-z' | sort)
for dll in $shipped; do
    grep -qx "$dll" <<<"$needed" || fail "$dll is in the folder but nothing loads it"
done
for dll in $needed; do
    grep -qx "$dll" <<<"$shipped" && continue
    # Not shipped, so it must come with Windows: an API set (the loader maps those names itself) or a system
    # DLL, of which Wine has its own build of each.
    [[ $dll == api-ms-win-* ]] && continue
    [ -e "/usr/lib/x86_64-linux-gnu/wine/x86_64-windows/$dll" ] || fail "$dll is needed but not in the folder"
done
echo "   DLLs: $(tr '\n' ' ' <<<"$shipped")+ platforms/qwindows.dll styles/qwindowsvistastyle.dll"

echo "== $name.zip"
rm -f "$out_dir/$name.zip"
# Written by Python's zipfile, which marks non-ASCII names as UTF-8 (Info-ZIP's zip leaves the mark off), so
# that Explorer shows 使い方.txt as it is named instead of reading the name in the ANSI code page.
python3 - "$stage" Tamvesio "$out_dir/$name.zip" <<'PYTHON'
import os, sys, zipfile
stage, top, target = sys.argv[1:]
with zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
    for folder, subfolders, files in os.walk(os.path.join(stage, top)):
        subfolders.sort()
        archive.write(folder, os.path.relpath(folder, stage))
        for file in sorted(files):
            path = os.path.join(folder, file)
            archive.write(path, os.path.relpath(path, stage))
PYTHON
echo "   $(stat -c %s "$out_dir/$name.zip") bytes"

echo "== $name-setup.exe"
# The uninstaller's list comes from the folder itself, so it removes exactly what was installed.
{
    (cd "$folder" && find . -type f | LC_ALL=C sort) | while read -r file; do
        echo "Delete \"\$INSTDIR\\${file#./}\""
    done
    (cd "$folder" && find . -mindepth 1 -type d | LC_ALL=C sort -r) | while read -r dir; do
        echo "RMDir \"\$INSTDIR\\${dir#./}\""
    done
} | sed 's|/|\\|g' >"$stage/uninstall-files.nsh"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DICON="$source_dir/assets/icons/tamvesio.ico" \
    -DOUTFILE="$out_dir/$name-setup.exe" dist/windows/installer.nsi
echo "   $(stat -c %s "$out_dir/$name-setup.exe") bytes"
