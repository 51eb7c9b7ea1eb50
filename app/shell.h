#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

#include "core/quiz_state.h"
#include "platform/clock.h"
#include "platform/random_source.h"
#include "screens/screen_flow.h"

namespace tamvesio {

// Owns what lives as long as the program: the one QuizState, the clock and the random source. Opens each
// window afresh when the flow asks for it; a window is destroyed when it closes, and the program ends when no
// window is left (or at once on EndProgram).
class Shell final : public ScreenFlow {
public:
    // With the computer's clock and the standard random source.
    Shell();

    // With the given clock and random source. REQUIRES: both outlive the shell.
    Shell(const Clock& clock, RandomSource& random);

    // Destroys any window still open.
    ~Shell() override;

    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    void OpenTitle() override;
    void OpenQuiz() override;
    void OpenResults() override;

    // Closes every window and stops the event loop with exit status 0; nothing else runs after it.
    void EndProgram() override;

    // Reports `error` in one message box and stops the event loop with exit status 1 (ReportErrorAndEnd).
    void EndWithError(const std::exception& error) override;

    QuizState& State() { return m_state; }

    // The window opened last, while it exists.
    QWidget* CurrentScreen() const { return m_current; }

private:
    template <typename Form>
    void Open(Form* form);

    SystemClock m_systemClock;
    StandardRandomSource m_standardRandom;
    const Clock& m_clock;
    RandomSource& m_random;
    QuizState m_state;
    QPointer<QWidget> m_current;
    std::vector<QPointer<QWidget>> m_opened;
};

}  // namespace tamvesio
