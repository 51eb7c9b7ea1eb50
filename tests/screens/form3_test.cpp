// The results window: the two sentences of a finished quiz and the way back to the title.
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "screens/font_substitutions.h"
#include "screens/form3.h"
#include "screens/twips.h"
#include "support/recording_flow.h"
#include "support/window_probe.h"

namespace tamvesio {

using testing::Control;
using testing::RecordingFlow;

namespace {

// One results window with the state and flow it works on. The destructor body runs before the
// members go, so the form is deleted while the state and flow it was given still exist. Tests read
// both after driving the form: the state for the counts, the flow for the calls it recorded.
struct ResultsFixture {
    ResultsFixture(int planned, int correct) {
        state.PlannedCount = static_cast<std::int16_t>(planned);
        // At least one question counts as asked, so the rows with 0 or -5 planned run with
        // AskedCount 1, while 20 planned gives 20.
        state.AskedCount = static_cast<std::int16_t>(planned > 0 ? planned : 1);
        state.CorrectCount = static_cast<std::int16_t>(correct);
        form = new Form3(state, flow);
    }
    // A form that has already deleted itself leaves the QPointer null, and deleting null does
    // nothing, so no test deletes it twice.
    ~ResultsFixture() { delete form.data(); }

    template <typename T = QWidget>
    T* control(const char* name) const {
        return Control<T>(form, name);
    }

    // The sentences are filled in on activation, which arrives through the event loop, so the wait
    // keeps processing events until Label1 has text.
    void openAndWaitForTheResults() {
        form->Open();
        QTRY_VERIFY(!control<Label>("Label1")->text().isEmpty());
    }

    QuizState state;
    RecordingFlow flow;
    QPointer<Form3> form;
};

}  // namespace

class Form3Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        InstallFontSubstitutions();
        // A window is closed while the run still needs its event loop; by default Qt would quit
        // the application with the last one.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // 15 / 20 gives 75, and 1 / 8 gives 12.5, a tie that rounds to the even 12. With 0 planned
    // there is nothing to divide by, so a sentence without a number is expected. 1 / -5 gives -20.
    // A number that is not negative has a blank where the minus sign would stand, hence "は 20" but
    // "は-5".
    void showsTheScoreAndTheRate_data() {
        QTest::addColumn<int>("planned");
        QTest::addColumn<int>("correct");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("rate");
        QTest::addRow("15 of 20") << 20 << 15 << "あなたは 20問中 15問正解しました"
                                  << "正答率 75％";
        QTest::addRow("none of 20") << 20 << 0 << "あなたは 20問中 0問正解しました"
                                    << "正答率 0％";
        QTest::addRow("1 of 8: 12.5 goes to the even 12") << 8 << 1 << "あなたは 8問中 1問正解しました"
                                                          << "正答率 12％";
        QTest::addRow("0 planned: a rate without value") << 0 << 1 << "あなたは 0問中 1問正解しました"
                                                         << "正答率なし";
        QTest::addRow("-5 planned") << -5 << 1 << "あなたは-5問中 1問正解しました"
                                    << "正答率-20％";
    }
    void showsTheScoreAndTheRate() {
        QFETCH(int, planned);
        QFETCH(int, correct);
        QFETCH(QString, result);
        QFETCH(QString, rate);
        ResultsFixture results(planned, correct);
        QCOMPARE(results.control<Label>("Label1")->text(), QString());  // empty until the activation
        results.openAndWaitForTheResults();
        QCOMPARE(results.control<Label>("Label1")->text(), result);
        QCOMPARE(results.control<Label>("Label2")->text(), rate);

        // Both sentences fit on their one line, with the face's own widths.
        for (const char* name : {"Label1", "Label2"}) {
            const auto* label = results.control<Label>(name);
            QFont regular = label->font();
            // Bold is painted by thickening the strokes and keeps the regular advances, so the
            // width is measured with the regular font.
            regular.setBold(false);
            QVERIFY2(QFontMetricsF(regular).horizontalAdvance(label->text()) <= label->width(), name);
        }
    }

    // The QRect column holds x, y, width and height in twips, 1440 to the inch. At 96 dpi that is
    // 15 to the pixel, so Label1's 6015 x 375 becomes 401 x 25.
    void controlsStandAsDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("family");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("bold");
        QTest::addRow("Label1, the score") << "Label1" << QRect(240, 600, 6015, 375) << "IPAPMincho" << 18.0 << true;
        QTest::addRow("Label2, the rate") << "Label2" << QRect(240, 1560, 5895, 855) << "IPAPMincho" << 48.0 << false;
        QTest::addRow("Command1, back to the start")
            << "Command1" << QRect(1800, 3240, 2895, 495) << "IPAPGothic" << 18.0 << false;
    }
    void controlsStandAsDesigned() {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QFETCH(QString, family);
        QFETCH(qreal, points);
        QFETCH(bool, bold);
        // The form is not opened here: places and fonts must already be set once it is
        // constructed.
        ResultsFixture results(20, 15);
        const QWidget* control = results.control(name.toLatin1().constData());
        QVERIFY(control);
        QCOMPARE(control->geometry(),
                 TwipsToPixels(*results.form, twips.x(), twips.y(), twips.width(), twips.height()));
        // QFontInfo names the face really used, while the font itself would only repeat the family
        // asked for.
        QCOMPARE(QFontInfo(control->font()).family(), family);
        QCOMPARE(control->font().pointSizeF(), points);
        QCOMPARE(control->font().bold(), bold);
    }

    void rateIsLargeRedAndCentred() {
        ResultsFixture results(20, 15);
        results.openAndWaitForTheResults();
        QCOMPARE(results.control<Label>("Label1")->alignment(), Qt::AlignHCenter);
        const auto* rate = results.control<Label>("Label2");
        QCOMPARE(rate->alignment(), Qt::AlignHCenter);
        QCOMPARE(rate->textColor(), QColor(255, 0, 0));
        // Only exactly red pixels count, so the smoothed edges of the strokes add nothing to the
        // 500.
        QVERIFY(testing::CountPixels(results.form->grab().toImage(), rate->geometry(), QColor(255, 0, 0)) > 500);
    }

    void resizingMovesNoControl() {
        ResultsFixture results(20, 15);
        results.openAndWaitForTheResults();
        QList<QRect> before;
        // Direct children only, since their geometry is relative to the form. The list is kept, so
        // index i means the same control before and after resizing.
        const QList<QWidget*> controls = results.form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (const QWidget* control : controls) {
            before << control->geometry();
        }
        for (const QSize size : {QSize(900, 600), QSize(200, 120)}) {
            results.form->resize(size);
            // The window system may apply a new size late, so the positions are compared only once
            // it has arrived.
            QTRY_COMPARE(results.form->size(), size);
            for (qsizetype i = 0; i < controls.size(); ++i) {
                QCOMPARE(controls[i]->geometry(), before[i]);
            }
        }
    }

    void backToTheStartOpensTheTitle() {
        ResultsFixture results(20, 15);
        results.openAndWaitForTheResults();
        // A copy from before the click, to compare with the state the form leaves behind.
        const QuizState kept = results.state;
        QTest::mouseClick(results.control("Command1"), Qt::LeftButton);
        QCOMPARE(results.flow.titles, 1);
        QCOMPARE(results.flow.quizzes + results.flow.results + results.flow.ends, 0);
        QVERIFY(!results.form->isVisible());
        // The form is hidden at once but destroyed later from the event loop, so this has to wait.
        // The counts below stay readable because the fixture owns them.
        QTRY_VERIFY(results.form.isNull());
        // The counts stay until the next quiz begins.
        QCOMPARE(results.state.PlannedCount, kept.PlannedCount);
        QCOMPARE(results.state.CorrectCount, kept.CorrectCount);
    }
};

}  // namespace tamvesio

// The test class is declared in a .cpp, so its moc output has to be included after it.
QTEST_MAIN(tamvesio::Form3Test)
#include "form3_test.moc"
