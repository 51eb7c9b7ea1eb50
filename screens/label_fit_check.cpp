#include "screens/label_fit_check.h"

#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionFrame>

#include <memory>

#include "core/problem_wording.h"
#include "core/question_checks.h"
#include "core/question_fields.h"
#include "core/quiz_state.h"
#include "platform/clock.h"
#include "platform/random_source.h"
#include "screens/form2.h"
#include "screens/label.h"
#include "screens/screen_flow.h"
#include "screens/text_box.h"

namespace tamvesio {
namespace {

// A quiz window that is built but never shown, so it never reads a question file; only its controls'
// fonts and rectangles are used.
class MeasuringWindow {
public:
    MeasuringWindow() : m_form(m_state, m_flow, m_clock, m_random) {}

    template <typename Control>
    Control& Find(const char* name) {
        return *m_form.findChild<Control*>(QString::fromLatin1(name));
    }

private:
    QuizState m_state;
    InertFlow m_flow;
    SystemClock m_clock;
    StandardRandomSource m_random;
    Form2 m_form;
};

MeasuringWindow& Window() {
    static MeasuringWindow window;
    return window;
}

void CheckLabel(const char* name, const QString& shown, const std::string& text, int field, const FieldLines& lines,
                const std::string& shownName, Problems& problems) {
    Label& label = Window().Find<Label>(name);
    label.setText(shown);
    if (!label.TextFits()) {
        problems.push_back(
            MakeProblem(shownName, lines[field], field, Severity::Warning, ProblemKind::TextOverflowsLabel,
                        {ShownText(text), std::to_string(label.width()), std::to_string(label.height())}));
    }
}

// The answer must be visible whole in the box while the learner types it.
void CheckAnswerBox(const std::string& answer, int line, const std::string& shownName, Problems& problems) {
    TextBox& box = Window().Find<TextBox>("Text1");
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
    const QRect inside = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    // A line edit keeps a small margin on both sides of its text, and the cursor needs a pixel.
    const qreal room = inside.width() - 2 * 2 - 1;
    const qreal needed = QFontMetricsF(box.font()).horizontalAdvance(QString::fromStdString(answer));
    if (needed > room) {
        problems.push_back(
            MakeProblem(shownName, line, AnswerField, Severity::Warning, ProblemKind::AnswerOverflowsBox,
                        {ShownText(answer), std::to_string(qRound(needed)), std::to_string(qRound(room))}));
    }
}

}  // namespace

void CheckLabelFit(const QuestionRecord& record, const FieldLines& lines, const std::string& shownName,
                   Problems& problems) {
    const auto shown = [](const std::string& text) { return QString::fromStdString(text); };
    CheckLabel("Label1", shown(record.Prompt), record.Prompt, PromptField, lines, shownName, problems);
    CheckLabel("Label2", shown(record.LeadIn), record.LeadIn, LeadInField, lines, shownName, problems);
    CheckLabel("Label3", shown(record.FollowOn), record.FollowOn, FollowOnField, lines, shownName, problems);
    CheckAnswerBox(record.Answer, lines[AnswerField], shownName, problems);
    CheckLabel("Label6", Form2::ExpectedAnswerText(shown(record.ShownAnswer)), record.ShownAnswer, ShownAnswerField,
               lines, shownName, problems);
}

}  // namespace tamvesio
