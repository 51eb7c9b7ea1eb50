#include "core/csv.h"

#include <csv.h>

#include <string>

#include "platform/cp932.h"
#include "platform/run_time_error.h"
#include "platform/utf8.h"

namespace tamvesio {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string Named(const std::string& shownName) { return "ファイル「" + shownName + "」"; }

// Line breaks in `text`: CRLF, LF and a lone CR count one each.
int LineBreaks(std::string_view text) {
    int breaks = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
            ++breaks;
        }
    }
    return breaks;
}

// Blanks are part of a field, as in RFC 4180 and as spreadsheets keep them; libcsv would trim them.
int NoBlanks(unsigned char) { return 0; }

// Collects what libcsv finds, fed one line at a time so that each field and row knows its line.
class RowCollector {
public:
    explicit RowCollector(bool keepEmptyLines) : m_keepEmptyLines(keepEmptyLines) {}

    // The chunk about to be fed: one line with its line end (or the last line without one), from line `line`.
    void StartChunk(std::string_view chunk, int line) {
        m_chunk = chunk;
        m_line = line;
    }

    static void OnField(void* data, std::size_t length, void* self) {
        static_cast<RowCollector*>(self)->AddField(std::string_view(static_cast<const char*>(data), length));
    }

    static void OnRowEnd(int terminator, void* self) { static_cast<RowCollector*>(self)->EndRow(terminator); }

    std::vector<CsvRow> TakeRows() { return std::move(m_rows); }

    // Where the field being read, if any, began: the line of the last delimiter or of the row's start.
    int OpenFieldLine() const { return m_boundaryLine; }

private:
    void AddField(std::string_view raw) {
        // A field ends on the line being fed; the line breaks inside it go back to where it began.
        const int start = m_line - LineBreaks(raw);
        if (m_current.fields.empty()) {
            m_current.line = start;
        }
        m_current.fields.push_back(WithLineFeeds(raw));
        m_current.fieldLines.push_back(start);
        m_boundaryLine = m_line;
    }

    void EndRow(int terminator) {
        m_boundaryLine = m_line + 1;
        if (!m_current.fields.empty()) {
            m_rows.push_back(std::move(m_current));
            m_current = {};
            return;
        }
        // libcsv reports every line end outside a row: an empty line, or the LF of a CRLF that ended a row.
        const bool lineFeedOfCrLf = terminator == '\n' && m_chunk.size() >= 2 && m_chunk[m_chunk.size() - 2] == '\r';
        if (m_keepEmptyLines && !lineFeedOfCrLf) {
            m_rows.push_back({m_line, {std::string()}, {m_line}});
        }
    }

    bool m_keepEmptyLines;
    std::string_view m_chunk;
    int m_line = 1;
    int m_boundaryLine = 1;
    CsvRow m_current;
    std::vector<CsvRow> m_rows;
};

// The length of the line at the front of `text` with its line end: up to and including an LF, a CRLF or a
// lone CR.
std::size_t LineLength(std::string_view text) {
    const std::size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos) {
        return text.size();
    }
    return end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
}

struct ParseFailure {
    int line;
};

// The rows of UTF-8 `text` through libcsv. Strict: a quote out of place is a failure at its line, as is a quote
// left open at the end.
std::vector<CsvRow> ParseRows(std::string_view text, char delimiter, bool strict, bool keepEmptyLines,
                              ParseFailure* failure) {
    csv_parser parser;
    const unsigned char options = CSV_REPALL_NL | (strict ? CSV_STRICT | CSV_STRICT_FINI : 0);
    if (csv_init(&parser, options) != 0) {
        throw std::bad_alloc();
    }
    csv_set_delim(&parser, static_cast<unsigned char>(delimiter));
    csv_set_space_func(&parser, NoBlanks);
    RowCollector collector(keepEmptyLines);
    int line = 1;
    bool failed = false;
    while (!text.empty() && !failed) {
        const std::string_view chunk = text.substr(0, LineLength(text));
        collector.StartChunk(chunk, line);
        if (csv_parse(&parser, chunk.data(), chunk.size(), RowCollector::OnField, RowCollector::OnRowEnd, &collector) !=
            chunk.size()) {
            failed = true;
            if (csv_error(&parser) != CSV_EPARSE) {
                csv_free(&parser);
                throw std::bad_alloc();
            }
            failure->line = line;
            break;
        }
        text.remove_prefix(chunk.size());
        ++line;
    }
    if (!failed) {
        collector.StartChunk({}, line - 1);
        if (csv_fini(&parser, RowCollector::OnField, RowCollector::OnRowEnd, &collector) != 0) {
            failed = true;
            failure->line = collector.OpenFieldLine();
        }
    }
    csv_free(&parser);
    if (failed) {
        return {};
    }
    return collector.TakeRows();
}

// The delimiter of a file: the tab when the first line (quoted parts aside) holds more tabs than commas.
char GuessDelimiter(std::string_view text) {
    int commas = 0;
    int tabs = 0;
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == '\r' || c == '\n')) {
            break;
        } else if (!quoted) {
            commas += c == ',';
            tabs += c == '\t';
        }
    }
    return tabs > commas ? '\t' : ',';
}

// The file as UTF-8 text: as it is when it is UTF-8 (its byte order mark taken off), else from code page 932.
std::string Utf8TextOf(std::string_view bytes, const std::string& shownName) {
    const bool utf16 =
        bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") || bytes.find('\0') != std::string_view::npos;
    if (utf16) {
        throw RunTimeError(ErrorCode::BadFileFormat,
                           Named(shownName) +
                               "は UTF-16（Unicode テキスト）のようです。表計算ソフトで「CSV UTF-8」か「CSV」の形式で"
                               "保存し直してください。");
    }
    if (bytes.starts_with(ByteOrderMark)) {
        bytes.remove_prefix(ByteOrderMark.size());
    }
    if (IsValidUtf8(bytes)) {
        return std::string(bytes);
    }
    std::string text = DecodeCp932(bytes);
    const std::size_t bad = text.find("\xEF\xBF\xBD");
    if (bad != std::string::npos) {
        const int line = LineBreaks(std::string_view(text).substr(0, bad)) + 1;
        throw RunTimeError(ErrorCode::BadFileFormat,
                           Named(shownName) + "の " + std::to_string(line) +
                               " 行目に、UTF-8 としてもシフト JIS（CP932）としても読めないバイトがあります。",
                           line);
    }
    return text;
}

bool NeedsQuotes(const std::string& field, char delimiter) {
    // In a CSV also a tab, so that a file of one column is not taken for tab-separated; and blanks at either
    // end, which some readers trim from a bare field.
    const std::string_view special = delimiter == ',' ? std::string_view(",\"\r\n\t") : std::string_view("\t\"\r\n");
    if (field.find_first_of(special) != std::string::npos) {
        return true;
    }
    return delimiter == ',' && !field.empty() && (field.front() == ' ' || field.back() == ' ');
}

std::string QuotedField(const std::string& field) {
    std::string quoted(csv_write2(nullptr, 0, field.data(), field.size(), '"'), '\0');
    csv_write2(quoted.data(), quoted.size(), field.data(), field.size(), '"');
    return quoted;
}

}  // namespace

std::string WithLineFeeds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            out += text[i];
        }
    }
    return out;
}

std::vector<CsvRow> ReadCsv(std::string_view bytes, const std::string& shownName) {
    const std::string text = Utf8TextOf(bytes, shownName);
    ParseFailure failure{0};
    std::vector<CsvRow> rows = ParseRows(text, GuessDelimiter(text), true, false, &failure);
    if (failure.line > 0) {
        throw RunTimeError(ErrorCode::BadFileFormat,
                           Named(shownName) + "の " + std::to_string(failure.line) +
                               " 行目で、引用符「\"」の使い方が CSV の決まりに合いません。引用符で囲んだ項目は"
                               "引用符のすぐ後が区切りか行の終わりで、項目の中の引用符は「\"\"」と二つ重ねます。"
                               "閉じ忘れた引用符がないかも確かめてください。",
                           failure.line);
    }
    return rows;
}

std::string WriteCsv(const std::vector<std::vector<std::string>>& rows, char delimiter) {
    std::string out;
    for (const std::vector<std::string>& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) {
                out += delimiter;
            }
            // A row of one empty field would be an empty line, which CSV readers skip; a U+FEFF at the very
            // start would be read as the byte order mark.
            const bool lone = delimiter == ',' && row.size() == 1 && row[0].empty();
            const bool markFirst = out.empty() && row[i].starts_with(ByteOrderMark);
            out += lone || markFirst || NeedsQuotes(row[i], delimiter) ? QuotedField(row[i]) : row[i];
        }
        out += "\r\n";
    }
    return out;
}

std::vector<std::vector<std::string>> ReadTabSeparated(std::string_view text) {
    ParseFailure failure{0};
    std::vector<std::vector<std::string>> cells;
    for (CsvRow& row : ParseRows(text, '\t', false, true, &failure)) {
        cells.push_back(std::move(row.fields));
    }
    return cells;
}

std::string WriteTabSeparated(const std::vector<std::vector<std::string>>& rows) { return WriteCsv(rows, '\t'); }

}  // namespace tamvesio
