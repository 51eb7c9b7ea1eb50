#include "core/question_writer.h"

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/question_files.h"
#include "core/question_set.h"
#include "platform/run_time_error.h"
#include "support/temp_folder.h"

namespace tamvesio {
namespace {

QuestionRecord Record(std::int16_t number, std::string prompt, std::string leadIn, std::string followOn,
                      std::string answer, std::string shownAnswer) {
    return {
        number, std::move(prompt), std::move(leadIn), std::move(followOn), std::move(answer), std::move(shownAnswer)};
}

std::vector<std::string> Fields(const QuestionRecord& r) {
    return {std::to_string(r.Number), r.Prompt, r.LeadIn, r.FollowOn, r.Answer, r.ShownAnswer};
}

TEST(WriteQuestion, WritesTheNumberBareAndEachTextQuotedOnOneCrLfLine) {
    EXPECT_EQ(WriteQuestion(Record(7, "気楽にね。", "Take it", ".", "easy", "Take it easy.")),
              "7,\"\x8B\x43\x8A\x79\x82\xC9\x82\xCB\x81\x42\",\"Take it\",\".\",\"easy\",\"Take it easy.\"\r\n");
    EXPECT_EQ(WriteQuestion(Record(-3, "", "", "", "", "")), "-3,\"\",\"\",\"\",\"\",\"\"\r\n");
}

struct RefusalCase {
    std::string name;
    QuestionRecord record;
    std::string message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class WriteQuestionRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(WriteQuestionRefusal, NamesTheFieldAndWhatItCannotHold) {
    try {
        WriteQuestion(GetParam().record);
        FAIL() << "written";
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.code(), ErrorCode::CannotEncode);
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
}

// A quoted field ends at the next quote and has no escape; a character code page 932 lacks has no bytes.
INSTANTIATE_TEST_SUITE_P(
    Table, WriteQuestionRefusal,
    ::testing::Values(
        RefusalCase{"DoubleQuote", Record(1, "p", "say \"hi\"", "f", "a", "s"),
                    "3 番目の項目（前の英文）に二重引用符「\"」があります"},
        RefusalCase{
            "Emoji", Record(1, "p", "l", "f", "a", "smile 😀 and 𠮷"),
            "6 番目の項目（表示する正解）に、シフト JIS（CP932）にない文字があります: 😀 (U+1F600)、𠮷 (U+20BB7)"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// Pieces of every kind a question holds: commas, blanks, line breaks of each form, every class of code page
// 932 character (ASCII, half-width katakana, JIS kanji, the NEC row, the IBM row, characters whose trail byte
// is 0x5C, a backslash itself) and the look-alikes that input methods on Linux type.
const std::vector<std::string> Pieces{"a",      "Take it easy.",
                                      ",",      " ",
                                      "  ",     "\t",
                                      "\r\n",   "\n",
                                      "\r",     "'",
                                      "=",      "ｱﾝ",
                                      "漢字",   "①",
                                      "㈱",     "髙",
                                      "ソ",     "表",
                                      "能",     "\\",
                                      "~",      "　",
                                      "（訳）", "〜",
                                      "‖",      "−",
                                      "¢",      "£",
                                      "¬"};

// What the text reads back as: each look-alike as code page 932's own form. (Written as a table here, apart from
// the encoder's, so that the test does not take the encoder's word for it.)
std::string ReadBackForm(std::string text) {
    const std::vector<std::pair<std::string, std::string>> forms{{"〜", "～"}, {"‖", "∥"},  {"−", "－"},
                                                                 {"¢", "￠"},  {"£", "￡"}, {"¬", "￢"}};
    for (const auto& [typed, stored] : forms) {
        for (std::size_t at = text.find(typed); at != std::string::npos; at = text.find(typed, at)) {
            text.replace(at, typed.size(), stored);
        }
    }
    return text;
}

std::string RandomText(std::mt19937& random) {
    std::string text;
    const int pieces = std::uniform_int_distribution<int>(0, 8)(random);
    for (int i = 0; i < pieces; ++i) {
        text += Pieces[std::uniform_int_distribution<std::size_t>(0, Pieces.size() - 1)(random)];
    }
    return text;
}

QuestionRecord RandomRecord(std::mt19937& random) {
    const auto number = static_cast<std::int16_t>(std::uniform_int_distribution<int>(-32768, 32767)(random));
    return Record(number, RandomText(random), RandomText(random), RandomText(random), RandomText(random),
                  RandomText(random));
}

QuestionRecord ReadBackForms(QuestionRecord r) {
    for (std::string* text : {&r.Prompt, &r.LeadIn, &r.FollowOn, &r.Answer, &r.ShownAnswer}) {
        *text = ReadBackForm(*text);
    }
    return r;
}

// Whatever record is written, the quiz's reader gives back the same six fields; only the look-alikes come back
// as their code page 932 forms (〜 U+301C as ～ U+FF5E and so on).
TEST(WriteQuestion, WhatIsWrittenTheQuizReadsBackAsTheSameSixFields) {
    std::mt19937 random(20260321);
    for (int i = 0; i < 3000; ++i) {
        const QuestionRecord record = RandomRecord(random);
        std::istringstream file(WriteQuestion(record));
        const QuestionRecord back = ParseQuestion(file, "7.txt");
        ASSERT_EQ(Fields(back), Fields(ReadBackForms(record))) << "case " << i;
    }
}

// The same through the files themselves: saved into a folder and read by ReadQuestion as the quiz does.
TEST(WriteQuestion, SavedFilesReadBackWithReadQuestion) {
    TempFolder folder;
    std::mt19937 random(7);
    std::map<int, QuestionRecord> questions;
    for (int number = 1; number <= QuestionFileCount; ++number) {
        questions[number] = RandomRecord(random);
    }
    SaveQuestions(folder.path(), questions);
    for (const auto& [number, record] : questions) {
        QuizState state;
        state.QuestionPath = QuestionPathIn(folder.path(), number).string();
        EXPECT_EQ(Fields(ReadQuestion(state)), Fields(ReadBackForms(record))) << number;
    }
}

}  // namespace
}  // namespace tamvesio
