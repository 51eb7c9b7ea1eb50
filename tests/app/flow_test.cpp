// The program's flow with the real shell: title, quiz, results and back, and the ways the program ends.
// Runs in the fixture folder whose question N holds the answer "answerN".
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "app/shell.h"
#include "core/question_files.h"
#include "core/scoring.h"
#include "screens/font_substitutions.h"
#include "screens/form1.h"
#include "screens/form2.h"
#include "screens/form3.h"
#include "screens/label.h"
#include "screens/twips.h"
#include "support/fake_clock.h"
#include "support/scripted_random.h"
#include "support/time_lapse.h"
#include "support/window_probe.h"

namespace tamvesio {

using testing::Control;
using testing::FakeClock;
using testing::ScriptedRandom;
using testing::TimeLapse;

namespace {

float DrawFor(int number) { return (number - 0.5f) / QuestionFileCount; }

QList<QWidget*> OpenWindows() {
    QList<QWidget*> open;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            open << window;
        }
    }
    return open;
}

// The shell with fake time and the files 7, 3, 70, ... picked in turn.
struct ShellFixture {
    FakeClock clock{36000.3f};
    ScriptedRandom random{{DrawFor(7), DrawFor(3), DrawFor(70)}};
    Shell shell{clock, random};

    template <typename T = QWidget>
    T* control(const char* name) const {
        return Control<T>(shell.CurrentScreen(), name);
    }

    // The window opened last, as `Form`, or nullptr.
    template <typename Form>
    Form* current() const {
        return qobject_cast<Form*>(shell.CurrentScreen());
    }

    // Waits until the window opened last is `Form` and its activation is done: `shownName` is visible,
    // `filledName` holds text.
    template <typename Form>
    void waitFor(const char* shownName, const char* filledName = nullptr) {
        QTRY_VERIFY(current<Form>());
        if (shownName) {
            QTRY_VERIFY(control(shownName)->isVisible());
        }
        if (filledName) {
            QTRY_VERIFY(!control<Label>(filledName)->text().isEmpty());
        }
    }

    void answer(const QString& typed) {
        QTest::keyClicks(control("Text1"), typed);
        TimeLapse lapse(clock);
        QTest::mouseClick(control("Command1"), Qt::LeftButton);
    }
};

}  // namespace

class FlowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallFontSubstitutions(); }

    void titleQuizResultsAndBackThenExit() {
        ShellFixture fixture;
        fixture.shell.OpenTitle();
        fixture.waitFor<Form1>("Text1");
        QPointer<Form1> title = fixture.current<Form1>();
        QCOMPARE(OpenWindows(), QList<QWidget*>{title});
        auto* count = fixture.control<QLineEdit>("Text1");
        count->setText(QStringLiteral("2"));
        QTest::mouseClick(fixture.control("Command1"), Qt::LeftButton);

        fixture.waitFor<Form2>(nullptr, "Label1");
        QPointer<Form2> quiz = fixture.current<Form2>();
        QTRY_VERIFY(title.isNull());
        QCOMPARE(OpenWindows(), QList<QWidget*>{quiz});
        QCOMPARE(int(fixture.shell.State().PlannedCount), 2);
        QCOMPARE(fixture.control<Label>("Label1")->text(), QStringLiteral("練習問題 7（テスト）"));
        fixture.answer(QStringLiteral("answer7"));
        QCOMPARE(fixture.control<Label>("Label1")->text(), QStringLiteral("練習問題 3（テスト）"));
        fixture.answer(QStringLiteral("wrong"));

        fixture.waitFor<Form3>(nullptr, "Label1");
        QPointer<Form3> results = fixture.current<Form3>();
        QTRY_VERIFY(quiz.isNull());
        QCOMPARE(OpenWindows(), QList<QWidget*>{results});
        QCOMPARE(fixture.control<Label>("Label1")->text(), QStringLiteral("あなたは 2問中 1問正解しました"));
        QCOMPARE(fixture.control<Label>("Label2")->text(), QStringLiteral("正答率 50％"));
        QTest::mouseClick(fixture.control("Command1"), Qt::LeftButton);

        // The title again, from its designed state: the letters start beyond the edge, the count is 20.
        QTRY_VERIFY(fixture.current<Form1>());
        QPointer<Form1> again = fixture.current<Form1>();
        QCOMPARE(fixture.control("Label1")->x(), TwipsToPixelsX(*again, 10000));
        QCOMPARE(fixture.control<QLineEdit>("Text1")->text(), QStringLiteral("20"));
        fixture.waitFor<Form1>("Text1");
        QTRY_VERIFY(results.isNull());
        QCOMPARE(OpenWindows(), QList<QWidget*>{again});
        QCOMPARE(fixture.control("Label1")->x(), TwipsToPixelsX(*again, 1000));
        // The counts of the quiz just played stay until the next one begins.
        QCOMPARE(int(fixture.shell.State().AskedCount), 2);

        QTimer::singleShot(0, again, [&fixture] { QTest::mouseClick(fixture.control("Command2"), Qt::LeftButton); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(OpenWindows().isEmpty());
    }

    void closingTheTitleEndsTheProgram() {
        ShellFixture fixture;
        fixture.shell.OpenTitle();
        fixture.waitFor<Form1>("Text1");
        Form1* title = fixture.current<Form1>();
        QTimer::singleShot(0, title, [title] { title->windowHandle()->close(); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(OpenWindows().isEmpty());
        QCOMPARE(int(fixture.shell.State().PlannedCount), 0);  // no quiz was begun
    }

    void closingTheQuizDuringThePauseEndsTheProgram() {
        ShellFixture fixture;
        BeginQuiz(fixture.shell.State(), "3");
        fixture.shell.OpenQuiz();
        fixture.waitFor<Form2>(nullptr, "Label1");
        QPointer<Form2> quiz = fixture.current<Form2>();
        const std::string path = fixture.shell.State().QuestionPath;

        // Inside the event loop, as the program runs: the click starts the pause, the close comes during it.
        bool pauseBegun = false;
        QTimer::singleShot(0, quiz, [&] {
            QTimer::singleShot(0, quiz, [&] {
                pauseBegun = !fixture.control("Command1")->isVisible();
                quiz->windowHandle()->close();
            });
            QTest::keyClicks(fixture.control("Text1"), QStringLiteral("wrong"));
            QTest::mouseClick(fixture.control("Command1"), Qt::LeftButton);
        });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(pauseBegun);
        QTest::qWait(0);
        QVERIFY(quiz.isNull());
        QVERIFY(OpenWindows().isEmpty());
        QVERIFY2(fixture.shell.CurrentScreen() == nullptr, "no results window was opened");
        QCOMPARE(fixture.random.Seeds().size(), size_t(1));  // no further question file was read
        QCOMPARE(fixture.shell.State().QuestionPath, path);
        QCOMPARE(int(fixture.shell.State().AskedCount), 1);
    }
};

}  // namespace tamvesio

QTEST_MAIN(tamvesio::FlowTest)
#include "flow_test.moc"
