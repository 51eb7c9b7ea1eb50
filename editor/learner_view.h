#pragma once

#include <QWidget>

#include "core/quiz_state.h"
#include "platform/clock.h"
#include "platform/random_source.h"
#include "screens/form2.h"
#include "screens/screen_flow.h"

class QButtonGroup;
class QLabel;
class QListWidget;
class QPushButton;

namespace tamvesio {

class QuestionTableModel;
class TextBox;

// The selected question as the learner will see it: the quiz window itself, embedded and given the question
// (Form2::ShowQuestion), in one of its three views, switched by one control; a box to try an answer, judged by
// the quiz's own comparison; and the question's errors and warnings in full. It follows the model: a change to
// the question shows here at once.
class LearnerView final : public QWidget {
    Q_OBJECT

public:
    // REQUIRES: `model` outlives the view.
    explicit LearnerView(const QuestionTableModel& model, QWidget* parent = nullptr);
    ~LearnerView() override;

    // Shows the question of `row` (0..69), in the view chosen, with an empty try box.
    void ShowRow(int row);
    int Row() const { return m_row; }

    // Shows the question as it would be with `text` in text column `column`, while that cell is typed in; the
    // set is left as it is. EndDraft goes back to the set's question.
    void ShowDraft(int column, const QString& text);
    void EndDraft();

    // Shows `view` and sets the control to it.
    void ChooseView(Form2::View view);

    // The embedded quiz window, for tests.
    Form2& QuizWindow() { return *m_form; }

signals:
    // A line of the problems list was chosen (Enter or a double-click): the cell it is about, in the model's
    // rows and columns.
    void ProblemChosen(int row, int column);

private:
    void Refresh();
    void ApplyView();
    void Judge();
    void ClearVerdict();
    QWidget* MakeViewSwitch();
    QWidget* MakeTryRow();

    const QuestionTableModel& m_model;
    int m_row = 0;
    bool m_judged = false;

    // What the quiz window is made with; it counts nothing and reads nothing here, since it is only ever given
    // its question.
    QuizState m_state;
    InertFlow m_flow;
    SystemClock m_clock;
    StandardRandomSource m_random;
    Form2* m_form;

    QButtonGroup* m_views;
    TextBox* m_tryBox;
    QPushButton* m_judge;
    QLabel* m_verdict;
    QListWidget* m_problems;
};

}  // namespace tamvesio
