// A whole quiz without any window: a count text starts it, each question is picked and read from a small
// fixture "question" folder, answers are counted and judged, and it ends at the planned count.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/question_files.h"
#include "core/scoring.h"
#include "support/fake_clock.h"

namespace tamvesio {
namespace {

using testing::FakeClock;

class WholeQuiz : public ::testing::Test {
protected:
    void SetUp() override {
        m_previousDirectory = std::filesystem::current_path();
        // The fixture files hold "answer<N>" as the answer of question N.
        std::filesystem::current_path(TAMVESIO_TEST_DATA "/quiz");
    }
    void TearDown() override { std::filesystem::current_path(m_previousDirectory); }

private:
    std::filesystem::path m_previousDirectory;
};

TEST_F(WholeQuiz, RunsFromTheCountTextToTheTwoSentences) {
    QuizState state;
    FakeClock clock(36000.0f);
    StandardRandomSource random;
    BeginQuiz(state, "8");

    std::set<std::string> filesRead;
    int questions = 0;
    while (true) {
        PickQuestionFile(state, clock, random);
        const QuestionRecord record = ReadQuestion(state);
        ++questions;
        filesRead.insert(state.QuestionPath);
        const std::string expected = "answer" + std::to_string(record.Number);
        EXPECT_EQ(record.Answer, expected) << state.QuestionPath;
        EXPECT_EQ(std::filesystem::path(state.QuestionPath).filename().string(),
                  std::to_string(record.Number) + ".txt");

        // Right on the first question only: 1 of 8 is 12.5 %, which rounds to the even 12.
        const bool right = RecordAnswer(state, questions == 1 ? expected : expected + " ", record.Answer);
        EXPECT_EQ(right, questions == 1);
        clock.Advance(2.0);
        if (QuizOver(state)) {
            break;
        }
    }

    EXPECT_EQ(questions, 8);
    EXPECT_GT(filesRead.size(), 1u) << "the pick follows the clock";
    EXPECT_EQ(ResultText(state), "あなたは 8問中 1問正解しました");
    EXPECT_EQ(RateText(CorrectRate(state)), "正答率 12％");
}

TEST_F(WholeQuiz, AsksOneQuestionWhenTheCountIsNoNumber) {
    QuizState state;
    FakeClock clock(100.0f);
    StandardRandomSource random;
    BeginQuiz(state, "abc");
    PickQuestionFile(state, clock, random);
    const QuestionRecord record = ReadQuestion(state);
    RecordAnswer(state, record.Answer, record.Answer);
    EXPECT_TRUE(QuizOver(state));
    EXPECT_EQ(ResultText(state), "あなたは 0問中 1問正解しました");
    EXPECT_EQ(RateText(CorrectRate(state)), "正答率なし");
}

}  // namespace
}  // namespace tamvesio
