#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tamvesio {

// One row of a CSV file, decoded to UTF-8.
struct CsvRow {
    int line = 0;                     // the line (from 1) of the file where the row begins
    std::vector<std::string> fields;  // a line break inside a field is "\n", however the file wrote it
    std::vector<int> fieldLines;      // the line where each field begins
};

// The rows of a CSV file as spreadsheets save it (RFC 4180): UTF-8 with or without a byte order mark, or code page
// 932 (Japanese Excel's plain CSV), told apart by whether the bytes are valid UTF-8; comma- or tab-separated, told
// by the first line; fields quoted or not, quoted ones holding delimiters, doubled quotes and line breaks; rows
// ended by CRLF, LF or CR. Blanks are part of a field. Empty lines are skipped.
// THROWS RunTimeError naming `shownName` and the line: a quote in the wrong place, a quote left open, bytes
// that are neither UTF-8 nor code page 932, a UTF-16 file.
std::vector<CsvRow> ReadCsv(std::string_view bytes, const std::string& shownName);

// The rows as RFC 4180 text with `delimiter` (',' or '\t'): each row ended by CRLF, a field quoted (its quotes
// doubled) when it holds the delimiter, a quote or a line break, or starts or ends with a blank; the bytes of a
// field otherwise as they are. No byte order mark: a caller that wants one puts it in front.
std::string WriteCsv(const std::vector<std::vector<std::string>>& rows, char delimiter);

// `text` with each line break (CRLF, a lone CR) as LF: how a spreadsheet's cell holds one, and how Excel writes
// it inside the quotes of a CSV.
std::string WithLineFeeds(std::string_view text);

// The clipboard's text as Excel and LibreOffice Calc exchange a range of cells: tab-separated, rows ended by
// CRLF or LF, the last one too; a cell holding a tab, a line break or a quote quoted. An empty line is a row of
// one empty cell; the line end after the last row makes no row. Never throws: a stray quote is a character.
std::vector<std::vector<std::string>> ReadTabSeparated(std::string_view text);

// The cells as a spreadsheet takes them from the clipboard: WriteCsv with tabs.
std::string WriteTabSeparated(const std::vector<std::vector<std::string>>& rows);

}  // namespace tamvesio
