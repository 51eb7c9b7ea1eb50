/*
 * Pins down how a quiz is counted and summed up, from the text that sets its length to the two
 * closing sentences. The functions under test share a QuizState: BeginQuiz turns a count text into
 * PlannedCount and clears the tallies, RecordAnswer judges an answer and raises them, and QuizOver
 * compares them with the plan. CorrectRate and ResultText read the same state, and RateText words
 * the rate. Some tests go through BeginQuiz first, while others set the counts directly to reach
 * values that would take thousands of answers.
 */
#include "core/scoring.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/run_time_error.h"

namespace tamvesio {
namespace {

// The name becomes part of the generated test's name, so it must be unique in its table and hold
// letters, digits and underscores alone.
struct CountCase {
    const char* name;
    std::string text;
    std::int16_t planned;
};

class BeginQuizCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(BeginQuizCount, TakesTheNearestWholeNumberOfTheLeadingNumber) {
    QuizState state;
    BeginQuiz(state, GetParam().text);
    EXPECT_EQ(state.PlannedCount, GetParam().planned);
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Reading stops at the first
// character that does not continue the number, so "12x" gives 12, "1,0" gives 1 and "1e9" gives 1,
// and a text with no leading number gives 0. Full-width digits and minus count like the ASCII
// ones. Results outside -32768 to 32767 are held at the nearer end instead of raising an error,
// even for 400 nines, which is more than a double can hold.
INSTANTIATE_TEST_SUITE_P(
    CountTexts, BeginQuizCount,
    ::testing::Values(CountCase{"default", "20", 20}, CountCase{"empty", "", 0}, CountCase{"letters", "abc", 0},
                      CountCase{"half_down_to_even", "2.5", 2}, CountCase{"half_up_to_even", "3.5", 4},
                      CountCase{"leading_blank", " 7", 7}, CountCase{"negative", "-3", -3},
                      CountCase{"trailing_letters", "12x", 12}, CountCase{"below_half", "7.49", 7},
                      CountCase{"negative_half_to_even", "-2.5", -2}, CountCase{"plus_sign", "+5", 5},
                      CountCase{"fraction_only", ".5", 0}, CountCase{"comma_stops", "1,0", 1},
                      CountCase{"blanks_only", "   ", 0}, CountCase{"no_exponent", "1e9", 1},
                      CountCase{"no_radix_prefix", "&HFF", 0}, CountCase{"full_width_digit", "９", 9},
                      CountCase{"full_width_digits", "２０", 20}, CountCase{"full_width_minus", "－３", -3},
                      CountCase{"largest", "32767", 32767}, CountCase{"held_at_top", "99999", 32767},
                      CountCase{"halfway_past_top_held", "32767.5", 32767},
                      CountCase{"held_at_bottom", "-99999", -32768}, CountCase{"smallest", "-32768", -32768},
                      CountCase{"huge", std::string(400, '9'), 32767}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BeginQuiz, ResetsTheCountsOfTheQuizBefore) {
    QuizState state;
    BeginQuiz(state, "3");
    RecordAnswer(state, "a", "a");
    RecordAnswer(state, "a", "b");
    // By now two answers are asked and one is correct, so the zeros below can come from this
    // second call alone.
    BeginQuiz(state, "5");
    EXPECT_EQ(state.AskedCount, 0);
    EXPECT_EQ(state.CorrectCount, 0);
    EXPECT_EQ(state.PlannedCount, 5);
}

struct AnswerCase {
    const char* name;
    std::string typed;
    std::string answer;
    bool correct;
};

class RecordAnswerCheck : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(RecordAnswerCheck, JudgesByExactEquality) {
    QuizState state;
    BeginQuiz(state, "20");
    EXPECT_EQ(RecordAnswer(state, GetParam().typed, GetParam().answer), GetParam().correct);
    EXPECT_EQ(state.AskedCount, 1) << "every answer is counted, right or wrong";
    EXPECT_EQ(state.CorrectCount, GetParam().correct ? 1 : 0);
}

// Nothing is folded before comparing: case, blanks, character width and the two look-alike wave
// dashes U+301C and U+FF5E all make an answer wrong. Two empty texts are equal and therefore count
// as correct.
INSTANTIATE_TEST_SUITE_P(Answers, RecordAnswerCheck,
                         ::testing::Values(AnswerCase{"same", "look", "look", true},
                                           AnswerCase{"case_counts", "Look", "look", false},
                                           AnswerCase{"trailing_blank_counts", "look ", "look", false},
                                           AnswerCase{"leading_blank_counts", " look", "look", false},
                                           AnswerCase{"inner_blank_counts", "look  up", "look up", false},
                                           AnswerCase{"full_width_counts", "ｌｏｏｋ", "look", false},
                                           AnswerCase{"both_empty", "", "", true},
                                           AnswerCase{"empty_against_text", "", "look", false},
                                           AnswerCase{"prefix_only", "loo", "look", false},
                                           AnswerCase{"japanese_same", "気をつけて", "気をつけて", true},
                                           AnswerCase{"wave_dash_forms_differ", "\u301C", "\uFF5E", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QuizOver, HoldsOnceThePlannedNumberOfAnswersWasGiven) {
    QuizState state;
    BeginQuiz(state, "2");
    EXPECT_FALSE(QuizOver(state));
    RecordAnswer(state, "x", "y");
    EXPECT_FALSE(QuizOver(state));
    RecordAnswer(state, "x", "x");
    EXPECT_TRUE(QuizOver(state));
}

// The end is reached when the asked count is at or past the plan. With "-5" the first answer makes
// it 1, which never equals -5, so a test for equality would let the quiz run on.
TEST(QuizOver, HoldsAfterTheFirstAnswerWhenNothingOrLessWasPlanned) {
    for (const char* count : {"0", "-5", "abc"}) {
        QuizState state;
        BeginQuiz(state, count);
        RecordAnswer(state, "x", "y");
        EXPECT_TRUE(QuizOver(state)) << count;
    }
}

TEST(RecordAnswer, RefusesToCountPastTheLargestCount) {
    QuizState state;
    // 32767 is the largest 16-bit signed value, so the next answer has no count to go to.
    state.AskedCount = 32767;
    EXPECT_THROW(
        {
            try {
                RecordAnswer(state, "a", "a");
            } catch (const RunTimeError& error) {
                EXPECT_EQ(error.code(), ErrorCode::Overflow);
                // EXPECT_THROW checks the exception's type but not its contents, so the code is
                // checked here and the exception is passed on for the macro to see.
                throw;
            }
        },
        RunTimeError);
}

struct RateCase {
    std::int16_t correct;
    std::int16_t planned;
    // Empty when nothing was planned, since there is then no number to divide by.
    std::optional<std::int16_t> rate;
    std::string rateText;
};

class CorrectRateOf : public ::testing::TestWithParam<RateCase> {};

TEST_P(CorrectRateOf, RoundsHalvesToEvenAndSaysSo) {
    QuizState state;
    state.CorrectCount = GetParam().correct;
    state.PlannedCount = GetParam().planned;
    EXPECT_EQ(CorrectRate(state), GetParam().rate);
    EXPECT_EQ(RateText(CorrectRate(state)), GetParam().rateText);
}

// 1 of 8 is 12.5 and goes down to 12, while 3 of 8 is 37.5 and goes up to 38, both even. A
// negative plan still gives a rate: 1 of -5 is -20. In the text a minus sign takes the place of
// the blank that stands before other numbers.
INSTANTIATE_TEST_SUITE_P(WorkedValues, CorrectRateOf,
                         ::testing::Values(RateCase{15, 20, 75, "正答率 75％"}, RateCase{1, 8, 12, "正答率 12％"},
                                           RateCase{3, 8, 38, "正答率 38％"}, RateCase{1, 40, 2, "正答率 2％"},
                                           RateCase{2, 3, 67, "正答率 67％"}, RateCase{1, 3, 33, "正答率 33％"},
                                           RateCase{0, 5, 0, "正答率 0％"}, RateCase{20, 20, 100, "正答率 100％"},
                                           RateCase{1, -5, -20, "正答率-20％"},
                                           RateCase{1, 0, std::nullopt, "正答率なし"},
                                           RateCase{0, 0, std::nullopt, "正答率なし"}));

TEST(CorrectRate, RaisesOverflowRatherThanWrapping) {
    QuizState state;
    // 1000 correct of 1 planned is 100000 %, beyond the 32767 a 16-bit rate can hold.
    state.CorrectCount = 1000;
    state.PlannedCount = 1;
    EXPECT_THROW(CorrectRate(state), RunTimeError);
}

struct SentenceCase {
    std::int16_t planned;
    std::int16_t correct;
    std::string result;
};

class ResultTextOf : public ::testing::TestWithParam<SentenceCase> {};

TEST_P(ResultTextOf, NamesThePlannedAndTheCorrectCount) {
    QuizState state;
    state.PlannedCount = GetParam().planned;
    state.CorrectCount = GetParam().correct;
    EXPECT_EQ(ResultText(state), GetParam().result);
}

// Both numbers follow the blank-or-minus rule of the rate text, so -5 joins the word before it.
// The correct count may exceed the plan, as in 1 of 0, because a quiz with nothing planned still
// takes one answer.
INSTANTIATE_TEST_SUITE_P(Sentences, ResultTextOf,
                         ::testing::Values(SentenceCase{20, 15, "あなたは 20問中 15問正解しました"},
                                           SentenceCase{20, 0, "あなたは 20問中 0問正解しました"},
                                           SentenceCase{-5, 1, "あなたは-5問中 1問正解しました"},
                                           SentenceCase{0, 1, "あなたは 0問中 1問正解しました"}));

}  // namespace
}  // namespace tamvesio
