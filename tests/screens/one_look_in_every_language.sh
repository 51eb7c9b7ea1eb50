#!/usr/bin/env bash
# The quiz's look does not depend on the system's language: the question-set check of one folder gives the
# same problems under ja_JP, en_US and C, and the quiz window draws the same pixels under ja_JP and C. Under
# ja_JP fontconfig names the faces in Japanese (「IPA Pゴシック」), elsewhere in English ("IPAPGothic").
# Usage: one_look_in_every_language.sh QUESTION-CHECK QUIZ-WINDOW-PICTURE (fonts from FONTCONFIG_FILE, if set)
set -euo pipefail
check=$1
picture=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# The two UTF-8 locales, made here so the test needs none generated on the machine.
source "$(dirname "$0")/../locales.sh"
make_locales "$work/locales" ja_JP en_US

# One folder of 70 copies of a question whose lead-in and shown answer are too wide for their places in the
# IPA P faces, and fit once narrowed as a stand-in face would be.
mkdir "$work/question"
for number in $(seq 1 70); do
    printf '%s,"（電話で）少々お待ちいただけますか？","Could you hold",", please?","the line","Could you hold the line, please?"\r\n' \
        "$number" | iconv -f UTF-8 -t CP932 > "$work/question/$number.txt"
done

# speaking LOCALE COMMAND...: runs COMMAND with the system's language LOCALE.
speaking() {
    local locale=$1
    shift
    LANG=$locale LC_ALL=$locale "$@"
}

# The check speaks the system's language; its messages stay English here so that the problems compare, while the
# faces keep the names the locale gives them.
for locale in ja_JP.UTF-8 en_US.UTF-8 C; do
    env -u LC_ALL LANG="$locale" LC_MESSAGES=C "$check" "$work/question" > "$work/problems-$locale.txt" 2>/dev/null || true
    echo "$locale: $(wc -l < "$work/problems-$locale.txt") problems"
done
for locale in en_US.UTF-8 C; do
    if ! diff "$work/problems-ja_JP.UTF-8.txt" "$work/problems-$locale.txt" > "$work/diff.txt"; then
        echo "FAIL: the check finds other problems under $locale than under ja_JP.UTF-8:"
        head -6 "$work/diff.txt"
        failures=$((failures + 1))
    fi
done

for locale in ja_JP.UTF-8 C; do
    if ! speaking "$locale" "$picture" "$work/question/1.txt" "$work/$locale"; then
        echo "FAIL: no picture of the quiz window under $locale"
        failures=$((failures + 1))
    fi
done
for view in question wrong; do
    if ! cmp -s "$work/ja_JP.UTF-8-$view.png" "$work/C-$view.png"; then
        echo "FAIL: the quiz window's $view view looks different under ja_JP.UTF-8 and C"
        failures=$((failures + 1))
    else
        echo "ok: the quiz window's $view view draws the same under ja_JP.UTF-8 and C"
    fi
done

echo "$failures failures"
[ "$failures" -eq 0 ]
