// No label of the three windows cuts its text, with every shipped question and result, in whatever Japanese
// face the machine has: the ink painted stays inside each label's rectangle, and the question-set check's
// verdict (TextFits) agrees. Runs in the folder that holds the shipped "question" set; run once with the
// machine's fonts and once with TAMVESIO_FACES=noto-cjk under a font configuration that has Noto CJK alone.
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

#include <memory>

#include "core/question_files.h"
#include "core/scoring.h"
#include "platform/clock.h"
#include "platform/random_source.h"
#include "screens/design_font.h"
#include "screens/font_substitutions.h"
#include "screens/form1.h"
#include "screens/form2.h"
#include "screens/form3.h"
#include "support/recording_flow.h"
#include "support/window_probe.h"

namespace tamvesio {

using testing::Control;
using testing::RecordingFlow;

namespace {

// The pixels of `image` that differ clearly from its background, the colour of its corners' majority.
QRect PaintedInk(const QImage& image) {
    const QColor background = image.pixelColor(image.width() - 1, image.height() - 1);
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int difference =
                std::max({std::abs(c.red() - background.red()), std::abs(c.green() - background.green()),
                          std::abs(c.blue() - background.blue())});
            if (difference > 96) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// Checks one label as it stands: its text whole inside it, on screen and in the question-set check's eyes.
// "(left, top) to (right, bottom)", for the messages.
QString Corners(const QRectF& rect) {
    return QStringLiteral("(%1, %2) to (%3, %4)").arg(rect.left()).arg(rect.top()).arg(rect.right()).arg(rect.bottom());
}

void ExpectUncut(Label& label, const QString& where) {
    const QString what = where + QStringLiteral(" %1 「%2」").arg(label.objectName(), label.text());
    QVERIFY2(label.TextFits(),
             qPrintable(what + QStringLiteral(": the question-set check finds it too big (ink %1 x %2)")
                                   .arg(label.InkRect().width())
                                   .arg(label.InkRect().height())));
    if (label.TextScale() < 0.999) {
        qInfo("%s: drawn at %.0f %% of its size", qPrintable(what), label.TextScale() * 100);
    }
    const QRectF ink = label.InkRect();
    // Glyphs stand at positions of 1/64 px, so the ink may come that close to an edge from either side.
    QVERIFY2(QRectF(label.rect()).adjusted(-1 / 32.0, -1 / 32.0, 1 / 32.0, 1 / 32.0).contains(ink),
             qPrintable(what + QStringLiteral(": ink from %1 in a label of %2 x %3")
                                   .arg(Corners(ink))
                                   .arg(label.width())
                                   .arg(label.height())));
    // The screenshot of the label shows the text where the layout says it stands, so nothing of it lies
    // beyond what was measured (a pixel's smoothing aside).
    const QImage shot = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect painted = PaintedInk(shot);
    QVERIFY2(!painted.isEmpty(), qPrintable(what + QStringLiteral(": nothing painted")));
    const QRectF measured = ink.adjusted(-1.5, -1.5, 1.5, 1.5);
    QVERIFY2(measured.contains(QRectF(painted)),
             qPrintable(what + QStringLiteral(": painted from %1, measured %2").arg(Corners(painted), Corners(ink))));
}

void ExpectAllUncut(const QWidget& window, const QString& where) {
    for (Label* label : window.findChildren<Label*>()) {
        if (!label->text().isEmpty()) {
            ExpectUncut(*label, where);
            if (QTest::currentTestFailed()) {
                return;
            }
        }
    }
}

}  // namespace

class LabelsUncutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        InstallFontSubstitutions();
        const QString gothic = QFontInfo(DesignFont(GothicFace, 12, Weight::Regular)).family();
        const QString mincho = QFontInfo(DesignFont(MinchoFace, 12, Weight::Regular)).family();
        qInfo("faces: %s, %s", qPrintable(gothic), qPrintable(mincho));
        if (qgetenv("TAMVESIO_FACES") == "noto-cjk") {
            if (!QFontDatabase::hasFamily(QStringLiteral("Noto Sans CJK JP"))) {
                QSKIP("Noto CJK is not installed (package fonts-noto-cjk)");
            }
            QCOMPARE(gothic, QStringLiteral("Noto Sans CJK JP"));
            QCOMPARE(mincho, QStringLiteral("Noto Serif CJK JP"));
        }
    }

    void titleWindow() {
        QuizState state;
        RecordingFlow flow;
        const Form1 form(state, flow);
        ExpectAllUncut(form, QStringLiteral("title"));
    }

    void quizWindowWithEveryShippedQuestion() {
        QuizState state;
        RecordingFlow flow;
        SystemClock clock;
        StandardRandomSource random;
        Form2 form(state, flow, clock, random);
        for (int number = 1; number <= QuestionFileCount; ++number) {
            state.QuestionPath = QuestionFilePath(number);
            const QuestionRecord record = ReadQuestion(state);
            Control<Label>(&form, "Label1")->setText(QString::fromStdString(record.Prompt));
            Control<Label>(&form, "Label2")->setText(QString::fromStdString(record.LeadIn));
            Control<Label>(&form, "Label3")->setText(QString::fromStdString(record.FollowOn));
            Control<Label>(&form, "Label6")
                ->setText(Form2::ExpectedAnswerText(QString::fromStdString(record.ShownAnswer)));
            ExpectAllUncut(form, QString::fromStdString(state.QuestionPath));
            if (QTest::currentTestFailed()) {
                return;
            }
        }
    }

    void resultsWindow_data() {
        QTest::addColumn<int>("planned");
        QTest::addColumn<int>("correct");
        QTest::addRow("15 of 20") << 20 << 15;
        QTest::addRow("the widest: 999 of 999") << 999 << 999;
        QTest::addRow("nothing planned") << 0 << 0;
    }
    void resultsWindow() {
        QFETCH(int, planned);
        QFETCH(int, correct);
        QuizState state;
        state.PlannedCount = static_cast<std::int16_t>(planned);
        state.AskedCount = static_cast<std::int16_t>(std::max(planned, 1));
        state.CorrectCount = static_cast<std::int16_t>(correct);
        RecordingFlow flow;
        Form3 form(state, flow);
        Control<Label>(&form, "Label1")->setText(QString::fromStdString(ResultText(state)));
        Control<Label>(&form, "Label2")->setText(QString::fromStdString(RateText(CorrectRate(state))));
        ExpectAllUncut(form, QStringLiteral("results"));
    }
};

}  // namespace tamvesio

QTEST_MAIN(tamvesio::LabelsUncutTest)
#include "labels_uncut_test.moc"
