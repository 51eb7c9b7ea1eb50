#pragma once

#include <cstdint>
#include <string>

namespace tamvesio {

// The figures of one quiz run. The shell owns the one instance for the program's life and hands it to the
// screens by reference; nothing clears it between quizzes except the next BeginQuiz.
struct QuizState {
    std::string QuestionPath;       // the question file picked last, for example "question/7.txt"
    std::int16_t CorrectCount = 0;  // answers judged right since BeginQuiz
    std::int16_t AskedCount = 0;    // answers submitted since BeginQuiz
    std::int16_t PlannedCount = 0;  // how many questions the learner asked for
};

}  // namespace tamvesio
