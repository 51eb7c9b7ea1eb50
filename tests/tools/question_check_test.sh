#!/usr/bin/env bash
# Runs the question-set check on the shipped set, then on copies of it with one fault each, and expects the
# right "FILE:LINE: エラー: message" for every fault, in Japanese under a Japanese locale and in English under C.
set -euo pipefail
check=$1
shipped=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

source "$(dirname "$0")/../locales.sh"
make_locales "$work/locales" ja_JP

# japanese COMMAND...: runs COMMAND with Japanese as the system's language.
japanese() {
    LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 "$@"
}

echo "-- the shipped set"
if ! "$check" "$shipped"; then
    echo "FAIL: the shipped question set does not pass its own check"
    failures=$((failures + 1))
fi

# broken NAME EXPECTED-LINE-PATTERN [LANGUAGE]: runs the check on $work/NAME (under a Japanese locale unless
# LANGUAGE is english) and wants a non-zero status and a line matching the pattern.
broken() {
    local name=$1 pattern=$2 speak=japanese output status=0
    [ "${3:-}" = english ] && speak=
    output=$($speak "$check" "$work/$name" 2>/dev/null) || status=$?
    if [ "$status" -ne 1 ] || ! grep -qE -- "$pattern" <<<"$output"; then
        echo "FAIL: $name: status $status, expected a line like: $pattern"
        printf '%s\n' "$output" | head -5
        failures=$((failures + 1))
    else
        echo "ok: $name: $(grep -E -- "$pattern" <<<"$output" | head -1)"
    fi
}

# sound NAME: runs the check on $work/NAME and wants it to pass.
sound() {
    if ! "$check" "$work/$1" >/dev/null 2>&1; then
        echo "FAIL: $1: the check refused a sound set"
        "$check" "$work/$1" 2>/dev/null | head -5
        failures=$((failures + 1))
    else
        echo "ok: $1 passes"
    fi
}

copy() {
    cp -r "$shipped" "$work/$1"
    echo "$work/$1"
}

printf '1,"p","l","f","a"\r\n' > "$(copy five_fields)/7.txt"
broken five_fields '/7\.txt:1: エラー: .*6 番目の項目の前で終わっています'

# The reader's own errors, each at the line it is about, in the program's own words.
printf '7,"p",\r\n"l,f,a,s\r\n' > "$(copy open_quote)/7.txt"
broken open_quote '/7\.txt:2: エラー: ファイル「[^」]*/7\.txt」の 2 行目で始まる引用符'

printf '7,"p","l",\r\n"f",\r\n"a"\r\n' > "$(copy five_fields_on_three_lines)/7.txt"
broken five_fields_on_three_lines '/7\.txt:3: エラー: .*6 番目の項目の前で終わっています'

rm "$(copy missing)/7.txt"
broken missing '/7\.txt:0: エラー: ファイル「[^」]*/7\.txt」が見つかりません'

printf '7,"p","l",\r\n"\xE3\x81\x82","a","s"\r\n' > "$(copy utf8)/7.txt"
broken utf8 '/7\.txt:2: エラー: .*2 行目は UTF-8 で書かれているようです'

printf '7,"p","l","f","a","s"\r\n' | iconv -f UTF-8 -t UTF-16 > "$(copy utf16)/7.txt"
broken utf16 '/7\.txt:1: エラー: .*NUL バイト.*UTF-16'

# What the check adds to the reader.
printf '8,"p","l","f","a","l a"\r\n' > "$(copy wrong_number)/7.txt"
broken wrong_number '/7\.txt:1: 警告: 問題番号が 8 と読めます。ファイル名の番号 7 と'

printf '7,"p","l",\r\n"f","a","\x81\x20s"\r\n' > "$(copy bad_bytes)/7.txt"
broken bad_bytes '/7\.txt:2: エラー: 6 番目の項目に、シフト JIS（CP932）として読めないバイト'

# An answer that opens the sentence with a capital letter nobody can tell is wanted.
printf '7,"p","","you.","After","After you."\r\n' > "$(copy capital_first)/7.txt"
broken capital_first '/7\.txt:1: 警告: 答え「After」が文の頭に来て大文字で始まります'

# A shown answer that is not the sentence on screen, and a gloss in another form than "phrase（訳）".
printf "7,\"p\",\"I'll pick\",\"at six.\",\"you up\",\r\n\"I'll pick you up.\"\r\n" > "$(copy shown_other)/7.txt"
broken shown_other "/7\\.txt:2: 警告: 表示する正解「I'll pick you up\\.」が、完成した文「I'll pick you up at six\\.」でも"

printf '7,"p","I commute","train.","by","by \x81\x69\x93\x64\x8E\xD4\x81\x6A"\r\n' > "$(copy gloss_with_blank)/7.txt"
broken gloss_with_blank '/7\.txt:1: 警告: 表示する正解「by （電車）」'

# The shortest phrase with its gloss in the one form, and a prompt of half-width katakana only (ﾂｱ, C2 B1,
# which is also valid UTF-8), pass.
printf '7,"\xC2\xB1","I commute","train.","by","by train\x81\x69\x93\x64\x8E\xD4\x81\x6A"\r\n' > "$(copy gloss)/7.txt"
sound gloss

printf '7,"p","l","f","\x82\x60","s"\r\n' > "$(copy full_width_answer)/7.txt"
broken full_width_answer '/7\.txt:1: 警告: 答え「Ａ」に半角英数字以外の文字'

printf '7,"p","l","f","","s"\r\n' > "$(copy empty_answer)/7.txt"
broken empty_answer '/7\.txt:1: 警告: 答え（5 番目の項目）が空です'

printf '7,"p","l","f",\r\n"care ","s"\r\n' > "$(copy blank_after_answer)/7.txt"
broken blank_after_answer '/7\.txt:2: 警告: 答え「care 」の前後に空白'

# A quote in a field without quotes is read as a character, but no question file can be written holding one.
printf '7,"p",Say "hi",to him.,"a","Say \x81\x68hi\x81\x68 a to him."\r\n' > "$(copy quote_inside)/7.txt"
broken quote_inside '/7\.txt:1: エラー: 3 番目の項目（前の英文）に二重引用符「"」があります'

# A line break inside a quoted text, which the quiz window draws as nothing, is shown as ↵, so each problem stays
# on its one line.
printf '7,"p","I'"'"'ll pick",\r\n"at six.","you up","I'"'"'ll pick\r\nyou up."\r\n' > "$(copy line_break)/7.txt"
broken line_break "^[^ ]*/7\\.txt:2: 警告: 表示する正解「I'll pick↵you up\\.」が、完成した文「I'll pick you up at six\\.」でも"
broken line_break "^[^ ]*/7\\.txt:2: 警告: 表示する正解「I'll pick↵you up\\.」に改行があります。クイズの画面では改行されず"

# Far too wide for every control of the quiz window.
long=$(printf 'x%.0s' $(seq 1 80))
printf '7,"%s",\r\n"%s","%s","%s","%s"\r\n' "$long" "$long" "$long" "${long:0:30}" "$long" > "$(copy too_wide)/7.txt"
broken too_wide '/7\.txt:1: 警告: 問題文「x+」が表示欄に収まりません'
broken too_wide '/7\.txt:2: 警告: 前の英文「x+」が表示欄に収まりません'
broken too_wide '/7\.txt:2: 警告: 後の英文「x+」が表示欄に収まりません'
broken too_wide '/7\.txt:2: 警告: 答え「x+」が入力欄に収まりません'
broken too_wide '/7\.txt:2: 警告: 表示する正解「x+」が表示欄に収まりません'

# Each word fits the prompt's width, but together they wrap onto a second line below the label.
word=$(printf 'x%.0s' $(seq 1 20))
printf '7,"%s %s","l","f","a","s"\r\n' "$word" "$word" > "$(copy wraps_below)/7.txt"
broken wraps_below '/7\.txt:1: 警告: 問題文「x+ x+」が表示欄に収まりません'

# Under any other locale the same lines in English, the program's own words included.
broken five_fields '/7\.txt:1: error: The file “[^”]*/7\.txt” ends before field 6\.$' english
broken missing '/7\.txt:0: error: The file “[^”]*/7\.txt” is not there\.$' english
broken too_wide '/7\.txt:2: warning: .*“x+” does not fit' english
summary=$("$check" "$work/missing" 2>&1 >/dev/null) || true
if ! grep -q '^1 problems found\.$' <<<"$summary"; then
    echo "FAIL: the summary of the check is not in English under C"
    failures=$((failures + 1))
fi

echo "$failures failures"
[ "$failures" -eq 0 ]
