#!/usr/bin/env python3
"""tamvesio-editor --export as spreadsheets read the file it writes, and --import before a file over the bound.

A double-click on a CSV opens LibreOffice's text-import dialog with comma, semicolon and tab all ticked, and
other readers guess the delimiter (Python's csv.Sniffer here): a bare text holding ';' or a tab would split its
row there. Every row must keep its six cells however it is read. Then a CSV one byte over the import's bound is
refused at once, naming the file, with nothing written.

Usage: exported_csv_in_spreadsheets.py EDITOR SHIPPED_QUESTION_FOLDER
"""
import csv
import io
import os
import shutil
import subprocess
import sys
import tempfile

MAX_CSV_BYTES = 1 << 20
DELIMITERS = ",;\t"

# Texts holding every delimiter a reader may guess, where a question has them.
HOSTILE = {
    13: '13,"（けんかの後で）大丈夫。","Don\'t worry","; we\'re still friends.","it\'s fine","Don\'t worry, it\'s fine; we\'re still friends."\r\n',
    14: '14,"タブ\tのある問題文","a\tb","c;d","e,f","a\tb e,f c;d"\r\n',
}


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def cells_of_any_delimiter(text):
    """The rows as a reader that splits on comma, semicolon and tab alike and honours double quotes reads them."""
    rows, row, field = [], [], ""
    i, quoted, at_start = 0, False, True
    while i < len(text):
        c = text[i]
        if quoted:
            if c == '"' and text[i + 1 : i + 2] == '"':
                field += '"'
                i += 1
            elif c == '"':
                quoted = False
            else:
                field += c
        elif c == '"' and at_start:
            quoted = True
        elif c in DELIMITERS:
            row.append(field)
            field, at_start = "", True
            i += 1
            continue
        elif c in "\r\n":
            if c == "\r" and text[i + 1 : i + 2] == "\n":
                i += 1
            row.append(field)
            rows.append(row)
            row, field, at_start = [], "", True
            i += 1
            continue
        else:
            field += c
        at_start = False
        i += 1
    if field or row:
        row.append(field)
        rows.append(row)
    return rows


def run(editor, *arguments, language=None):
    """Runs the editor without a window; in `language` (a LANG value) where one is given."""
    environment = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    if language is not None:
        for name in ("LC_ALL", "LC_MESSAGES"):
            environment.pop(name, None)
        environment["LANG"] = language
    return subprocess.run([editor, *arguments], capture_output=True, env=environment, timeout=60)


def main():
    editor, shipped = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as work:
        folder = os.path.join(work, "question")
        shutil.copytree(shipped, folder)
        for number, line in HOSTILE.items():
            with open(os.path.join(folder, f"{number}.txt"), "wb") as file:
                file.write(line.encode("cp932"))
        exported = os.path.join(work, "questions.csv")
        done = run(editor, "--export", folder, exported)
        if done.returncode != 0:
            fail(f"--export exited {done.returncode}: {done.stdout.decode()}{done.stderr.decode()}")
        with open(exported, "rb") as file:
            text = file.read().decode("utf-8-sig")

        dialect = csv.Sniffer().sniff(text[:4096])
        sniffed = list(csv.reader(io.StringIO(text, newline=""), dialect))
        if dialect.delimiter != ",":
            fail(f"csv.Sniffer took {dialect.delimiter!r} for the delimiter")
        for name, rows in (("csv.Sniffer", sniffed), ("comma, semicolon and tab", cells_of_any_delimiter(text))):
            if len(rows) != 71:
                fail(f"{name}: {len(rows)} rows, not the header and 70")
            for row in rows:
                if len(row) != 6:
                    fail(f"{name}: a row of {len(row)} cells: {row}")
        by_number = {row[0]: row for row in sniffed}
        if by_number["13"][3] != "; we're still friends." or by_number["14"][2] != "a\tb":
            fail(f"the texts changed: {by_number['13']} {by_number['14']}")

        # One byte over the bound, every line a good row: refused by its size alone.
        big = os.path.join(work, "big.csv")
        row = '1,"p","l","f","a","s"\r\n'
        with open(big, "w", newline="") as file:
            file.write(row * (MAX_CSV_BYTES // len(row)))
            file.write("x" * (MAX_CSV_BYTES % len(row) + 1))
        if os.path.getsize(big) != MAX_CSV_BYTES + 1:
            fail("the big file is not one byte over the bound")
        target = os.path.join(work, "new", "question")
        # Told in the system's language: Japanese, or English with the sizes.
        for language, words in (("ja_JP.UTF-8", "大きすぎます"), ("C.UTF-8", "is too large: it holds 1,048,577 bytes")):
            done = run(editor, "--import", big, target, language=language)
            said = done.stdout.decode() + done.stderr.decode()
            if done.returncode != 1 or big not in said or words not in said:
                fail(f"--import of a file over the bound under {language} exited {done.returncode}, saying: {said}")
            if os.path.exists(os.path.join(work, "new")):
                fail("--import of a file over the bound made the folder")
    print("ok: six cells in every row under csv.Sniffer and a comma-semicolon-tab reader; a CSV over 1 MiB refused")


if __name__ == "__main__":
    main()
