#!/usr/bin/env python3
"""Cuts the design faces down to what the web quiz can show, and warns about what it cannot.

Usage: web-font-cut.py OUT_DIR QUESTION_DIR FONT... -- TEXT_FILE...

Keeps the characters of the question set (decoded as code page 932 with the system's iconv, as the program
decodes it), of the program's own texts (the UTF-8 TEXT_FILEs), ASCII, the Japanese punctuation, both kana
and the full- and half-width forms, so that what a learner types with a Japanese input method also shows.
Writes each FONT cut to OUT_DIR under its own name (HarfBuzz's hb-subset), and prints a warning for every
character of the set that a face lacks: it would show as nothing in the page.
"""
import json
import pathlib
import subprocess
import sys

KEPT_RANGES = [(0x20, 0x7E), (0x3000, 0x30FF), (0xFF00, 0xFFEF)]


def set_text(folder):
    text = []
    for path in sorted(pathlib.Path(folder).glob("*.txt")):
        decoded = subprocess.run(["iconv", "-f", "CP932", "-t", "UTF-8", str(path)], capture_output=True)
        if decoded.returncode != 0:
            print(f"warning: {path.name} does not decode as code page 932; the page will report it",
                  file=sys.stderr)
            continue
        text.append(decoded.stdout.decode("utf-8"))
    return "".join(text)


def missing_characters(font, characters):
    """The characters that `font` maps to no glyph."""
    text = "".join(characters)
    shaped = subprocess.run(["hb-shape", "--no-glyph-names", "--no-positions", "--output-format=json",
                             f"--font-file={font}", f"--text={text}"], capture_output=True, check=True)
    glyphs = json.loads(shaped.stdout)
    # hb-shape numbers the clusters by character, not by byte.
    return sorted({text[glyph["cl"]] for glyph in glyphs if glyph["g"] == 0})


def main():
    arguments = sys.argv[1:]
    split = arguments.index("--")
    out_dir, question_dir, *fonts = arguments[:split]
    program_text = "".join(pathlib.Path(name).read_text(encoding="utf-8") for name in arguments[split + 1:])
    question_text = set_text(question_dir)
    shown = {c for c in question_text + program_text if c.isprintable() and ord(c) > 0x7E}
    for low, high in KEPT_RANGES:
        shown.update(chr(code) for code in range(low, high + 1))
    set_characters = sorted({c for c in question_text if c.isprintable() and c != " "})
    characters = pathlib.Path(out_dir) / "characters.txt"
    characters.write_text("".join(sorted(shown)), encoding="utf-8")
    for font in fonts:
        name = pathlib.Path(font).name
        lacking = missing_characters(font, set_characters)
        if lacking:
            listed = " ".join(f"{c} (U+{ord(c):04X})" for c in lacking)
            print(f"warning: {name} lacks characters of the question set, which will show as nothing: {listed}",
                  file=sys.stderr)
        subprocess.run(["hb-subset", f"--font-file={font}", f"--text-file={characters}",
                        f"--output-file={pathlib.Path(out_dir) / name}"], check=True)
    characters.unlink()
    print(f"   fonts cut to {len(shown)} characters ({len(set_characters)} in the question set)")


if __name__ == "__main__":
    main()
