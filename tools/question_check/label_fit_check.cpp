#include "label_fit_check.h"

#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionFrame>

#include <memory>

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

void CheckLabel(const char* name, const QString& text, const CheckedField& field, const char* what,
                const std::string& shownName, Problems& problems) {
    Label& label = Window().Find<Label>(name);
    label.setText(text);
    if (!label.TextFits()) {
        problems.push_back({shownName, field.line,
                            std::string(what) + "「" + field.text + "」が表示欄に収まりません（幅 " +
                                std::to_string(label.width()) + " px、高さ " + std::to_string(label.height()) +
                                " px）。"});
    }
}

// The answer must be visible whole in the box while the learner types it.
void CheckAnswerBox(const CheckedField& answer, const std::string& shownName, Problems& problems) {
    TextBox& box = Window().Find<TextBox>("Text1");
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
    const QRect inside = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    // A line edit keeps a small margin on both sides of its text, and the cursor needs a pixel.
    const qreal room = inside.width() - 2 * 2 - 1;
    const qreal needed = QFontMetricsF(box.font()).horizontalAdvance(QString::fromStdString(answer.text));
    if (needed > room) {
        problems.push_back({shownName, answer.line,
                            "答え「" + answer.text + "」が入力欄に収まりません（" + std::to_string(qRound(needed)) +
                                " px、入る幅は " + std::to_string(qRound(room)) + " px）。"});
    }
}

}  // namespace

void CheckLabelFit(const CheckedRecord& record, const std::string& shownName, Problems& problems) {
    const auto text = [&record](int index) { return QString::fromStdString(record[index].text); };
    CheckLabel("Label1", text(1), record[1], "問題文", shownName, problems);
    CheckLabel("Label2", text(2), record[2], "答えの前の文", shownName, problems);
    CheckLabel("Label3", text(3), record[3], "答えの後の文", shownName, problems);
    CheckAnswerBox(record[4], shownName, problems);
    CheckLabel("Label6", Form2::ExpectedAnswerText(text(5)), record[5], "表示用の正解", shownName, problems);
}

}  // namespace tamvesio
