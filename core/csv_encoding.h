#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tamvesio {

// The text of a CSV file as UTF-8, whichever way a spreadsheet saved it: UTF-8 with or without a byte order mark
// (the mark taken off), or code page 932. The file is UTF-8 when it is valid UTF-8, or when more of its lines show
// Japanese written in UTF-8 than fail to read as UTF-8; else code page 932.
// THROWS RunTimeError(BadFileFormat) naming `shownName`, at the line when there is one (else line 0):
// - a workbook (the zip of .xlsx and .ods, the compound file of .xls), to be saved as CSV;
// - a UTF-16 file: a byte order mark FF FE or FE FF, or NUL bytes at every other place as in its ASCII;
// - in a UTF-8 file, the first line that is not UTF-8 (a row pasted in from code page 932);
// - in a code page 932 file, the first byte that neither reads, or a line written in UTF-8;
// - a NUL character, which no text holds.
std::string CsvTextOf(std::string_view bytes, const std::string& shownName);

// The length of the line at the front of `text` with its line end: up to and including an LF, a CRLF or a lone
// CR, each of which ends one line. Framing on these bytes is safe in code page 932 too: no trail byte is one.
std::size_t LineLength(std::string_view text);

}  // namespace tamvesio
