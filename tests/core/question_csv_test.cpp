#include "core/question_csv.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace tamvesio {
namespace {

// Ends in a slash, so a fixture's file name is simply appended.
const std::string Data = std::string(TAMVESIO_TEST_DATA) + "/csv/";

// What both fixtures hold: a comma, a line break in a prompt, texts a spreadsheet would take for formulas, one
// that starts with ' on its own, code page 932's NEC and IBM rows and 0x5C trail bytes, a blank at the end.
const std::map<int, QuestionRecord> FixtureQuestions{
    {1, {1, "はい、お願いします。", "Yes,", ".", "please", "Yes, please."}},
    {2, {2, "気楽にね。\n（友だちに）", "Take it", ".", "easy", "Take it easy."}},
    {3, {3, "=（イコール）は英語で？", "Two plus two", "four.", "equals", "Two plus two equals four."}},
    {5,
     {5, "表の①を見て、髙橋さんにソフトの能力を聞いて。", "Look at", "first.", "the table",
      "Look at the table first."}},
    {10, {10, "季節ですね。", "'Tis the", ".", "season", "'Tis the season."}},
    {70, {70, "-5 度です。", "It's", "degrees. ", "minus five", "minus five（マイナス 5）"}},
};

// The number becomes text too, so a record is one list of six strings that the vector's own
// equality compares and the test library can print.
std::vector<std::string> Fields(const QuestionRecord& r) {
    return {std::to_string(r.Number), r.Prompt, r.LeadIn, r.FollowOn, r.Answer, r.ShownAnswer};
}

std::map<int, std::vector<std::string>> FieldsOf(const std::map<int, QuestionRecord>& questions) {
    std::map<int, std::vector<std::string>> fields;
    for (const auto& [number, record] : questions) {
        fields[number] = Fields(record);
    }
    return fields;
}

// No problems give an empty string. Comparing with "" therefore does more than a check on the
// count: a failure prints every problem found.
std::string Shown(const Problems& problems) {
    std::string shown;
    for (const Problem& problem : problems) {
        shown += problem.file + ":" + std::to_string(problem.line) + ": " + problem.message + "\n";
    }
    return shown;
}

// The key, not the record's Number, picks the slot: question 70 goes to index 69. Keys must start
// at 1, since 0 would index before the first slot. Slots not named keep no record.
QuestionSet SetOf(const std::map<int, QuestionRecord>& questions) {
    QuestionSet set;
    for (const auto& [number, record] : questions) {
        set[number - 1].record = record;
    }
    return set;
}

TEST(ExportQuestionsCsv, WritesTheFixtureByteForByte) {
    EXPECT_EQ(ExportQuestionsCsv(SetOf(FixtureQuestions)), ReadBytes(Data + "questions-utf8-bom.csv"));
}

TEST(ExportQuestionsCsv, EmptySetIsTheHeaderAlone) {
    EXPECT_EQ(ExportQuestionsCsv(QuestionSet{}),
              "\xEF\xBB\xBF\"番号\",\"問題文\",\"前の英文\",\"後の英文\",\"答え\",\"表示する正解\"\r\n");
}

// A line break is LF in a spreadsheet's cell, whatever the question file had; every text is quoted, the empty
// ones too, and the number is not.
TEST(ExportQuestionsCsv, QuotesEveryTextAndWritesLineBreaksAsSpreadsheetsHoldThem) {
    const std::string csv = ExportQuestionsCsv(SetOf({{4, {4, "a\r\nb", "", "; we", "x", "x\ty"}}}));
    EXPECT_NE(csv.find("\r\n4,\"a\nb\",\"\",\"; we\",\"x\",\"x\ty\"\r\n"), std::string::npos) << csv;
}

class ImportFixture : public ::testing::TestWithParam<std::string> {};

// Both the file our export writes and the one Japanese Excel's plain 「CSV (コンマ区切り)」 saves (code page 932,
// CRLF, quotes only where a cell needs them, line breaks in cells as LF, formulas' text as it shows).
TEST_P(ImportFixture, GivesTheQuestionsBack) {
    // The parameter is a fixture's file name. It serves as the path to read and as the name the
    // import puts into its problems.
    const CsvImport imported = ImportQuestionsCsv(ReadBytes(Data + GetParam()), GetParam());
    EXPECT_EQ(Shown(imported.problems), "");
    EXPECT_EQ(FieldsOf(imported.questions), FieldsOf(FixtureQuestions));
    // Question 2's prompt holds a line break, so what follows it stands a line further down.
    EXPECT_EQ(imported.lines.at(2), (FieldLines{3, 3, 4, 4, 4, 4}));
    EXPECT_EQ(imported.lines.at(3), (FieldLines{5, 5, 5, 5, 5, 5}));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ImportFixture,
                         ::testing::Values("questions-utf8-bom.csv", "questions-excel-cp932.csv"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // "questions-" is 10 characters long and the dot of the first name
                             // stands at 18, so 8 characters are cut out: "utf8-bom". The names
                             // are mapped because a test name may not hold a hyphen. A third file
                             // would also come out as ExcelCp932, and the test library refuses a
                             // name used twice.
                             return info.param.substr(10, info.param.find('.') - 10) == "utf8-bom" ? "Utf8Bom"
                                                                                                   : "ExcelCp932";
                         });

// From the spreadsheet the teacher saved to our export: the same bytes as the fixture of our own.
TEST(ImportQuestionsCsv, ExcelsFileExportsAsOurs) {
    const CsvImport imported = ImportQuestionsCsv(ReadBytes(Data + "questions-excel-cp932.csv"), "excel.csv");
    EXPECT_EQ(ExportQuestionsCsv(SetOf(imported.questions)), ReadBytes(Data + "questions-utf8-bom.csv"));
}

TEST(ImportQuestionsCsv, ExportedTextsComeBackExactly) {
    // Texts that start with =, +, -, @, a tab or an apostrophe are where guarding a cell against
    // being read as a formula could add or lose a character. Blanks at both ends must stay as
    // well. Question 3 has five empty texts but is still a row, because its number is there.
    const std::map<int, QuestionRecord> questions{
        {1, {1, "=SUM(A1)", "+1", "-", "@home", "''"}},
        {2, {2, "'", "'=", "\tx", "a,b \"c\"", " both "}},
        {3, {3, "", "", "", "", ""}},
    };
    const CsvImport imported = ImportQuestionsCsv(ExportQuestionsCsv(SetOf(questions)), "q.csv");
    EXPECT_EQ(Shown(imported.problems), "");
    EXPECT_EQ(FieldsOf(imported.questions), FieldsOf(questions));
}

struct ImportCase {
    std::string name;
    std::string csv;
    std::vector<int> numbers;  // imported
    std::string problems;      // "LINE: message part" per problem, one a line
};

void PrintTo(const ImportCase& c, std::ostream* os) { *os << c.name; }

class ImportQuestionsCsvTest : public ::testing::TestWithParam<ImportCase> {};

TEST_P(ImportQuestionsCsvTest, MatchesRowsByNumberAndNamesEachBadRowByItsLine) {
    const CsvImport imported = ImportQuestionsCsv(GetParam().csv, "q.csv");
    std::vector<int> numbers;
    for (const auto& [number, record] : imported.questions) {
        numbers.push_back(number);
        EXPECT_EQ(record.Number, number);
    }
    EXPECT_EQ(numbers, GetParam().numbers);
    std::string expected = GetParam().problems;
    for (const Problem& problem : imported.problems) {
        EXPECT_EQ(problem.severity, Severity::Error);
        EXPECT_EQ(problem.file, "q.csv");
        EXPECT_EQ(problem.message.find_first_of("\r\n"), std::string::npos) << problem.message;
        const std::string line = std::to_string(problem.line) + ": ";
        const std::size_t end = expected.find('\n');
        const std::string wanted = expected.substr(0, end);
        EXPECT_TRUE(wanted.starts_with(line) && problem.message.find(wanted.substr(line.size())) != std::string::npos)
            << "got " << problem.line << ": " << problem.message << "\nwanted " << wanted;
        expected = end == std::string::npos ? "" : expected.substr(end + 1);
    }
    EXPECT_EQ(expected, "") << "problems not found";
    EXPECT_EQ(imported.problemsLeftOut, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ImportQuestionsCsvTest,
    ::testing::Values(
        ImportCase{"WithoutHeader", "7,p,l,f,a,s\r\n8,p,l,f,a,s\r\n", {7, 8}, ""},
        ImportCase{"AnyOrderBlankLinesAndEmptyRows",
                   "番号,問題文\r\n70,p,l,f,a,s\r\n\r\n,,,,,\r\n 1 ,p,l,f,a,s\r\n",
                   {1, 70},
                   ""},
        ImportCase{"EmptyColumnsAfterTheSixth", "7,p,l,f,a,s,,\r\n", {7}, ""},
        ImportCase{"NumberInSafeForm", "'7,p,l,f,a,s\r\n", {}, "1: 番号「'7」が 1 から 70 の整数ではありません"},
        ImportCase{"NumberOutOfRange",
                   "0,p,l,f,a,s\r\n71,p,l,f,a,s\r\n5,p,l,f,a,s\r\n",
                   {5},
                   "1: 番号「0」が 1 から 70 の整数ではありません\n2: 番号「71」が"},
        ImportCase{"NumberNotAWholeNumber",
                   "x\r\n7.5,p,l,f,a,s\r\n-3,p,l,f,a,s\r\n",
                   {},
                   "1: 番号「x」\n2: 番号「7.5」\n3: 番号「-3」"},
        ImportCase{"NumberMissing", "7,p,l,f,a,s\r\n,p,l,f,a,s\r\n", {7}, "2: 番号がありません"},
        ImportCase{"NumberTwice",
                   "7,p,l,f,a,s\r\n\"8\",p,\"l\r\nl\",f,a,s\r\n7,q,l,f,a,s\r\n",
                   {7, 8},
                   "4: 番号 7 の行が二つあります（もう一つは 1 行目）"},
        ImportCase{"FewerThanSixFields", "7,p,l,f,a\r\n", {}, "1: 項目が 5 個しかありません"},
        ImportCase{"MoreThanSixFields", "7,p,l,f,a,s,t\r\n", {7}, "1: 7 列目に項目があります"},
        // What stops the file stops the import: no question of the rows before it is taken.
        ImportCase{"BrokenFile", "7,p,l,f,a,s\r\n8,\"p,l\r\n", {}, "2: 2 行目で開いた引用符「\"」が"},
        ImportCase{"LeadingZeros",
                   "007,p,l,f,a,s\r\n0000000070,p,l,f,a,s\r\n000,p,l,f,a,s\r\n",
                   {7, 70},
                   "3: 番号「000」が 1 から 70 の整数ではありません"},
        ImportCase{
            "EnglishHeader", "No.,Prompt,Before the box,After the box,Answer,Shown answer\r\n7,p,l,f,a,s\r\n", {7}, ""},
        ImportCase{"HeadingsOfBothLanguagesAndCase", "no,問題文,before the box\r\n7,p,l,f,a,s\r\n", {7}, ""},
        ImportCase{"HeadingInTheWrongColumn",
                   "番号,問題文,答え,後の英文,前の英文,表示する正解\r\n7,p,l,f,a,s\r\n",
                   {7},
                   "1: 見出しの 3 列目が「答え」です。ここは「前の英文」（英語なら「Before the box」）の列"
                   "\n1: 見出しの 5 列目が「前の英文」です"},
        ImportCase{"HeadingsOfAnotherKind",
                   "\r\n,,,\r\nNr,Frage,Vor,Nach,Antwort,Anzeige\r\n7,p,l,f,a,s\r\n",
                   {7},
                   "3: 見出しの行のようですが、見出しが違います。見出しの行は「番号,問題文,前の英文,"
                   "後の英文,答え,表示する正解」か、英語の「No.,Prompt,Before the box,After the box,"
                   "Answer,Shown answer」に"},
        ImportCase{
            "FewHeadingsOfAnotherKind", "#,question,answer\r\n7,p,l,f,a,s\r\n", {7}, "1: 見出しの行のようですが"},
        // A row of text is no header when a digit shows it to be a question.
        ImportCase{"TextRowWithADigit", "x,1 問目,l,f,a,s\r\n", {}, "1: 番号「x」が"}),
    [](const ::testing::TestParamInfo<ImportCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tamvesio

namespace tamvesio {
namespace {

// A file of the largest size the import reads, every line of it a bad row: the first problems are kept in line
// order, the others counted.
TEST(ImportQuestionsCsv, KeepsTheFirstProblemsAndCountsTheRest) {
    std::string csv;
    while (csv.size() + 2 <= MaxCsvBytes) {
        csv += "x\n";
    }
    const CsvImport imported = ImportQuestionsCsv(csv, "q.csv");
    ASSERT_EQ(imported.problems.size(), MaxCsvProblems);
    EXPECT_EQ(imported.problems.front().line, 1);
    EXPECT_EQ(imported.problems.back().line, static_cast<int>(MaxCsvProblems));
    EXPECT_EQ(imported.problems.size() + imported.problemsLeftOut, MaxCsvBytes / 2);
}

}  // namespace
}  // namespace tamvesio
