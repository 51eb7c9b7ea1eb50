#include "core/csv.h"

#include <csv.h>

#include <memory>
#include <string>
#include <utility>

#include "core/csv_encoding.h"
#include "core/problem_wording.h"
#include "platform/run_time_error.h"

namespace tamvesio {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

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

// Collects what libcsv finds, fed one line at a time so that each field and row knows its line. Rows are taken
// away after each line, so that the collector holds at most the row being read and the one just ended.
class RowCollector {
public:
    RowCollector(bool keepEmptyLines, std::size_t maxFields)
        : m_keepEmptyLines(keepEmptyLines), m_maxFields(maxFields) {}

    // The chunk about to be fed: one line with its line end (or the last line without one), from line `line`.
    void StartChunk(std::string_view chunk, int line) {
        m_chunk = chunk;
        m_line = line;
    }

    static void OnField(void* data, std::size_t length, void* self) {
        static_cast<RowCollector*>(self)->AddField(std::string_view(static_cast<const char*>(data), length));
    }

    static void OnRowEnd(int terminator, void* self) { static_cast<RowCollector*>(self)->EndRow(terminator); }

    // The rows ended since the last call.
    std::vector<CsvRow> TakeRows() { return std::exchange(m_rows, {}); }

    // Where the field being read, if any, began: the line of the last delimiter or of the row's start.
    int OpenFieldLine() const { return m_boundaryLine; }

    // Whether the row being read has passed the bound of its fields (those past it are not kept).
    bool TooManyFields() const { return m_tooManyFields; }

private:
    void AddField(std::string_view raw) {
        m_boundaryLine = m_line;
        if (m_maxFields > 0 && m_current.fields.size() == m_maxFields) {
            m_tooManyFields = true;
            return;
        }
        // A field ends on the line being fed; the line breaks inside it go back to where it began.
        const int start = m_line - LineBreaks(raw);
        if (m_current.fields.empty()) {
            m_current.line = start;
        }
        m_current.fields.push_back(WithLineFeeds(raw));
        m_current.fieldLines.push_back(start);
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
    std::size_t m_maxFields;
    bool m_tooManyFields = false;
    std::string_view m_chunk;
    int m_line = 1;
    int m_boundaryLine = 1;
    CsvRow m_current;
    std::vector<CsvRow> m_rows;
};

// Why strict reading stopped, and where.
struct ParseFailure {
    enum class Kind { None, QuoteOutOfPlace, QuoteRunsOn, QuoteNeverClosed, TooManyFields };
    Kind kind = Kind::None;
    int line = 0;         // the line to point at
    int reachedLine = 0;  // where reading stopped, when that is another line
};

// The rows of UTF-8 `text` through libcsv, handed to `take` line by line. Strict: a quote out of place, a quote
// left open at the end and a row of more than MaxCsvFields fields stop the reading, and `failure` says why.
void ParseRows(std::string_view text, char delimiter, bool strict, bool keepEmptyLines,
               const std::function<void(CsvRow&&)>& take, ParseFailure* failure) {
    csv_parser parser;
    const unsigned char options = CSV_REPALL_NL | (strict ? CSV_STRICT | CSV_STRICT_FINI : 0);
    if (csv_init(&parser, options) != 0) {
        throw std::bad_alloc();
    }
    // libcsv's memory is freed however this ends, a throw from `take` included.
    const std::unique_ptr<csv_parser, void (*)(csv_parser*)> freed(&parser, csv_free);
    csv_set_delim(&parser, static_cast<unsigned char>(delimiter));
    csv_set_space_func(&parser, NoBlanks);
    RowCollector collector(keepEmptyLines, strict ? MaxCsvFields : 0);
    const auto handOn = [&] {
        for (CsvRow& row : collector.TakeRows()) {
            take(std::move(row));
        }
    };
    int line = 1;
    for (; !text.empty(); ++line) {
        const std::string_view chunk = text.substr(0, LineLength(text));
        collector.StartChunk(chunk, line);
        if (csv_parse(&parser, chunk.data(), chunk.size(), RowCollector::OnField, RowCollector::OnRowEnd, &collector) !=
            chunk.size()) {
            if (csv_error(&parser) != CSV_EPARSE) {
                throw std::bad_alloc();
            }
            // A quoted field that began on an earlier line ran on from a quote left open there, until another
            // quote happened to close it.
            const int opened = collector.OpenFieldLine();
            *failure = opened < line ? ParseFailure{ParseFailure::Kind::QuoteRunsOn, opened, line}
                                     : ParseFailure{ParseFailure::Kind::QuoteOutOfPlace, line, line};
            return;
        }
        if (collector.TooManyFields()) {
            *failure = {ParseFailure::Kind::TooManyFields, line, line};
            return;
        }
        handOn();
        text.remove_prefix(chunk.size());
    }
    collector.StartChunk({}, line - 1);
    if (csv_fini(&parser, RowCollector::OnField, RowCollector::OnRowEnd, &collector) != 0) {
        *failure = {ParseFailure::Kind::QuoteNeverClosed, collector.OpenFieldLine(), line - 1};
        return;
    }
    handOn();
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

bool IsPlainNumber(const std::string& field) {
    return !field.empty() && field.find_first_not_of("0123456789") == std::string::npos;
}

bool NeedsQuotes(const std::string& field, char delimiter, CsvQuotes quotes) {
    if (quotes == CsvQuotes::AllText) {
        return !IsPlainNumber(field);
    }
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

void ForEachCsvRow(std::string_view bytes, const std::string& shownName, const std::function<void(CsvRow&&)>& take) {
    const std::string text = CsvTextOf(bytes, shownName);
    ParseFailure failure;
    ParseRows(text, GuessDelimiter(text), true, false, take, &failure);
    const auto refusal = [&](ProblemKind kind, std::vector<std::string> more = {}) {
        std::vector<std::string> arguments{shownName, std::to_string(failure.line)};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return ProblemError(MakeProblem(shownName, failure.line, WholeFile, Severity::Error, kind, arguments));
    };
    switch (failure.kind) {
        case ParseFailure::Kind::None:
            return;
        case ParseFailure::Kind::QuoteOutOfPlace:
            throw refusal(ProblemKind::CsvQuoteOutOfPlace);
        case ParseFailure::Kind::QuoteRunsOn:
            throw refusal(ProblemKind::CsvQuoteRunsOn, {std::to_string(failure.reachedLine)});
        case ParseFailure::Kind::QuoteNeverClosed:
            throw refusal(ProblemKind::CsvQuoteNeverClosed);
        case ParseFailure::Kind::TooManyFields:
            throw refusal(ProblemKind::CsvTooManyFields, {std::to_string(MaxCsvFields)});
    }
}

std::vector<CsvRow> ReadCsv(std::string_view bytes, const std::string& shownName) {
    std::vector<CsvRow> rows;
    ForEachCsvRow(bytes, shownName, [&](CsvRow&& row) { rows.push_back(std::move(row)); });
    return rows;
}

std::string WriteCsv(const std::vector<std::vector<std::string>>& rows, char delimiter, CsvQuotes quotes) {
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
            out += lone || markFirst || NeedsQuotes(row[i], delimiter, quotes) ? QuotedField(row[i]) : row[i];
        }
        out += "\r\n";
    }
    return out;
}

std::vector<std::vector<std::string>> ReadTabSeparated(std::string_view text) {
    ParseFailure failure;
    std::vector<std::vector<std::string>> cells;
    const auto keep = [&](CsvRow&& row) { cells.push_back(std::move(row.fields)); };
    ParseRows(text, '\t', false, true, keep, &failure);
    return cells;
}

std::string WriteTabSeparated(const std::vector<std::vector<std::string>>& rows) { return WriteCsv(rows, '\t'); }

}  // namespace tamvesio
