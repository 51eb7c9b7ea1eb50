#include "core/question_csv.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "core/csv.h"
#include "core/problem_wording.h"
#include "core/question_checks.h"
#include "core/question_fields.h"
#include "platform/run_time_error.h"

namespace tamvesio {

namespace {

// The header rows, Japanese and English, from the fields' own names.
template <typename NameOf>
constexpr std::array<std::string_view, 6> HeadingsFrom(NameOf nameOf) {
    std::array<std::string_view, 6> headings{};
    for (const QuestionField& field : QuestionFields) {
        headings[field.index] = nameOf(field);
    }
    return headings;
}
constexpr std::array<std::string_view, 6> Header = HeadingsFrom([](const QuestionField& field) { return field.name; });
constexpr std::array<std::string_view, 6> EnglishHeader =
    HeadingsFrom([](const QuestionField& field) { return field.englishName; });
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// What makes a spreadsheet take a cell for a formula: = + - @ in front, or a tab or a CR (OWASP's list).
constexpr std::string_view FormulaStarts = "=+-@\t\r";

// The safe form against formula injection: with a ' in front a cell is text, and the ' does not show. A text
// starting with ' gets one more, so that reading takes off exactly the ' that writing put on.
std::string SafeForm(const std::string& text) {
    const bool guarded =
        !text.empty() && (FormulaStarts.find(text.front()) != std::string_view::npos || text.front() == '\'');
    return guarded ? "'" + text : text;
}

// Only a ' that the safe form could have put there is taken off: "'Tis the season" from a spreadsheet stays.
std::string FromSafeForm(std::string text) {
    if (text.size() >= 2 && text.front() == '\'' &&
        (FormulaStarts.find(text[1]) != std::string_view::npos || text[1] == '\'')) {
        text.erase(0, 1);
    }
    return text;
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

// Whether `cell` is the heading of column `column` (from 0), in Japanese or in English ("No" without its dot
// too, as some write it).
bool IsHeading(std::string_view cell, std::size_t column) {
    cell = Trimmed(cell);
    return cell == Header[column] || SameIgnoringCase(cell, EnglishHeader[column]) ||
           (column == 0 && SameIgnoringCase(cell, "No"));
}

std::string HeadingsOf(const std::array<std::string_view, 6>& headings) {
    std::string joined;
    // Piece by piece: GCC 12 at -O3 takes a joined temporary here for an overlapping copy.
    for (const std::string_view heading : headings) {
        if (!joined.empty()) {
            joined += ',';
        }
        joined += heading;
    }
    return joined;
}

// A first row of headings that are not ours: no digit in its first six cells, the number's cell and another
// one not empty.
bool LooksLikeHeadings(const CsvRow& row) {
    const auto cells = row.fields.begin();
    const auto end = cells + static_cast<std::ptrdiff_t>(std::min(row.fields.size(), Header.size()));
    const bool digits = std::any_of(
        cells, end, [](const std::string& cell) { return cell.find_first_of("0123456789") != std::string::npos; });
    const bool filled = std::any_of(cells + 1, end, [](const std::string& cell) { return !Trimmed(cell).empty(); });
    return !digits && filled && !Trimmed(*cells).empty();
}

bool IsEmpty(const CsvRow& row) {
    return std::all_of(row.fields.begin(), row.fields.end(),
                       [](const std::string& field) { return Trimmed(field).empty(); });
}

// The question number of a row: a whole number 1..70 in plain decimal digits, with any leading zeros.
std::optional<int> NumberOf(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size()));
    if (text.empty() || text.size() > 2) {
        return std::nullopt;
    }
    const int number = std::stoi(std::string(text));
    if (number > QuestionFileCount) {
        return std::nullopt;
    }
    return number;
}

// Reads the rows of one CSV into a CsvImport, one at a time.
class RowImporter {
public:
    RowImporter(CsvImport* result, const std::string& shownName) : m_result(result), m_shownName(shownName) {}

    void Take(const CsvRow& row) {
        if (IsEmpty(row)) {
            return;
        }
        const bool first = m_rows++ == 0;
        if (first && IsHeading(row.fields[0], 0)) {
            CheckHeadings(row);
            return;
        }
        if (first && LooksLikeHeadings(row)) {
            Report(row.line, 0, ProblemKind::CsvHeadingsUnknown, {HeadingsOf(Header), HeadingsOf(EnglishHeader)});
            return;
        }
        TakeQuestion(row);
    }

    // Reports a problem at `line`, or only counts it past MaxCsvProblems.
    void Report(int line, int field, ProblemKind kind, std::vector<std::string> arguments = {}) {
        if (m_result->problems.size() < MaxCsvProblems) {
            m_result->problems.push_back(
                MakeProblem(m_shownName, line, field, Severity::Error, kind, std::move(arguments)));
        } else {
            ++m_result->problemsLeftOut;
        }
    }

private:
    // A heading in another column would put each text of a question into the wrong field.
    void CheckHeadings(const CsvRow& row) {
        for (std::size_t column = 1; column < std::min(row.fields.size(), Header.size()); ++column) {
            if (!Trimmed(row.fields[column]).empty() && !IsHeading(row.fields[column], column)) {
                Report(row.line, static_cast<int>(column), ProblemKind::CsvHeadingMisplaced,
                       {std::to_string(column + 1), ShownText(row.fields[column]), std::string(Header[column]),
                        std::string(EnglishHeader[column]), HeadingsOf(Header), HeadingsOf(EnglishHeader)});
            }
        }
    }

    void TakeQuestion(const CsvRow& row) {
        const auto problem = [&](int field, ProblemKind kind, std::vector<std::string> arguments = {}) {
            Report(row.line, field, kind, std::move(arguments));
        };
        const std::string numberText = FromSafeForm(row.fields[0]);
        const std::optional<int> number = NumberOf(Trimmed(numberText));
        if (Trimmed(numberText).empty()) {
            problem(NumberField, ProblemKind::CsvNumberMissing);
            return;
        }
        if (!number) {
            problem(NumberField, ProblemKind::CsvNumberOutOfRange, {ShownText(numberText)});
            return;
        }
        if (const auto earlier = m_rowLines.find(*number); earlier != m_rowLines.end()) {
            problem(NumberField, ProblemKind::CsvNumberTwice,
                    {std::to_string(*number), std::to_string(earlier->second)});
            return;
        }
        m_rowLines[*number] = row.line;
        if (row.fields.size() < Header.size()) {
            problem(WholeFile, ProblemKind::CsvTooFewFields,
                    {std::to_string(row.fields.size()), HeadingsOf(Header), HeadingsOf(EnglishHeader)});
            return;
        }
        for (std::size_t extra = Header.size(); extra < row.fields.size(); ++extra) {
            if (!Trimmed(row.fields[extra]).empty()) {
                problem(WholeFile, ProblemKind::CsvFieldPastTheLast,
                        {std::to_string(extra + 1), QuestionFields[ShownAnswerField].name,
                         QuestionFields[ShownAnswerField].englishName});
                break;
            }
        }
        QuestionRecord record;
        record.Number = static_cast<std::int16_t>(*number);
        FieldLines lines{};
        lines[0] = row.fieldLines[0];
        for (int field = PromptField; field <= ShownAnswerField; ++field) {
            TextOf(record, field) = FromSafeForm(row.fields[field]);
            lines[field] = row.fieldLines[field];
        }
        m_result->questions[*number] = std::move(record);
        m_result->lines[*number] = lines;
    }

    CsvImport* m_result;
    const std::string& m_shownName;
    std::size_t m_rows = 0;         // rows taken that are not empty
    std::map<int, int> m_rowLines;  // number → the line of the row that gave it
};

}  // namespace

std::string ExportQuestionsCsv(const QuestionSet& set) {
    std::vector<std::vector<std::string>> rows;
    rows.emplace_back(Header.begin(), Header.end());
    for (int number = 1; number <= QuestionFileCount; ++number) {
        const std::optional<QuestionRecord>& record = set[number - 1].record;
        if (!record) {
            continue;
        }
        std::vector<std::string> row{std::to_string(number)};
        for (int field = PromptField; field <= ShownAnswerField; ++field) {
            row.push_back(SafeForm(WithLineFeeds(TextOf(*record, field))));
        }
        rows.push_back(std::move(row));
    }
    return std::string(ByteOrderMark) + WriteCsv(rows, ',', CsvQuotes::AllText);
}

CsvImport ImportQuestionsCsv(std::string_view bytes, const std::string& shownName) {
    CsvImport result;
    RowImporter importer(&result, shownName);
    try {
        ForEachCsvRow(bytes, shownName, [&](CsvRow&& row) { importer.Take(row); });
    } catch (const RunTimeError& error) {
        // Rows read before the fault are no import: the file as a whole is not what it seemed.
        result.questions.clear();
        result.lines.clear();
        const auto* refusal = dynamic_cast<const ProblemError*>(&error);
        result.problems.push_back(refusal != nullptr
                                      ? refusal->problem()
                                      : Problem{shownName, error.line(), WholeFile, Severity::Error, error.what()});
    }
    return result;
}

}  // namespace tamvesio
