#!/usr/bin/env python3
"""Writes the byte-exact reader fixtures in tests/data/reader/ (code page 932 bytes, line ends as given).

Run it from anywhere after changing a fixture here; the tests in field_reader_test.cpp state what each holds.
"""
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "data" / "reader"


def sjis(text: str) -> bytes:
    return text.encode("cp932")


FIXTURES = {
    # The six fields of an ordinary question on one line, Japanese in code page 932.
    "one_line.txt": sjis('1,"次の英文の空所を埋めなさい。",I,you.,love,love\r\n'),
    # Quoted fields holding commas and blanks.
    "quoted_commas.txt": sjis('2,"Yes, I do.","  Well, ",", sir.","no, thanks",No\r\n'),
    # A record spread over several lines: after commas, and inside a quoted field.
    "several_lines.txt": sjis('3,\r\n"一行目\r\n二行目",\r\nlead,\r\nfollow\r\nanswer\r\n"shown"\r\n'),
    # The same six fields with each kind of line end.
    "line_ends_crlf.txt": b"4\r\nprompt\r\nlead\r\nfollow\r\nanswer\r\nshown\r\n",
    "line_ends_lf.txt": b"4\nprompt\nlead\nfollow\nanswer\nshown\n",
    "line_ends_cr.txt": b"4\rprompt\rlead\rfollow\ranswer\rshown\r",
    # Six fields, then a seventh and more lines; a NUL byte further on proves that nothing there is read.
    "more_than_six.txt": b"5,prompt,lead,follow,answer,shown,SEVENTH,eighth\r\nninth\r\n\x00\x00\x00",
    # Only four fields: the fifth is missing.
    "ends_early.txt": b"6,prompt,\r\nlead,follow\r\n",
    # Five fields and a trailing comma: there is no sixth field.
    "trailing_comma.txt": b"a,b,c,d,e,",
    # A quote opened on line 3 that never closes.
    "unterminated_quote.txt": b'7,prompt,\r\nlead,\r\n"follow,answer,\r\nshown\r\n',
    # 0x5C, 0x8160, 0x8740 and 0x815F, which a plain Shift-JIS decoder gets wrong, and 0x5C as a trail byte.
    "cp932_bytes.txt": b"8,C:\x5cquestion,\x81\x60,\x87\x40,\x81\x5f,\x95\x5c\x83\x5c\xb1\r\n",
    # Bytes that start no valid character, amid text that must come through intact.
    "invalid_sequence.txt": b"9,A\xa0B,\x81\x20C,\xffD\xfd,\x82\xa0\x80\x82\xa2,\x81\r\n",
    # UTF-16 (little-endian, with a byte order mark) instead of code page 932.
    "utf16.txt": "10,prompt,lead,follow,answer,shown\r\n".encode("utf-16"),
    # Ctrl+Z after the record, as DOS editors wrote it, and garbage after it that is never read.
    "ctrl_z.txt": b"11,prompt,lead,follow,answer,shown\r\n\x1a\x00garbage",
    # Ctrl+Z in the middle: the file ends there, after five fields.
    "ctrl_z_early.txt": b"12,prompt,lead,follow,answer\x1a,shown\r\n",
    # Blanks (spaces, tabs) around fields, quoted and not, and an ideographic space (0x8140) that is no blank.
    "blanks.txt": b'  13 ,\t"  quoted  "  ,  lead in  ,\tfollow\t, answer ,\x81\x40shown\x81\x40  \r\n',
    # Quotes inside unquoted fields, and junk after a closing quote.
    "quotes_inside.txt": b'14,it\'s "fine",a"b,"c"junk,"d""e",f\r\n',
}


def main() -> None:
    OUT.mkdir(parents=True, exist_ok=True)
    for name, data in FIXTURES.items():
        (OUT / name).write_bytes(data)
        print(f"{name}: {len(data)} bytes")


if __name__ == "__main__":
    main()
