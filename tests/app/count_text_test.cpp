// Odd and hostile texts in the title's count box, through the real shell and windows: what the three-character
// box keeps, the count the quiz is planned with, how many questions are then asked, and what the results say.
// Runs in the fixture folder whose question N holds the answer "answerN".
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "app/shell.h"
#include "core/question_files.h"
#include "screens/font_substitutions.h"
#include "screens/form1.h"
#include "screens/form2.h"
#include "screens/form3.h"
#include "screens/label.h"
#include "support/fake_clock.h"
#include "support/scripted_random.h"
#include "support/time_lapse.h"
#include "support/typing.h"
#include "support/window_probe.h"

namespace tamvesio {

using testing::Control;
using testing::Entry;
using testing::FakeClock;
using testing::ScriptedRandom;
using testing::TimeLapse;

namespace {

// The middle of `number`'s share when 0 to 1 is split into QuestionFileCount equal parts. Half a
// step from either edge, it cannot be tipped to a neighbour by float rounding: 7 gives 6.5 /
// QuestionFileCount.
float DrawFor(int number) { return (number - 0.5f) / QuestionFileCount; }

}  // namespace

// Plays one whole quiz per data row: the text goes into a fresh title window, every question is
// answered wrongly, and the results window must name the planned count. Each row builds its own
// clock, random source and shell, so no quiz state carries over from one row to the next.
class CountTextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallFontSubstitutions(); }

    void countTextDecidesHowManyQuestionsAreAsked_data() {
        QTest::addColumn<QString>("entered");
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QString>("kept");  // what the box holds when the quiz begins
        // The count as the quiz state holds it, which may be zero or negative. It differs from
        // `questions`, since a quiz asks at least one: -99 planned still means 1 asked.
        QTest::addColumn<int>("planned");
        QTest::addColumn<int>("questions");
        // The sentence shows the planned count, not the number asked. A count that is not negative
        // has a space where the minus would stand, hence " 1" but "-99".
        QTest::addColumn<QString>("result");
        const Entry keys = Entry::Keys;
        QTest::addRow("no exponent: 1e9 reads 1")
            << "1e9" << keys << "1e9" << 1 << 1 << QStringLiteral("あなたは 1問中 0問正解しました");
        QTest::addRow("a negative count asks one question")
            << "-99" << keys << "-99" << -99 << 1 << QStringLiteral("あなたは-99問中 0問正解しました");
        // Four keys are typed and the last F is dropped. What remains reads 0, not the 15 a
        // hexadecimal reading would give.
        QTest::addRow("no radix prefix, and the box keeps three characters: &HFF")
            << "&HFF" << keys << "&HF" << 0 << 1 << QStringLiteral("あなたは 0問中 0問正解しました");
        QTest::addRow("a full-width digit") << QStringLiteral("９") << keys << QStringLiteral("９") << 9 << 9
                                            << QStringLiteral("あなたは 9問中 0問正解しました");
        QTest::addRow("full-width digits") << QStringLiteral("２０") << keys << QStringLiteral("２０") << 20 << 20
                                           << QStringLiteral("あなたは 20問中 0問正解しました");
        QTest::addRow("a full-width minus") << QStringLiteral("－９") << keys << QStringLiteral("－９") << -9 << 1
                                            << QStringLiteral("あなたは-9問中 0問正解しました");
        // 1.5 alone would also pass with halves rounded up; the rows for .5 (0) and 2.5 (2) tell
        // the two rules apart.
        QTest::addRow("a full-width point, halfway goes to even: １．５")
            << QStringLiteral("１．５") << keys << QStringLiteral("１．５") << 2 << 2
            << QStringLiteral("あなたは 2問中 0問正解しました");
        QTest::addRow("an ideographic space in front") << QStringLiteral("　５") << keys << QStringLiteral("　５") << 5
                                                       << 5 << QStringLiteral("あなたは 5問中 0問正解しました");
        QTest::addRow("blanks only") << "   " << keys << "   " << 0 << 1
                                     << QStringLiteral("あなたは 0問中 0問正解しました");
        QTest::addRow("a plus sign") << "+5" << keys << "+5" << 5 << 5
                                     << QStringLiteral("あなたは 5問中 0問正解しました");
        QTest::addRow("a fraction, halfway goes to even: .5")
            << ".5" << keys << ".5" << 0 << 1 << QStringLiteral("あなたは 0問中 0問正解しました");
        QTest::addRow("halfway goes to even: 2.5 reads 2")
            << "2.5" << keys << "2.5" << 2 << 2 << QStringLiteral("あなたは 2問中 0問正解しました");
        QTest::addRow("halfway goes to even: 3.5 reads 4")
            << "3.5" << keys << "3.5" << 4 << 4 << QStringLiteral("あなたは 4問中 0問正解しました");
        QTest::addRow("a comma ends the number: 1,0")
            << "1,0" << keys << "1,0" << 1 << 1 << QStringLiteral("あなたは 1問中 0問正解しました");
        QTest::addRow("an empty box") << QString() << keys << QString() << 0 << 1
                                      << QStringLiteral("あなたは 0問中 0問正解しました");
        QTest::addRow("full-width digits committed by an input method")
            << QStringLiteral("２０") << Entry::InputMethodCommit << QStringLiteral("２０") << 20 << 20
            << QStringLiteral("あなたは 20問中 0問正解しました");
        // Four characters are composed but only three fit, so the last 9 is lost and the count is
        // -99 rather than -999.
        QTest::addRow("a composition still open is taken, cut to three characters")
            << QStringLiteral("－９９９") << Entry::InputMethodComposing << QStringLiteral("－９９") << -99 << 1
            << QStringLiteral("あなたは-99問中 0問正解しました");
    }
    void countTextDecidesHowManyQuestionsAreAsked() {
        QFETCH(QString, entered);
        QFETCH(Entry, entry);
        QFETCH(QString, kept);
        QFETCH(int, planned);
        QFETCH(int, questions);
        QFETCH(QString, result);

        FakeClock clock{36000.3f};
        ScriptedRandom random{{DrawFor(7), DrawFor(3), DrawFor(70)}};
        Shell shell{clock, random};
        shell.OpenTitle();
        QTRY_VERIFY(Control<QWidget>(shell.CurrentScreen(), "Text1")->isVisible());
        QPointer<QLineEdit> box = Control<QLineEdit>(shell.CurrentScreen(), "Text1");
        // The activation behaviour runs from the event loop after the first paint, so the test
        // waits for the focus before it types.
        QTRY_COMPARE(QApplication::focusWidget(), box.data());

        // The count "20" is selected: one Backspace clears it, then the text goes in.
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QString());
        testing::Enter(box, entered, entry);
        // Text still being composed is not part of text() yet, so for that entry the kept text can
        // only be checked once the button has been clicked.
        if (entry != Entry::InputMethodComposing) {
            QCOMPARE(box->text(), kept);
        }

        // Connected after the window's own handler, so this runs once the quiz has been begun.
        auto* begin = Control<QPushButton>(shell.CurrentScreen(), "Command1");
        QString atBegin;
        // The text is copied during the click because the title window closes on the way to the
        // quiz and takes its box with it. Deletion on close waits for the event loop, so the box
        // still exists when this second slot runs.
        connect(begin, &QPushButton::clicked, box.data(), [&] { atBegin = box->text(); });
        QTest::mouseClick(begin, Qt::LeftButton);
        QCOMPARE(atBegin, kept);
        QCOMPARE(int(shell.State().PlannedCount), planned);

        // Every answer is wrong; the quiz ends itself once enough were given, and never asks more than it should.
        int asked = 0;
        // The bound lets one question too many through: a quiz that fails to stop then shows up as
        // a wrong `asked` below instead of looping for ever.
        while (qobject_cast<Form2*>(shell.CurrentScreen()) && asked <= questions) {
            // A question is shown from the event loop, not at once, so an answer is given only
            // after the prompt has appeared.
            QTRY_VERIFY(!Control<Label>(shell.CurrentScreen(), "Label1")->text().isEmpty());
            QVERIFY(Control<QWidget>(shell.CurrentScreen(), "Command1")->isVisible());
            QTest::keyClicks(Control<QWidget>(shell.CurrentScreen(), "Text1"), QStringLiteral("wrong"));
            // Made anew for each answer and gone at the end of the loop body, before the next
            // prompt is awaited.
            TimeLapse lapse(clock);
            QTest::mouseClick(Control<QWidget>(shell.CurrentScreen(), "Command1"), Qt::LeftButton);
            ++asked;
        }
        QCOMPARE(asked, questions);
        QCOMPARE(int(shell.State().AskedCount), questions);
        QCOMPARE(random.Seeds().size(), size_t(questions));  // one question file read per question
        // The loop also ends when its bound is reached, so the window that follows the quiz is
        // checked by its type.
        QVERIFY(qobject_cast<Form3*>(shell.CurrentScreen()));
        QTRY_COMPARE(Control<Label>(shell.CurrentScreen(), "Label1")->text(), result);
    }
};

}  // namespace tamvesio

QTEST_MAIN(tamvesio::CountTextTest)
#include "count_text_test.moc"
