#include "core/question_csv.h"

#include <array>
#include <optional>
#include <vector>

#include "core/csv.h"
#include "core/question_checks.h"
#include "core/question_fields.h"
#include "platform/run_time_error.h"

namespace tamvesio {

namespace {

// The header row: the fields' own names, as the editor's columns are headed.
constexpr std::array<const char*, 6> Header = [] {
    std::array<const char*, 6> header{};
    for (const QuestionField& field : QuestionFields) {
        header[field.index] = field.name;
    }
    return header;
}();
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

// The header row as one line of text: 番号,問題文,...
std::string HeaderText() {
    std::string text;
    for (const char* name : Header) {
        if (!text.empty()) {
            text += ',';
        }
        text += name;
    }
    return text;
}

bool IsHeader(const CsvRow& row) { return !row.fields.empty() && Trimmed(row.fields[0]) == Header[0]; }

bool IsEmpty(const CsvRow& row) {
    for (const std::string& field : row.fields) {
        if (!Trimmed(field).empty()) {
            return false;
        }
    }
    return true;
}

// The question number of a row: a whole number 1..70 written in plain digits, blanks around it allowed.
std::optional<int> NumberOf(std::string_view text) {
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    const int number = std::stoi(std::string(text));
    if (number < 1 || number > QuestionFileCount) {
        return std::nullopt;
    }
    return number;
}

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
    return std::string(ByteOrderMark) + WriteCsv(rows, ',');
}

CsvImport ImportQuestionsCsv(std::string_view bytes, const std::string& shownName) {
    CsvImport result;
    std::vector<CsvRow> rows;
    try {
        rows = ReadCsv(bytes, shownName);
    } catch (const RunTimeError& error) {
        result.problems.push_back({shownName, error.line(), WholeFile, Severity::Error, error.what()});
        return result;
    }
    std::map<int, int> rowLines;  // number → the line of the row that gave it
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CsvRow& row = rows[i];
        const auto problem = [&](int field, const std::string& message) {
            result.problems.push_back({shownName, row.line, field, Severity::Error, message});
        };
        if ((i == 0 && IsHeader(row)) || IsEmpty(row)) {
            continue;
        }
        const std::string numberText = FromSafeForm(row.fields[0]);
        const std::optional<int> number = NumberOf(Trimmed(numberText));
        if (Trimmed(numberText).empty()) {
            problem(0, "番号がありません。1 列目に問題の番号（1 から 70）を入れてください。");
            continue;
        }
        if (!number) {
            problem(0, "番号「" + ShownText(numberText) + "」が 1 から 70 の整数ではありません。");
            continue;
        }
        if (const auto earlier = rowLines.find(*number); earlier != rowLines.end()) {
            problem(0, "番号 " + std::to_string(*number) + " の行が二つあります（もう一つは " +
                           std::to_string(earlier->second) + " 行目）。");
            continue;
        }
        rowLines[*number] = row.line;
        if (row.fields.size() < Header.size()) {
            problem(WholeFile, "項目が " + std::to_string(row.fields.size()) + " 個しかありません。" + HeaderText() +
                                   " の 6 列が要ります。");
            continue;
        }
        for (std::size_t extra = Header.size(); extra < row.fields.size(); ++extra) {
            if (!Trimmed(row.fields[extra]).empty()) {
                problem(WholeFile, std::to_string(extra + 1) + " 列目に項目があります。読み込むのは 6 列目（" +
                                       FieldName(ShownAnswerField) +
                                       "）までなので、列がずれていないか確かめてください。");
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
        result.questions[*number] = std::move(record);
        result.lines[*number] = lines;
    }
    return result;
}

}  // namespace tamvesio
