#include "screens/form2.h"

#include <QStringList>

#include "core/feedback_pause.h"
#include "core/scoring.h"
#include "screens/design_font.h"

namespace tamvesio {

Form2::Form2(QuizState& state, ScreenFlow& flow, const Clock& clock, RandomSource& random)
    : Screen(flow, Frame::FixedSingle, 6495, 4230), m_state(state), m_clock(clock), m_random(random) {
    setObjectName(QStringLiteral("Form2"));
    const QFont lineFont = DesignFont(GothicFace, 18, Weight::Bold);
    const QFont small = DesignFont(GothicFace, 12, Weight::Bold);
    const QFont verdict = DesignFont(MinchoFace, 72, Weight::Regular);

    m_label1 = AddLabel("Label1", {240, 840, 6015, 615}, DesignFont(GothicFace, 20.25, Weight::Bold));
    m_label1->setAlignment(Qt::AlignHCenter);
    m_label2 = AddLabel("Label2", {120, 2280, 2055, 375}, lineFont);
    m_label2->setAlignment(Qt::AlignRight);
    m_text1 = AddTextBox("Text1", {2400, 2280, 1575, 375}, small);
    m_label3 = AddLabel("Label3", {4200, 2280, 2175, 375}, lineFont);
    m_label4 = AddLabel("Label4", {1800, 360, 2895, 1455}, verdict, QStringLiteral("正解"));
    m_label4->setTextColor(PureRed);
    m_label4->hide();
    m_label5 = AddLabel("Label5", {1080, 360, 4335, 1455}, verdict, QStringLiteral("不正解"));
    m_label5->setTextColor(PureBlue);
    m_label5->hide();
    m_label6 = AddLabel("Label6", {120, 3240, 6135, 495}, DesignFont(MinchoFace, 18, Weight::Bold));
    m_label6->setTextColor(PureRed);
    m_label6->setAlignment(Qt::AlignHCenter);
    m_command1 = AddButton("Command1", {4080, 3240, 1575, 495}, small, QStringLiteral("Submit !"));

    // The answer box comes first and has the focus; Enter in it submits nothing (no default button).
    setTabOrder(m_text1, m_command1);
    m_text1->setFocus();
    OnClick(m_command1, &Form2::OnSubmit);
}

QString Form2::ExpectedAnswerText(const QString& shownAnswer) {
    // The lead ends in an ideographic space.
    return QStringLiteral("正解は　") + shownAnswer;
}

QString Form2::AnswerBoxName(const QString& leadIn, const QString& followOn) {
    // The blank of a fill-in exercise, as Japanese exercise books print it.
    QStringList parts{leadIn.trimmed(), QStringLiteral("（　　）"), followOn.trimmed()};
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

void Form2::Activate() {
    if (m_questionShown) {
        return;
    }
    LoadQuestion();
    m_text1->setFocus();
}

void Form2::LoadQuestion() {
    PickQuestionFile(m_state, m_clock, m_random);
    ShowQuestion(ReadQuestion(m_state));
}

void Form2::ShowQuestion(const QuestionRecord& record) {
    m_record = record;
    m_questionShown = true;
    m_label1->setText(QString::fromStdString(m_record.Prompt));
    m_label2->setText(QString::fromStdString(m_record.LeadIn));
    m_label3->setText(QString::fromStdString(m_record.FollowOn));
    m_text1->setAccessibleName(AnswerBoxName(m_label2->text(), m_label3->text()));
}

void Form2::ShowView(View view) {
    const bool answered = view != View::Question;
    m_label1->setVisible(!answered);
    m_label4->setVisible(view == View::Right);
    m_label5->setVisible(view == View::Wrong);
    m_command1->setVisible(!answered);
    m_label6->setText(view == View::Wrong ? ExpectedAnswerText(QString::fromStdString(m_record.ShownAnswer))
                                          : QString());
    if (answered) {
        AnnounceVerdict((view == View::Right ? m_label4 : m_label5)->text());
    } else {
        m_text1->setAccessibleDescription(QString());
    }
}

// The verdict and the expected answer reach a screen reader together, as a new description of the answer box:
// the focus stays there, and a screen reader speaks a change to the description of what has the focus.
void Form2::AnnounceVerdict(const QString& verdict) {
    const QString expected = m_label6->text();
    m_text1->setAccessibleDescription(expected.isEmpty() ? verdict : verdict + QStringLiteral("　") + expected);
}

void Form2::OnSubmit() {
    // A composition still open in the box belongs to the answer the user sees there.
    m_text1->CommitComposition();
    const bool correct = RecordAnswer(m_state, m_text1->text().toStdString(), m_record.Answer);
    Label* const verdict = correct ? m_label4 : m_label5;
    // The focus goes back to the box before the clicked button is hidden: a hidden button would pass it on as
    // if by Tab, and the box would select the answer, so that a key typed during the pause replaced it.
    m_text1->setFocus();
    ShowView(correct ? View::Right : View::Wrong);

    // The verdict reaches the screen before the pause begins, so that it stands for the whole pause, however
    // long the painting takes.
    repaint();
    PauseThen(FeedbackSeconds, m_clock, [this, verdict, correct] { AfterThePause(*verdict, correct); });
}

void Form2::AfterThePause(Label& verdict, bool correct) {
    verdict.hide();
    m_text1->setAccessibleDescription(QString());
    if (!correct) {
        m_label6->setText(QString());
    }
    if (QuizOver(m_state)) {
        close();
        Flow().OpenResults();
        return;
    }
    // Whatever was typed or composed during the pause belongs to no question.
    m_text1->ClearAndEndComposition();
    LoadQuestion();
    m_label1->show();
    m_command1->show();
    m_text1->setFocus();
}

}  // namespace tamvesio
