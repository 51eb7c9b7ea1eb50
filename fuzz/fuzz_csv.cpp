// Raw bytes through the CSV reader, as a spreadsheet's file and as the clipboard's text, and through the
// question import.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/csv.h"
#include "core/csv_encoding.h"
#include "core/question_csv.h"
#include "fuzz_check.h"
#include "platform/run_time_error.h"
#include "utf8.h"

namespace tamvesio::fuzz {
namespace {

using Cells = std::vector<std::vector<std::string>>;

// Keeps the texts and drops the line numbers, so that two readings compare equal even where their
// rows stand on different lines.
Cells FieldsOf(const std::vector<CsvRow>& rows) {
    Cells cells;
    for (const CsvRow& row : rows) {
        cells.push_back(row.fields);
    }
    return cells;
}

// The lines of `bytes` as the reader counts them: CRLF, LF and a lone CR each end one.
int LineCount(std::string_view bytes) {
    // Starts at 1, so empty input counts as one line, and a line end at the very end opens no
    // further line: "a\n" gives 1, "a\r\nb" gives 2. The loop relies on LineLength counting the
    // line end too, or it would stop advancing.
    int lines = 1;
    for (std::size_t at = LineLength(bytes); at < bytes.size(); at += LineLength(bytes.substr(at))) {
        ++lines;
    }
    return lines;
}

// A RunTimeError is an accepted outcome for arbitrary bytes, provided its message and line hold
// up. Bytes that are read must give well-formed rows, and those rows must survive being written
// and read again.
void CheckFile(std::string_view bytes) {
    std::vector<CsvRow> rows;
    try {
        rows = ReadCsv(bytes, "f.csv");
    } catch (const RunTimeError& error) {
        TAMVESIO_FUZZ_CHECK(std::string(error.what()).find("ファイル「f.csv」") != std::string::npos,
                            "a refusal names the file");
        TAMVESIO_FUZZ_CHECK(error.line() >= 0 && error.line() <= LineCount(bytes),
                            "a refusal is at a line of the file");
        return;
    }
    int previous = 0;
    for (const CsvRow& row : rows) {
        TAMVESIO_FUZZ_CHECK(row.line > previous, "each row begins on a later line than the one before");
        TAMVESIO_FUZZ_CHECK(!row.fields.empty() && row.fieldLines.size() == row.fields.size(),
                            "a row has fields, each with its line");
        TAMVESIO_FUZZ_CHECK(row.fieldLines.front() == row.line, "a row begins where its first field does");
        for (std::size_t i = 0; i < row.fields.size(); ++i) {
            TAMVESIO_FUZZ_CHECK(i == 0 || row.fieldLines[i] >= row.fieldLines[i - 1], "fields follow each other");
            TAMVESIO_FUZZ_CHECK(CodePoints(row.fields[i]).has_value(), "a field is UTF-8");
            TAMVESIO_FUZZ_CHECK(row.fields[i].find('\r') == std::string::npos, "a line break in a field is LF");
        }
        previous = row.line;
    }
    const Cells cells = FieldsOf(rows);
    const std::string written = WriteCsv(cells, ',');
    // Text that begins as a zip archive does is taken for a workbook and refused; no export begins so, since its
    // header row comes first.
    if (written.starts_with("PK\x03\x04")) {
        return;
    }
    // Both readings stand outside the try above: a refusal of the writer's own text escapes as an
    // uncaught exception and ends the run.
    TAMVESIO_FUZZ_CHECK(FieldsOf(ReadCsv(written, "again.csv")) == cells, "what is written reads back the same");
    TAMVESIO_FUZZ_CHECK(FieldsOf(ReadCsv(WriteCsv(cells, ',', CsvQuotes::AllText), "again.csv")) == cells,
                        "what is written with every text quoted reads back the same");
}

// No exception is caught here, so any bytes at all must be readable as clipboard text. The cells
// are compared with a second reading, not with the input, whose exact bytes need not come back.
void CheckClipboard(std::string_view text) {
    const Cells cells = ReadTabSeparated(text);
    for (const std::vector<std::string>& row : cells) {
        TAMVESIO_FUZZ_CHECK(!row.empty(), "a row of the range has a cell");
    }
    TAMVESIO_FUZZ_CHECK(ReadTabSeparated(WriteTabSeparated(cells)) == cells, "copied cells paste back the same");
}

void CheckImport(std::string_view bytes) {
    const CsvImport imported = ImportQuestionsCsv(bytes, "f.csv");
    // Every problem is kept up to the bound; one of the whole file may come after them.
    TAMVESIO_FUZZ_CHECK(imported.problems.size() <= MaxCsvProblems + 1, "the problems kept are bounded");
    TAMVESIO_FUZZ_CHECK(imported.problemsLeftOut == 0 || imported.problems.size() >= MaxCsvProblems,
                        "problems are left out only past the bound");
    // Reads the same bytes directly, only to learn whether the reader refuses them. The check runs
    // one way: a readable file may still have problems.
    bool readable = true;
    try {
        ReadCsv(bytes, "f.csv");
    } catch (const RunTimeError&) {
        readable = false;
    }
    TAMVESIO_FUZZ_CHECK(readable || (imported.questions.empty() && !imported.problems.empty()),
                        "a file the reader refuses gives no question and says why");
    for (const Problem& problem : imported.problems) {
        TAMVESIO_FUZZ_CHECK(problem.message.find_first_of("\r\n") == std::string::npos, "a problem is one line");
        TAMVESIO_FUZZ_CHECK(problem.severity == Severity::Error, "what stops an import is an error");
    }
    QuestionSet set;
    for (const auto& [number, record] : imported.questions) {
        // Must come before the record is stored, because the number becomes an index: question 1
        // goes to set[0], question QuestionFileCount to the last place used.
        TAMVESIO_FUZZ_CHECK(number >= 1 && number <= QuestionFileCount, "a question has a number of the set");
        set[number - 1].record = record;
    }
    const std::string exported = ExportQuestionsCsv(set);
    const CsvImport again = ImportQuestionsCsv(exported, "again.csv");
    TAMVESIO_FUZZ_CHECK(again.problems.empty(), "an export imports without a problem");
    TAMVESIO_FUZZ_CHECK(again.questions.size() == imported.questions.size(), "an export holds every question");
    for (const auto& [number, record] : imported.questions) {
        // With the counts equal, finding each number here proves that both imports hold the same
        // numbers; a missing one makes at() throw, which ends the run.
        const QuestionRecord& back = again.questions.at(number);
        TAMVESIO_FUZZ_CHECK(back.Prompt == record.Prompt && back.LeadIn == record.LeadIn &&
                                back.FollowOn == record.FollowOn && back.Answer == record.Answer &&
                                back.ShownAnswer == record.ShownAnswer,
                            "an exported question imports as it was");
        // Puts the reimported record in place of the first one, so that the export below is made
        // from what came back. Otherwise it would only repeat the first export.
        set[number - 1].record = back;
    }
    TAMVESIO_FUZZ_CHECK(ExportQuestionsCsv(set) == exported, "an imported export exports byte for byte the same");
}

}  // namespace
}  // namespace tamvesio::fuzz

// Each check takes the same bytes independently, and a failed one aborts, so a return means that
// all three passed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tamvesio::fuzz::CheckFile(bytes);
    tamvesio::fuzz::CheckClipboard(bytes);
    tamvesio::fuzz::CheckImport(bytes);
    return 0;
}
