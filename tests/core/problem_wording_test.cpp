#include "core/problem_wording.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/question_checks.h"

namespace tamvesio {
namespace {

// Kana and CJK ideographs: what an English sentence must not hold of its own.
bool HasJapanese(const std::string& text) {
    for (const std::string_view mark :
         {"\xE3\x81", "\xE3\x82", "\xE3\x83", "\xE4", "\xE5", "\xE6", "\xE7", "\xE8", "\xE9"}) {
        if (text.find(mark) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// A problem of every kind but Worded, with as many arguments as any kind quotes (pairs of them for a list of
// pairs), on the answer field.
std::vector<Problem> OneOfEachKind() {
    std::vector<Problem> problems;
    for (int kind = static_cast<int>(ProblemKind::Worded) + 1; kind < ProblemKindCount; ++kind) {
        problems.push_back(MakeProblem("1.txt", 5, 4, Severity::Warning, static_cast<ProblemKind>(kind),
                                       {"A", "B", "C", "D", "E", "F"}));
    }
    return problems;
}

TEST(ProblemWording, EveryKindHasAJapaneseAndAnEnglishSentence) {
    for (const Problem& problem : OneOfEachKind()) {
        const std::string japanese = JapaneseWording(problem);
        const std::string english = EnglishWording(problem);
        SCOPED_TRACE(japanese);
        EXPECT_EQ(problem.message, japanese);
        EXPECT_TRUE(HasJapanese(japanese));
        EXPECT_FALSE(HasJapanese(english)) << english;
        EXPECT_NE(english, japanese);
        for (const std::string& sentence : {japanese, english}) {
            EXPECT_EQ(sentence.find("%"), std::string::npos) << sentence;
        }
    }
}

TEST(ProblemWording, ListsJoinEachItemInTheLanguageAndLeaveArgumentsAsTheyAre) {
    const Problem problem = MakeProblem("2.txt", 3, 1, Severity::Warning, ProblemKind::SavedAsCodePageForm,
                                        {"～ (U+FF5E)", "〜 (U+301C)", "%1", "−"});
    EXPECT_EQ(problem.message,
              "2 番目の項目（問題文）の ～ (U+FF5E) は 〜 (U+301C)、%1 は − として保存されます"
              "（シフト JIS（CP932）にある同じ形の文字です）。");
    EXPECT_EQ(EnglishWording(problem),
              "Field 2 (Prompt) will be saved with 〜 (U+301C) for ～ (U+FF5E), − for %1 "
              "(the look-alike that Shift JIS (CP932) has).");
}

TEST(ProblemWording, TheChecksOfAQuestionGiveKindsAndArguments) {
    QuestionRecord record{7, "お茶をどうぞ\"", "Have", "tea.", "Some", "Some tea"};
    const Problems problems = CheckRecord(record, 7, "7.txt", FieldLines{1, 1, 1, 1, 1, 1});
    ASSERT_FALSE(problems.empty());
    for (const Problem& problem : problems) {
        EXPECT_NE(problem.kind, ProblemKind::Worded) << problem.message;
        EXPECT_EQ(problem.message, JapaneseWording(problem));
    }
    EXPECT_EQ(EnglishWording(problems.front()),
              "Field 2 (Prompt) holds a double quote (\"), which a question file cannot hold: use ” or ' instead.");
}

// The quiz reader's refusals each take a kind whose Japanese is the reader's message to the letter, so the quiz
// and the Japanese editor say the same.
struct ReaderCase {
    const char* name;
    std::string bytes;  // empty: no file; "/": a folder
    ProblemKind kind;
    const char* english;
};

class ReaderRefusal : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(ReaderRefusal, IsOfItsKindAndKeepsTheReadersWords) {
    const ReaderCase& refusal = GetParam();
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / refusal.name;
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "7.txt";
    std::filesystem::remove(path);
    if (refusal.bytes == "/") {
        std::filesystem::create_directory(path);
    } else if (!refusal.bytes.empty()) {
        std::ofstream(path, std::ios::binary) << refusal.bytes;
    }
    Problems problems;
    EXPECT_FALSE(ReadQuestionFile(path, path.string(), problems));
    ASSERT_EQ(problems.size(), 1u);
    const Problem& problem = problems.front();
    EXPECT_EQ(problem.kind, refusal.kind) << problem.message;
    EXPECT_EQ(JapaneseWording(problem), problem.message);
    EXPECT_EQ(EnglishWording(problem).find(refusal.english), 0u) << EnglishWording(problem);
}

INSTANTIATE_TEST_SUITE_P(
    ProblemWording, ReaderRefusal,
    ::testing::Values(ReaderCase{"missing", "", ProblemKind::ReaderFileMissing, "The file “"},
                      ReaderCase{"five_fields", "7,\"p\",\"l\",\"f\",\"a\"\r\n", ProblemKind::ReaderEndsBeforeField,
                                 "The file “"},
                      ReaderCase{"open_quote", "7,\"p\",\r\n\"l,f,a,s\r\n", ProblemKind::ReaderQuoteNeverClosed,
                                 "A quote (\") opened on line 2 of the file “"},
                      ReaderCase{"utf16",
                                 std::string("\xFF\xFE"
                                             "7\0,\0",
                                             6),
                                 ProblemKind::ReaderNulByte, "Line 1 of the file “"},
                      ReaderCase{"too_long", "7,\"" + std::string(70000, 'x'), ProblemKind::ReaderFieldTooLong,
                                 "Field 2 of the file “"},
                      ReaderCase{"utf8", "7,\"p\",\"l\",\"f\",\"a\",\"\xE3\x81\x82\"\r\n",
                                 ProblemKind::ReaderSavedAsUtf8, "Line 1 of the file “"},
                      ReaderCase{"number", "99999,\"p\",\"l\",\"f\",\"a\",\"s\"\r\n", ProblemKind::ReaderNumberTooLarge,
                                 "The question number “99999” on line 1"},
                      ReaderCase{"folder", "/", ProblemKind::ReaderNotAFile, "The file “"}),
    [](const ::testing::TestParamInfo<ReaderCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tamvesio
