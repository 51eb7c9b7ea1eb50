#pragma once

#include <cstddef>
#include <functional>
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

// More fields than a row of any spreadsheet has (16,384 columns): such a row is no sheet's, and reading it on
// would only fill memory.
inline constexpr std::size_t MaxCsvFields = 16384;

// The rows of a CSV file as spreadsheets save it (RFC 4180), each handed to `take` as soon as it is read, so
// that only one row is held at a time: the text as CsvTextOf gives it (UTF-8, or code page 932); comma- or
// tab-separated, told by the first line; fields quoted or not, quoted ones holding delimiters, doubled quotes
// and line breaks; rows ended by CRLF, LF or CR. Blanks are part of a field. Empty lines are skipped.
// THROWS RunTimeError(BadFileFormat) naming `shownName` and the line, after the rows before it were taken: what
// CsvTextOf refuses; a quote in the wrong place; a quote left open, at the line where it opened; a row of more
// than MaxCsvFields fields.
void ForEachCsvRow(std::string_view bytes, const std::string& shownName, const std::function<void(CsvRow&&)>& take);

// ForEachCsvRow's rows, all of them.
std::vector<CsvRow> ReadCsv(std::string_view bytes, const std::string& shownName);

// How WriteCsv quotes a field.
enum class CsvQuotes {
    WhereNeeded,  // where the delimiter, a quote or a line break needs it, or a blank at either end
    AllText,      // every field but a number in plain digits, as spreadsheets save text cells, so that no
                  // delimiter a reader guesses (comma, semicolon, tab) can split one
};

// The rows as RFC 4180 text with `delimiter` (',' or '\t'): each row ended by CRLF, a field quoted (its quotes
// doubled) as `quotes` says; the bytes of a field otherwise as they are. No byte order mark: a caller that wants
// one puts it in front.
std::string WriteCsv(const std::vector<std::vector<std::string>>& rows, char delimiter,
                     CsvQuotes quotes = CsvQuotes::WhereNeeded);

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
