#pragma once

#include <string>
#include <vector>

#include "screens/screen_flow.h"

namespace tamvesio::testing {

// A screen flow that opens nothing and counts what it was asked to do.
class RecordingFlow final : public ScreenFlow {
public:
    void OpenTitle() override { ++titles; }
    void OpenQuiz() override { ++quizzes; }
    void OpenResults() override { ++results; }
    void EndProgram() override { ++ends; }
    void EndWithError(const std::exception& error) override { errors.emplace_back(error.what()); }

    int titles = 0;
    int quizzes = 0;
    int results = 0;
    int ends = 0;
    std::vector<std::string> errors;  // the message of each error, in turn
};

}  // namespace tamvesio::testing
