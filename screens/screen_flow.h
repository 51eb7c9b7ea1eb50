#pragma once

#include <exception>

namespace tamvesio {

// The ways from one window to the next. The screens call it as the last step of their handlers, after they
// have closed themselves; the shell implements it.
class ScreenFlow {
public:
    virtual ~ScreenFlow() = default;

    // Opens a fresh title window.
    virtual void OpenTitle() = 0;

    // Opens a fresh quiz window; the quiz state must have been started with BeginQuiz.
    virtual void OpenQuiz() = 0;

    // Opens a fresh results window for the quiz just finished.
    virtual void OpenResults() = 0;

    // Ends the program at once: every window goes and no further handler runs.
    virtual void EndProgram() = 0;

    // Ends the program on a run-time error that a handler of a window threw (a missing or broken question
    // file, a number out of range): the user is shown the error's message, then the program stops with exit
    // status 1 and no further handler runs.
    virtual void EndWithError(const std::exception& error) = 0;
};

// The flow of a window that is built only to be measured and never shown, so nothing ever moves on from it.
class InertFlow final : public ScreenFlow {
public:
    void OpenTitle() override {}
    void OpenQuiz() override {}
    void OpenResults() override {}
    void EndProgram() override {}
    void EndWithError(const std::exception&) override {}
};

}  // namespace tamvesio
