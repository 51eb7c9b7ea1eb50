#!/usr/bin/env bash
# Puts `tamvesio-editor --import` before CSV files as a careless or hostile hand could give it: far over the
# bound (64 MiB and 200 MB), just under it in the shapes that cost the most (most rows, most problems, most
# fields, code page 932 that grows as UTF-8), and what is no CSV at all. For each: the exit status, the peak
# memory (maximum resident set size from /usr/bin/time -v), what it printed and how long it took.
# Prints one table. Goals: peak memory under 64 MiB for every file, at most 101 lines printed, no crash.
# Not a test: the figures depend on the machine.
#
# Usage: bench/hostile_csv_files.sh EDITOR
#   EDITOR a build of tamvesio-editor, as scripts/bench.sh builds it
set -euo pipefail
editor=$(realpath "$1")
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (package time)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cases=$work/cases
mkdir -p "$cases"
bound=$((1 << 20))

# Bytes from Python, into case file $1.
bytes() { python3 -c "import sys; sys.stdout.buffer.write($2)" >"$cases/$1"; }
# The line $2 over and over, $3 bytes of it in all, into case file $1.
repeated() { python3 -c "import sys; line = $2; n = $3; sys.stdout.buffer.write(line * (n // len(line)) + line[:n % len(line)])" >"$cases/$1"; }

row="b'1,\"\\x82\\xcd\\x82\\xb6\\x82\\xdf\\x82\\xdc\\x82\\xb5\\x82\\xc4\\x81B\",\"Nice to\",\"you.\",\"meet\",\"Nice to meet you.\"\\r\\n'"
repeated good-rows-64-MiB "$row" $((64 << 20))
repeated good-rows-200-MB "$row" 200000000
{ printf '1,"'; head -c 64M /dev/zero | tr '\0' 'y'; } >"$cases/unclosed-quote-64-MiB"
head -c 200M /dev/zero | tr '\0' '\n' >"$cases/empty-lines-200-MB"
repeated bad-numbers-under-the-bound "b'x\\n'" "$bound"
repeated same-number-under-the-bound "b'7,p,l,f,a,s\\n'" "$bound"
repeated empty-rows-under-the-bound "b',,,,,\\n'" "$bound"
repeated commas-under-the-bound "b','" "$bound"
repeated lines-of-16384-fields "b',' * 16383 + b'\\n'" "$bound"
bytes half-width-katakana-under-the-bound "b'1,\"' + b'\\xb1' * ($bound - 16) + b'\",l,f,a,s\\r\\n'"
bytes one-long-prompt-under-the-bound "b'1,\"' + b'x' * ($bound - 16) + b'\",l,f,a,s\\r\\n'"
bytes utf-16 "b'\\xff\\xfe' + '1,\"p\",\"l\",\"f\",\"a\",\"s\"\\r\\n'.encode('utf-16-le') * 1000"
bytes workbook "b'PK\\x03\\x04' + bytes(range(256)) * 4096"
python3 -c "import random, sys; r = random.Random(9); sys.stdout.buffer.write(bytes(r.randrange(256) for _ in range($bound)))" \
    >"$cases/random-bytes-under-the-bound"
ln -s /dev/zero "$cases/link-to-dev-zero"

printf '%-36s %12s %6s %9s %7s %10s %8s\n' "file" "bytes" "exit" "peak MiB" "lines" "out bytes" "seconds"
for file in "$cases"/*; do
    name=$(basename "$file")
    folder=$work/into/$name
    status=0
    /usr/bin/time -v -o "$work/time" "$editor" --import "$file" "$folder" >"$work/out" 2>&1 || status=$?
    peak=$(awk -F': ' '/Maximum resident set size/ { printf "%.1f", $2 / 1024 }' "$work/time")
    seconds=$(awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i]; print s }' "$work/time")
    printf '%-36s %12s %6s %9s %7s %10s %8s\n' "$name" "$(stat -L -c %s "$file" 2>/dev/null || echo -)" "$status" \
        "$peak" "$(wc -l <"$work/out")" "$(wc -c <"$work/out")" "$seconds"
    rm -rf "$folder"
done
