#!/usr/bin/env python3
"""The font cutter of the web build warns, naming them, about the characters of a set that a face lacks.

A set of one question file in code page 932 holds 纊 (NEC row, ED 40) and 髙 (IBM row, FB FC), which the IPA
P Gothic has and DejaVu Sans lacks: cut both faces, and only DejaVu's cut is warned about, only for what it
lacks.
"""
import pathlib
import subprocess
import sys
import tempfile

CUTTER = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "web-font-cut.py"
IPA = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf"
DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def main():
    with tempfile.TemporaryDirectory() as scratch:
        folder, out = pathlib.Path(scratch) / "question", pathlib.Path(scratch) / "fonts"
        folder.mkdir()
        out.mkdir()
        (folder / "1.txt").write_bytes(b'1,"\xed\x40\xfb\xfc\x82\xa0",a,b,c,d\r\n')
        run = subprocess.run([sys.executable, str(CUTTER), str(out), str(folder), IPA, DEJAVU, "--", str(CUTTER)],
                             capture_output=True, text=True, check=True)
        warnings = [line for line in run.stderr.splitlines() if line.startswith("warning:")]
        assert len(warnings) == 1 and "DejaVuSans.ttf" in warnings[0], run.stderr
        assert "纊 (U+7E8A)" in warnings[0] and "髙 (U+9AD9)" in warnings[0], warnings[0]
        assert "(U+0061)" not in warnings[0], warnings[0]  # DejaVu has the a of the lead-in
        assert (out / "ipagp.ttf").stat().st_size < pathlib.Path(IPA).stat().st_size // 10
    print("font cut: passed")


if __name__ == "__main__":
    main()
