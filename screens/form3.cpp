/*
 * Shows the outcome of a quiz from the shared state, which it only reads. The constructor lays out
 * two empty labels and a button; Activate fills the labels, and the button closes the window and
 * hands control back to the flow.
 */
#include "screens/form3.h"

#include "core/scoring.h"
#include "screens/design_font.h"

namespace tamvesio {

Form3::Form3(const QuizState& state, ScreenFlow& flow) : Screen(flow, Frame::Sizable, 6465, 4200), m_state(state) {
    setObjectName(QStringLiteral("Form3"));
    m_label1 = AddLabel("Label1", {240, 600, 6015, 375}, DesignFont(MinchoFace, 18, Weight::Bold));
    m_label1->setAlignment(Qt::AlignHCenter);
    m_label2 = AddLabel("Label2", {240, 1560, 5895, 855}, DesignFont(MinchoFace, 48, Weight::Regular));
    m_label2->setAlignment(Qt::AlignHCenter);
    m_label2->setTextColor(PureRed);
    m_command1 = AddButton("Command1", {1800, 3240, 2895, 495}, DesignFont(GothicFace, 18, Weight::Regular),
                           QStringLiteral("最初に戻る"));
    OnClick(m_command1, &Form3::OnBackToStart);
}

void Form3::Activate() {
    // Computed before either label is written, so an exception here leaves both unchanged. An
    // empty optional goes to RateText as it is.
    const std::optional<std::int16_t> rate = CorrectRate(m_state);
    m_label1->setText(QString::fromStdString(ResultText(m_state)));
    m_label2->setText(QString::fromStdString(RateText(rate)));
}

void Form3::OnBackToStart() {
    close();
    Flow().OpenTitle();
}

}  // namespace tamvesio
