#include "core/question_checks.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/question_writer.h"
#include "platform/cp932.h"
#include "platform/field_reader.h"
#include "platform/run_time_error.h"
#include "support/temp_folder.h"

namespace tamvesio {
namespace {

constexpr FieldLines Lines{1, 1, 2, 2, 3, 3};

QuestionRecord Sound() { return {7, "気楽にね。", "Take it", ".", "easy", "Take it easy."}; }

struct CheckCase {
    std::string name;
    QuestionRecord record;
    int field;  // of the one problem expected, or no problem when WholeFile - 1
    Severity severity;
    std::string message;  // a part of it
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

using TextMember = std::string QuestionRecord::*;  // spelt so that clang-format 14 and 19 agree

QuestionRecord With(TextMember field, std::string text) {
    QuestionRecord record = Sound();
    record.*field = std::move(text);
    return record;
}

std::string Shown(const Problems& problems) {
    std::ostringstream out;
    for (const Problem& problem : problems) {
        out << problem << (problem.severity == Severity::Error ? " [error]" : " [warning]") << '\n';
    }
    return out.str();
}

class CheckRecordTest : public ::testing::TestWithParam<CheckCase> {};

// Each rule alone: one problem at its field's line, of its severity. An error is what the quiz would fail on
// (the file cannot be written as it stands, or is not read back as it was); the rest are warnings.
TEST_P(CheckRecordTest, FindsOneProblemAtItsField) {
    const Problems problems = CheckRecord(GetParam().record, 7, "question/7.txt", Lines);
    ASSERT_EQ(problems.size(), 1u) << Shown(problems);
    const Problem& problem = problems[0];
    EXPECT_EQ(problem.file, "question/7.txt");
    EXPECT_EQ(problem.field, GetParam().field);
    EXPECT_EQ(problem.line, GetParam().field == WholeFile ? Lines[0] : Lines[GetParam().field]);
    EXPECT_EQ(problem.severity, GetParam().severity);
    EXPECT_NE(problem.message.find(GetParam().message), std::string::npos) << problem.message;
    EXPECT_EQ(problem.message.find_first_of("\r\n"), std::string::npos) << problem.message;
}

// A record whose code page 932 bytes, read together, are valid UTF-8 holding a kana: the reader refuses such a
// file as one saved in UTF-8. E3 81 is a kanji of code page 932 and 82 4F a full-width zero; as UTF-8, E3 81 82
// is あ.
const std::string LooksLikeUtf8 = DecodeCp932("\xE3\x81\x82\x4F");

INSTANTIATE_TEST_SUITE_P(
    Table, CheckRecordTest,
    ::testing::Values(
        CheckCase{"NumberOtherThanTheFiles",
                  [] {
                      auto r = Sound();
                      r.Number = 8;
                      return r;
                  }(),
                  0, Severity::Warning, "問題番号が 8 と読めます。ファイル名の番号 7 と同じに"},
        CheckCase{"DoubleQuote", With(&QuestionRecord::Prompt, "「\"」"), 1, Severity::Error,
                  "2 番目の項目（問題文）に二重引用符「\"」があります"},
        CheckCase{"Unencodable", With(&QuestionRecord::FollowOn, ". 😀𠮷"), 3, Severity::Error,
                  "4 番目の項目（後の英文）に、シフト JIS（CP932）にない文字があります: "
                  "😀 (U+1F600)、𠮷 (U+20BB7)"},
        CheckCase{"ByteThatWasNoCodePage932", With(&QuestionRecord::Prompt, "a\xEF\xBF\xBD"), 1, Severity::Error,
                  "2 番目の項目に、シフト JIS（CP932）として読めないバイトがあります"},
        CheckCase{"EndOfFileMark", With(&QuestionRecord::Prompt, "気楽\x1Aにね。"), 1, Severity::Error,
                  "2 番目の項目（問題文）に制御文字 U+001A があります"},
        CheckCase{"LookAlikes", With(&QuestionRecord::Prompt, "〜と−"), 1, Severity::Warning,
                  "〜 (U+301C) は ～ (U+FF5E)、− (U+2212) は － (U+FF0D) として保存されます"},
        CheckCase{"LongerThanTheReaderTakes", With(&QuestionRecord::Prompt, std::string(1023, 'x')), 1, Severity::Error,
                  "2 番目の項目（問題文）が長すぎます（保存すると引用符を含めて 1025 バイト"},
        CheckCase{"ReadAsUtf8", With(&QuestionRecord::Prompt, LooksLikeUtf8), WholeFile, Severity::Error,
                  "このまま保存すると、クイズが読めないファイルになります: ファイル「question/7.txt」の 1 行目は "
                  "UTF-8"},
        CheckCase{"EmptyAnswer",
                  [] {
                      auto r = Sound();
                      r.Answer = "";
                      r.ShownAnswer = "Take it .";
                      return r;
                  }(),
                  4, Severity::Warning, "答え（5 番目の項目）が空です"},
        CheckCase{"AnswerNotAscii",
                  [] {
                      auto r = Sound();
                      r.Answer = "ｅａｓｙ";
                      r.ShownAnswer = "Take it ｅａｓｙ.";
                      return r;
                  }(),
                  4, Severity::Warning, "答え「ｅａｓｙ」に半角英数字以外の文字があります"},
        CheckCase{"AnswerWithABlank",
                  [] {
                      auto r = Sound();
                      r.Answer = "easy ";
                      r.ShownAnswer = "Take it easy .";
                      return r;
                  }(),
                  4, Severity::Warning, "答え「easy 」の前後に空白があります"},
        CheckCase{"CapitalOpensTheSentence", QuestionRecord{7, "p", "", "it easy.", "Take", "Take it easy."}, 4,
                  Severity::Warning, "答え「Take」が文の頭に来て大文字で始まります"},
        CheckCase{"ShownAnswerNotTheSentence", With(&QuestionRecord::ShownAnswer, "Take it, easy."), 5,
                  Severity::Warning, "表示する正解「Take it, easy.」が、完成した文「Take it easy.」でも"},
        // The window draws a line break as nothing; the message shows it as ↵ and stays on its line.
        CheckCase{"LineBreak", With(&QuestionRecord::Prompt, "気楽にね。\r\n（友だちに）"), 1, Severity::Warning,
                  "問題文「気楽にね。↵（友だちに）」に改行があります。クイズの画面では改行されず"}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

TEST(CheckRecord, SoundRecordHasNoProblem) {
    EXPECT_EQ(Shown(CheckRecord(Sound(), 7, "7.txt", Lines)), "");
    // A gloss after the phrase is sound too.
    EXPECT_EQ(Shown(CheckRecord({7, "気楽にね。", "Take it", ".", "easy", "easy（気楽に）"}, 7, "7.txt", Lines)), "");
}

// The longest text the reader takes, with its two quotes, is MaxFieldBytes bytes: the check's limit and the
// reader's are one.
TEST(CheckRecord, TakesTheLongestTextTheReaderTakes) {
    const std::string longest((FieldReader::MaxFieldBytes - 2) / 2, 'x');
    const QuestionRecord record{7, longest + longest, "l", "f", "a", "l a f"};
    std::istringstream file(WriteQuestion(record));
    EXPECT_EQ(ParseQuestion(file, "7.txt").Prompt, record.Prompt);
    EXPECT_EQ(Shown(CheckRecord(record, 7, "7.txt", Lines)).find("長すぎます"), std::string::npos);

    QuestionRecord tooLong = record;
    tooLong.Prompt += "x";
    std::istringstream longer(WriteQuestion(tooLong));
    EXPECT_THROW(ParseQuestion(longer, "7.txt"), RunTimeError);
}

TEST(ShownText, KeepsAMessageOnOneLine) {
    EXPECT_EQ(ShownText("a\r\nb\nc\rd\te"), "a↵b↵c↵d\te");
    EXPECT_EQ(ShownText(std::string("x\x1Ay\0", 4)), "x<U+001A>y<U+0000>");
    EXPECT_EQ(ShownText("気楽に"), "気楽に");
}

TEST(CheckQuestionFile, ReportsTheReadersRefusalInItsOwnWords) {
    TempFolder folder;
    WriteBytes(folder / "7.txt", "7,\"p\",\r\n\"l,f,a,s\r\n");
    Problems problems;
    EXPECT_FALSE(CheckQuestionFile(folder / "7.txt", 7, "q/7.txt", problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].line, 2);
    EXPECT_EQ(problems[0].severity, Severity::Error);
    EXPECT_NE(problems[0].message.find("2 行目で始まる引用符「\"」が閉じられないまま"), std::string::npos);
}

TEST(CheckQuestionFile, ChecksTheRecordAtTheLinesOfItsFields) {
    TempFolder folder;
    WriteBytes(folder / "7.txt", "7,\"p\",\r\n\"Take it\",\".\",\r\n\"easy\",\"Take it easy!\"\r\n");
    Problems problems;
    const auto parsed = CheckQuestionFile(folder / "7.txt", 7, "q/7.txt", problems);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->lines, (FieldLines{1, 1, 2, 2, 3, 3}));
    ASSERT_EQ(problems.size(), 1u) << Shown(problems);
    EXPECT_EQ(problems[0].line, 3);
    EXPECT_EQ(problems[0].field, 5);
}

}  // namespace
}  // namespace tamvesio
