#!/usr/bin/env bash
# The editor's import (--import FILE.csv FOLDER) under the faults a full disk does not show, made by strace on
# the real program: a rename that fails part way, renames that fail to the end (so that putting back fails
# too), a failed sync of a temporary file and of the folder, a folder that cannot be opened to sync it
# (EMFILE), a kill at a rename followed by the next import, and a question file that is a symbolic link out of
# the folder. After each one every file must be whole, old or new, as the message says, and the folder must
# hold nothing else.
set -euo pipefail
editor=$1
shipped=$2
if ! command -v strace >/dev/null || ! strace -f -o /dev/null true 2>/dev/null; then
    echo "strace is missing or may not trace here (package strace)"
    exit 77
fi
# LeakSanitizer cannot run under a tracer and aborts the program at its end; the sanitizer build's other
# checks still run.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# The messages checked are the Japanese ones, which give each reason in the program's own words (in English the
# system's answer stands there).
unset LC_ALL LC_MESSAGES
export LANG=ja_JP.UTF-8
work=$(mktemp -d)
mounted=()
cleanup() {
    local point
    for point in "${mounted[@]}"; do
        umount "$point" 2>/dev/null || true
    done
    chattr -i "$work"/*/5.txt 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Ten questions changed, 1 to 10, each by its question text; the import writes exactly those ten files.
changed=10
"$editor" --export "$shipped" "$work/set.csv"
python3 - "$work/set.csv" "$work/changed.csv" "$changed" <<'PYTHON'
import csv, io, sys
rows = list(csv.reader(io.StringIO(open(sys.argv[1], encoding="utf-8-sig", newline="").read())))
for row in rows[1:1 + int(sys.argv[3])]:
    row[1] += "（改）"
out = io.StringIO()
csv.writer(out, quoting=csv.QUOTE_ALL, lineterminator="\r\n").writerows(rows)
open(sys.argv[2], "w", encoding="utf-8-sig", newline="").write(out.getvalue())
PYTHON

# The set as the import should leave it, from an import without faults.
cp -r "$shipped" "$work/new"
"$editor" --import "$work/changed.csv" "$work/new"

# A fresh copy of the shipped set in $work/$1; echoes its path.
copy() {
    cp -r "$shipped" "$work/$1"
    echo "$work/$1"
}

# What stands in folder $1: every name with its inode and a hash of its bytes.
listing() {
    local name
    (cd "$1" && for name in $(ls -A | sort); do
        echo "$name $(stat -c %i "$name") $(sha1sum <"$name" | cut -c1-12)"
    done)
}

# same FOLDER WHICH NUMBERS...: question files NUMBERS of FOLDER hold the bytes of the shipped set (WHICH=old)
# or of the faultless import (WHICH=new).
same() {
    local folder=$1 which=$2 number reference
    shift 2
    reference=$shipped
    [ "$which" = old ] || reference=$work/new
    for number in "$@"; do
        cmp -s "$folder/$number.txt" "$reference/$number.txt" || fail "$(basename "$folder"): $number.txt is not $which"
    done
}

# only_question_files FOLDER: nothing but 1.txt .. 70.txt.
only_question_files() {
    local extra
    extra=$(ls -A "$1" | grep -vxE '([1-9]|[1-6][0-9]|70)\.txt' || true)
    [ -z "$extra" ] || fail "$(basename "$1") holds more than the question files: $(echo $extra)"
}

# imports CASE STATUS PATTERN STRACE-OPTIONS...: imports changed.csv under strace with the given options into
# $folder, a fresh copy of the set named CASE made before; wants STATUS and a message matching PATTERN.
imports() {
    local name=$1 wanted=$2 pattern=$3 status=0
    shift 3
    strace -f -o /dev/null "$@" "$editor" --import "$work/changed.csv" "$folder" >"$work/$name.out" 2>&1 || status=$?
    if [ "$status" -ne "$wanted" ]; then
        fail "$name: status $status, wanted $wanted"
        cat "$work/$name.out"
    elif [ -n "$pattern" ] && ! grep -qE -- "$pattern" "$work/$name.out"; then
        fail "$name: no message like: $pattern"
        cat "$work/$name.out"
    else
        echo "ok: $name: status $status${pattern:+: $(grep -oE -- "$pattern" "$work/$name.out" | head -1)}"
    fi
}

# The fourth rename fails: the three files replaced before it are the very old files again.
folder=$(copy rename-fails)
before=$(listing "$folder")
imports rename-fails 1 '4\.txt」を保存できません。書き込みの権限がありません。.*置き換えたファイルは元に戻しました。どのファイルも元のままです。' \
    -e inject=rename:error=EACCES:when=4
[ "$(listing "$folder")" = "$before" ] || fail "rename-fails: the set is not as it was (names, inodes, bytes)"

# The fourth rename fails and so does every one after it, putting back included: 1 to 3 stay new, and the
# message says exactly so.
folder=$(copy renames-fail-to-the-end)
imports renames-fail-to-the-end 1 '置き換えたファイルを元に戻せませんでした。新しい内容のファイル: フォルダー「[^」]*」の 1\.txt、2\.txt、3\.txt。元のままのファイル: フォルダー「[^」]*」の 4\.txt、5\.txt、6\.txt、7\.txt、8\.txt、9\.txt、10\.txt。' \
    -e inject=rename:error=EACCES:when=4+
same "$folder" new 1 2 3
same "$folder" old {4..70}
only_question_files "$folder"

# The sync of the third temporary file fails: nothing is replaced.
folder=$(copy file-sync-fails)
imports file-sync-fails 1 '3\.txt」を保存できません。ディスクの読み書きに失敗しました（入出力エラー）。どのファイルも元のままです。' \
    -e inject=fsync:error=EIO:when=3
same "$folder" old {1..70}
only_question_files "$folder"

# Every temporary file synced, then the sync of the folder fails: the files are new, and the import says that
# the system did not confirm it.
folder=$(copy folder-sync-fails)
imports folder-sync-fails 1 'の変更をディスクに書き込めません。ディスクの読み書きに失敗しました（入出力エラー）。ファイルはどれも新しい内容に置き換えましたが' \
    -e inject=fsync:error=EIO:when=$((changed + 1))
same "$folder" new {1..70}
only_question_files "$folder"

# Every rename done, then the folder cannot be opened to sync it (its second opening; the first is the
# search for leftovers): the same.
folder=$(copy folder-open-fails)
imports folder-open-fails 1 'の変更をディスクに書き込めません。開いているファイルが多すぎます。' \
    -P "$folder" -e trace=openat -e inject=openat:error=EMFILE:when=2
same "$folder" new {1..70}
only_question_files "$folder"

# Killed at the fifth rename: every file whole, old or new; the temporary files and kept old files stay until
# the next import, which removes them and finishes the job.
folder=$(copy killed-at-a-rename)
imports killed-at-a-rename 137 '' -e inject=rename:signal=SIGKILL:when=5
same "$folder" new 1 2 3 4
same "$folder" old {5..70}
leftovers=$(ls -A "$folder" | grep -cE '^\..+\.(tmp|old)-[0-9]+-[0-9]+-[0-9]+$' || true)
[ "$leftovers" -gt 0 ] || fail "killed-at-a-rename: the kill left no temporary file, so the next import proves nothing"
echo "   the kill left $leftovers files of the writer"
"$editor" --import "$work/changed.csv" "$folder" || fail "killed-at-a-rename: the next import failed"
same "$folder" new {1..70}
only_question_files "$folder"

# 9.txt is a link to a file outside the set: refused, naming the link; nothing is written anywhere.
folder=$(copy link)
echo outside >"$work/outside.txt"
rm "$folder/9.txt"
ln -s ../outside.txt "$folder/9.txt"
status=0
"$editor" --import "$work/changed.csv" "$folder" >"$work/link.out" 2>&1 || status=$?
if [ "$status" -ne 1 ] || ! grep -qE '9\.txt」を保存できません。その名前で置かれているのは「\.\./outside\.txt」へのシンボリックリンクです。' "$work/link.out"; then
    fail "link: status $status"
    cat "$work/link.out"
else
    echo "ok: link: $(grep -oE '[^。]*シンボリックリンクです。[^。]*。' "$work/link.out")"
fi
[ "$(cat "$work/outside.txt")" = outside ] || fail "link: the file outside the set was written"
same "$folder" old {1..8} {10..70}
[ -L "$folder/9.txt" ] || fail "link: the link was replaced"

# Causes that are real, not injected, where root may make them: a file made immutable (chattr +i) is refused
# before anything is written; a file with another one mounted on it (whose rename fails with EBUSY) is put back
# with the four before it.
if [ "$(id -u)" -eq 0 ] && command -v chattr >/dev/null; then
    folder=$(copy immutable)
    if chattr +i "$folder/5.txt" 2>/dev/null; then
        imports immutable 1 '5\.txt」を保存できません。書き換えが禁止されたファイルです（変更不可か追記のみの属性）。どのファイルも元のままです。'
        chattr -i "$folder/5.txt"
        same "$folder" old {1..70}
        only_question_files "$folder"
    else
        echo "skipped: immutable: this file system keeps no immutable flag"
    fi
fi
if [ "$(id -u)" -eq 0 ]; then
    folder=$(copy mount-point)
    cp "$folder/5.txt" "$work/mounted-5.txt"
    if mount --bind "$work/mounted-5.txt" "$folder/5.txt" 2>/dev/null; then
        mounted+=("$folder/5.txt")
        imports mount-point 1 '5\.txt」を保存できません。ほかのプログラムが使っているか、別の場所がその名前に重ねてつながれています（マウントポイント）。置き換えたファイルは元に戻しました。どのファイルも元のままです。'
        umount "$folder/5.txt"
        same "$folder" old {1..70}
        only_question_files "$folder"
    else
        echo "skipped: mount-point: cannot bind-mount a file here"
    fi
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures failures"
    exit 1
fi
echo "all faults leave every file whole, old or new, as said"
