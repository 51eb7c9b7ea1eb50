#pragma once

#include <QPushButton>

#include "core/question_files.h"
#include "core/quiz_state.h"
#include "platform/clock.h"
#include "platform/random_source.h"
#include "screens/label.h"
#include "screens/screen.h"
#include "screens/screen_flow.h"
#include "screens/text_box.h"

namespace tamvesio {

// The quiz window: one question at a time as a line with a gap, the prompt above it. "Submit !" judges the
// typed answer, shows the verdict for about two seconds (after a wrong answer with the expected answer under
// it), then loads the next question, or hands over to the results once the planned number is answered.
class Form2 final : public Screen {
    Q_OBJECT

public:
    // REQUIRES: `state` was started with BeginQuiz; all four outlive the window. `clock` paces the verdict
    // and seeds each pick of a question file, `random` draws the pick.
    Form2(QuizState& state, ScreenFlow& flow, const Clock& clock, RandomSource& random);

    // The bottom line after a wrong answer: "正解は　" and the question's ShownAnswer.
    static QString ExpectedAnswerText(const QString& shownAnswer);

protected:
    // Loads the first question.
    // THROWS RunTimeError when the question file is missing or unreadable.
    void Activate() override;

private:
    void OnSubmit();
    void LoadQuestion();

    QuizState& m_state;
    const Clock& m_clock;
    RandomSource& m_random;
    QuestionRecord m_record;

    Label* m_label1;
    Label* m_label2;
    TextBox* m_text1;
    Label* m_label3;
    Label* m_label4;
    Label* m_label5;
    Label* m_label6;
    QPushButton* m_command1;
};

}  // namespace tamvesio
