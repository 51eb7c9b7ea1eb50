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

    // What a screen reader calls the answer box: the line it completes, with a blank where the answer goes.
    static QString AnswerBoxName(const QString& leadIn, const QString& followOn);

    // What the window shows of the current question: the question itself, as before an answer, or the verdict
    // after a right or a wrong answer, as during the pause.
    enum class View { Question, Right, Wrong };

    // Shows `record` as the current question, as the window shows each question it reads: the prompt, the
    // lead-in and the follow-on in their labels, the answers kept for the verdict. A window that shows a
    // question when it opens (one given this way) reads no question file then: it is a view of a question
    // held elsewhere, as the question editor holds one.
    void ShowQuestion(const QuestionRecord& record);

    // Shows the current question as `view`: the prompt and "Submit !" (Question); in their place "正解"
    // (Right), or "不正解" with "正解は　" and the ShownAnswer on the bottom line (Wrong). A screen reader
    // hears the verdict as the answer box's description. Nothing is counted or judged and no pause follows.
    void ShowView(View view);

protected:
    // Loads the first question, unless one is shown already.
    // THROWS RunTimeError when the question file is missing or unreadable.
    void Activate() override;

private:
    void OnSubmit();
    // What follows the verdict's pause: the next question, or the results after the last.
    void AfterThePause(Label& verdict, bool correct);
    void LoadQuestion();
    void AnnounceVerdict(const QString& verdict);

    QuizState& m_state;
    const Clock& m_clock;
    RandomSource& m_random;
    QuestionRecord m_record;
    bool m_questionShown = false;

    Label* m_label1;          // the prompt, across the top; hidden while a verdict shows
    Label* m_label2;          // the lead-in, right-aligned before the answer box
    TextBox* m_text1;         // the typed answer; keeps the focus all through the quiz
    Label* m_label3;          // the follow-on, after the answer box
    Label* m_label4;          // 正解, shown after a right answer
    Label* m_label5;          // 不正解, shown after a wrong answer
    Label* m_label6;          // 正解は　 and the expected answer, after a wrong answer; empty otherwise
    QPushButton* m_command1;  // Submit !; hidden while a verdict shows
};

}  // namespace tamvesio
