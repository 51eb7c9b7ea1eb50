/*
 * Checks how a question file is drawn and how its six fields are read. PickQuestionFile seeds the
 * random source from the clock, draws, and leaves the path in the QuizState, which is where
 * ReadQuestion looks for it. The parsing functions take a stream, so most tests give them bytes
 * from a string and need no file. Input bytes are in code page 932 and the texts that come out are
 * UTF-8. Failures arrive as a RunTimeError, whose code, line and message the tests look at.
 */
#include "core/question_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "platform/run_time_error.h"
#include "support/fake_clock.h"
#include "support/scripted_random.h"

namespace tamvesio {
namespace {

using testing::FakeClock;
using testing::ScriptedRandom;

// make_preferred turns the slashes into the separator of the platform, a backslash on Windows, so
// each expected path is written only once.
std::string Native(const std::string& slashed) { return std::filesystem::path(slashed).make_preferred().string(); }

struct PickCase {
    float draw;
    std::string path;
};

class PickQuestionFileDraw : public ::testing::TestWithParam<PickCase> {};

TEST_P(PickQuestionFileDraw, MapsTheDrawOntoOneOfTheSeventyFiles) {
    QuizState state;
    FakeClock clock(100.25f);
    ScriptedRandom random({GetParam().draw});
    PickQuestionFile(state, clock, random);
    EXPECT_EQ(state.QuestionPath, Native(GetParam().path));
}

// The expected numbers are the whole part of the draw times 70, plus one: 0.09 gives 6.3 and so
// file 7, 0.5 gives 35 and so file 36, and 0.9858 gives 69.006 and so file 70. The last draw is
// the largest float below 1. Its product must not round up to 70, which would lead to a file 71.
INSTANTIATE_TEST_SUITE_P(Draws, PickQuestionFileDraw,
                         ::testing::Values(PickCase{0.0f, "question/1.txt"}, PickCase{0.09f, "question/7.txt"},
                                           PickCase{0.5f, "question/36.txt"}, PickCase{0.9858f, "question/70.txt"},
                                           PickCase{0.99999994f, "question/70.txt"}));

TEST(PickQuestionFile, ReseedsFromTheClockAtEveryPick) {
    QuizState state;
    FakeClock clock(100.25f);
    ScriptedRandom random({0.1f});
    PickQuestionFile(state, clock, random);
    clock.Set(102.75);
    PickQuestionFile(state, clock, random);
    // Both times are exact in a float, so the seeds can be compared for equality.
    EXPECT_EQ(random.Seeds(), (std::vector<float>{100.25f, 102.75f}));
}

// As every pick reseeds, the spread has to come from the clock: 5000 times, 0.37 apart, make about
// 71 picks for each file. Comparing the two sets works both ways, since a path outside the set and
// a file never picked both fail.
TEST(PickQuestionFile, WithTheRealSourceStaysWithinTheSetAndReachesBothEnds) {
    QuizState state;
    StandardRandomSource random;
    FakeClock clock;
    std::set<std::string> seen;
    for (int tick = 0; tick < 5000; ++tick) {
        clock.Set(tick * 0.37);
        PickQuestionFile(state, clock, random);
        seen.insert(state.QuestionPath);
    }
    std::set<std::string> all;
    for (int number = 1; number <= QuestionFileCount; ++number) {
        all.insert(QuestionFilePath(number));
    }
    EXPECT_EQ(seen, all);
}

// The separator is spelt out for each platform instead of going through Native, so the path is
// checked against fixed text.
TEST(QuestionFilePath, HasNoBlankAndNoLeadingZero) {
#ifdef _WIN32
    EXPECT_EQ(QuestionFilePath(7), "question\\7.txt");
    EXPECT_EQ(QuestionFilePath(70), "question\\70.txt");
#else
    EXPECT_EQ(QuestionFilePath(7), "question/7.txt");
    EXPECT_EQ(QuestionFilePath(70), "question/70.txt");
#endif
}

TEST(ParseQuestion, ReadsTheSixFieldsInOrderAndDecodesThem) {
    // 7,"（別れ際に）気をつけてね。","Take","care.","care","Take care. 気をつけて" in code page 932
    std::istringstream bytes(
        "7,\"\x81\x69\x95\xCA\x82\xEA\x8D\xDB\x82\xC9\x81\x6A\x8B\x43\x82\xF0\x82\xC2\x82\xAF\x82\xC4\x82\xCB\x81"
        "\x42\",\"Take\",\"care.\",\"care\",\"No, thanks.\"\r\n");
    const QuestionRecord record = ParseQuestion(bytes, "question/7.txt");
    EXPECT_EQ(record.Number, 7);
    EXPECT_EQ(record.Prompt, "（別れ際に）気をつけてね。");
    EXPECT_EQ(record.LeadIn, "Take");
    EXPECT_EQ(record.FollowOn, "care.");
    EXPECT_EQ(record.Answer, "care");
    // The comma stands inside the quotes, so it belongs to the text and ends no field.
    EXPECT_EQ(record.ShownAnswer, "No, thanks.");
}

// Neither value is in quotes, but both are kept as text. Going through a number would make them 7
// and 1.5.
TEST(ParseQuestion, KeepsNumberLikeLeadInAndFollowOnAsWritten) {
    std::istringstream bytes("1,\"p\",007,1.50,\"a\",\"s\"");
    const QuestionRecord record = ParseQuestion(bytes, "question/1.txt");
    EXPECT_EQ(record.LeadIn, "007");
    EXPECT_EQ(record.FollowOn, "1.50");
}

TEST(ParseQuestion, TakesNothingAfterTheSixthField) {
    std::istringstream bytes("1,p,l,f,a,s\r\nnever,read\r\n");
    ParseQuestion(bytes, "question/1.txt");
    std::string rest;
    std::getline(bytes, rest);
    // The read stops after the line end that closes the sixth field, so the next line is still
    // whole in the stream. getline takes away only the LF, which is why the CR is left.
    EXPECT_EQ(rest, "never,read\r");
}

// Text that is no number does not stop the read: the number is just 0. Only a number too large
// throws, as the next test shows.
TEST(ParseQuestion, GivesNumberZeroForAFieldOneThatIsNoNumber) {
    std::istringstream bytes("seven,p,l,f,a,s");
    EXPECT_EQ(ParseQuestion(bytes, "question/7.txt").Number, 0);
}

TEST(ParseQuestion, NamesTheFileWhenFieldOneOverflows) {
    std::istringstream bytes("99999,p,l,f,a,s");
    try {
        ParseQuestion(bytes, "question/9.txt");
        // Reached only when nothing was thrown. FAIL returns from the test, and an exception of
        // another type would pass the handler by and fail the test too.
        FAIL() << "an overflowing question number was accepted";
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.code(), ErrorCode::Overflow);
        EXPECT_NE(std::string(error.what()).find("question/9.txt"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("99999"), std::string::npos) << error.what();
        EXPECT_EQ(error.line(), 1);
    }
}

TEST(ParseQuestion, QuotesARunawayQuestionNumberOnlyInPart) {
    std::istringstream bytes(std::string(1000, '9') + ",p,l,f,a,s");
    try {
        ParseQuestion(bytes, "question/9.txt");
        FAIL() << "an overflowing question number was accepted";
    } catch (const RunTimeError& error) {
        // The size is in bytes, and a Japanese character takes three of them in UTF-8. The limit
        // holds for the whole message, with the file name and the shortened number in it.
        EXPECT_LT(std::string(error.what()).size(), 300u);
        EXPECT_NE(std::string(error.what()).find("999…"), std::string::npos) << error.what();
    }
}

TEST(ParseQuestionWithLines, TellsTheLineEachFieldBeginsOn) {
    std::istringstream bytes("7,\"two\r\nlines\",\r\nl,\r\n\r\nf,a,s\r\n");
    const ParsedQuestion parsed = ParseQuestionWithLines(bytes, "question/7.txt");
    EXPECT_EQ(parsed.lines, (FieldLines{1, 1, 3, 4, 5, 5}));
    EXPECT_EQ(parsed.record.Prompt, "two\r\nlines");
    EXPECT_EQ(parsed.record.FollowOn, "");
}

// The six fields are judged together: UTF-8 only when all of them are, refused at the field that shows it.
struct EncodingCase {
    const char* name;
    std::string bytes;
    int refusedAtLine;  // 0: read as code page 932
};

void PrintTo(const EncodingCase& encoding, std::ostream* out) { *out << encoding.name; }

class ParseQuestionEncoding : public ::testing::TestWithParam<EncodingCase> {};

// A file that is read must have 0 as its expected line. A refused one must name the right line,
// and as lines count from 1, refusing a case marked 0 fails there as well.
TEST_P(ParseQuestionEncoding, RefusesUtf8AndReadsCodePage932) {
    std::istringstream bytes(GetParam().bytes);
    try {
        ParseQuestion(bytes, "question/7.txt");
        EXPECT_EQ(GetParam().refusedAtLine, 0) << "read a file it must refuse";
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.code(), ErrorCode::BadFileFormat) << error.what();
        EXPECT_EQ(error.line(), GetParam().refusedAtLine) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ParseQuestionEncoding,
    ::testing::Values(
        // 気楽にね in UTF-8, on line 2.
        EncodingCase{"utf8_prompt", "7,\r\n\"\xE6\xB0\x97\xE6\xA5\xBD\xE3\x81\xAB\xE3\x81\xAD\",l,f,a,s", 2},
        // UTF-8 ± in the lead-in, the sign only in the shown answer (「」 on line 2).
        EncodingCase{"utf8_sign_in_a_later_field", "7,p,\xC2\xB1,f,a,\r\n\"\xE3\x80\x8C\xE3\x80\x8D\"", 2},
        // A prompt of half-width katakana only, ﾂｱ (C2 B1): valid UTF-8 for ±, but code page 932 text.
        EncodingCase{"cp932_half_width_pair", "7,\"\xC2\xB1\",l,f,a,s", 0},
        // 「」 as UTF-8 in one field, code page 932 あ in another: no UTF-8 file holds the latter.
        EncodingCase{"one_field_breaks_utf8", "7,\"\xE3\x80\x8C\xE3\x80\x8D\",\"\x82\xA0\",f,a,s", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The table above shows only that such a file is accepted. Here the decoded text is checked: each
// byte is a kana of its own, C2 being ﾂ and B1 being ｱ.
TEST(ParseQuestion, ReadsAHalfWidthKatakanaPromptThatIsAlsoValidUtf8) {
    std::istringstream bytes("7,\"\xC2\xB1\",l,f,a,s");
    EXPECT_EQ(ParseQuestion(bytes, "question/7.txt").Prompt, "ﾂｱ");
}

// The end of the input does not count as an empty sixth field.
TEST(ParseQuestion, ReportsAFileThatEndsBeforeTheSixthField) {
    std::istringstream bytes("1,p,l,f,a");
    try {
        ParseQuestion(bytes, "question/3.txt");
        FAIL() << "a five-field file was accepted";
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.code(), ErrorCode::InputPastEnd);
        EXPECT_NE(std::string(error.what()).find("question/3.txt"), std::string::npos) << error.what();
    }
}

TEST(ReadQuestion, NamesAMissingFile) {
    QuizState state;
    // In native form, because the message is searched for this very path.
    state.QuestionPath = Native("no-such-folder/7.txt");
    try {
        ReadQuestion(state);
        FAIL() << "a missing file was read";
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.code(), ErrorCode::FileNotFound);
        EXPECT_NE(std::string(error.what()).find(state.QuestionPath), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace tamvesio
