// A run-time error in a handler ends the program after one message box titled "Tamvesio", with status 1.
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/application.h"
#include "app/shell.h"
#include "core/question_files.h"
#include "core/scoring.h"
#include "platform/run_time_error.h"
#include "screens/font_substitutions.h"
#include "screens/label.h"
#include "support/box_watcher.h"
#include "support/fake_clock.h"
#include "support/scripted_random.h"
#include "support/time_lapse.h"

namespace tamvesio {

using testing::BoxWatcher;

// The tests run the event loop themselves: exec() returns the exit status that the error report
// sets, and a BoxWatcher alive during it holds what each message box showed.
class ErrorReportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        InstallFontSubstitutions();
        m_startDirectory = QDir::currentPath();
    }
    // Qt Test calls this after each test function and data row, also when a failed check returned
    // early, so the next one starts from the saved directory again.
    void cleanup() { QDir::setCurrent(m_startDirectory); }

    void brokenQuestionFileIsReportedOnceAndEndsTheProgram_data() {
        QTest::addColumn<QByteArray>("file7");  // empty: no question folder at all
        QTest::addColumn<QString>("saying");
        QTest::addRow("no question folder") << QByteArray() << QString();
        QTest::addRow("a file that ends before its sixth field")
            << QByteArray("7,\"\x82\xa0\",\"Lead\"\r\n") << QString();
    }
    void brokenQuestionFileIsReportedOnceAndEndsTheProgram() {
        QFETCH(QByteArray, file7);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // Empty bytes leave the folder out altogether, so this table cannot express a question
        // file of zero length.
        if (!file7.isEmpty()) {
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("question")));
            QFile file(folder.filePath(QStringLiteral("question/7.txt")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(file7);
        }
        QVERIFY(QDir::setCurrent(folder.path()));

        testing::FakeClock clock(100.0f);
        // 6.5 / QuestionFileCount lies in the middle of the seventh of QuestionFileCount equal
        // parts of 0 to 1, so float rounding cannot push the draw into a neighbouring question.
        testing::ScriptedRandom random({(7 - 0.5f) / QuestionFileCount});
        Shell shell(clock, random);
        BeginQuiz(shell.State(), "20");
        shell.OpenQuiz();  // its activation reads question 7
        BoxWatcher watcher;
        const int status = QApplication::exec();

        QCOMPARE(status, 1);
        // Comparing the whole list also proves that no second box came up.
        QCOMPARE(watcher.titles, QStringList{QStringLiteral("Tamvesio")});
        QCOMPARE(watcher.icons, QList<QMessageBox::Icon>{QMessageBox::Critical});
        const QString path = QString::fromStdString(QuestionFilePath(7));
        QVERIFY2(watcher.texts.constFirst().contains(path), qPrintable(watcher.texts.constFirst()));
        QCOMPARE(watcher.visibleBesides, 0);
        QVERIFY(!shell.CurrentScreen()->isVisible());
    }

    void missingNextQuestionIsReportedFromTheAnswerHandler() {
        // Question 7 is there, question 3 (the next pick) is not: the answer handler fails after its pause.
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("question")));
        // QFile::copy creates no folders, which is why "question" has to be made first.
        QVERIFY(QFile::copy(QStringLiteral(TAMVESIO_QUIZ_FIXTURE "/question/7.txt"),
                            folder.filePath(QStringLiteral("question/7.txt"))));
        QVERIFY(QDir::setCurrent(folder.path()));

        testing::FakeClock clock(100.0f);
        testing::ScriptedRandom random({(7 - 0.5f) / QuestionFileCount, (3 - 0.5f) / QuestionFileCount});
        Shell shell(clock, random);
        BeginQuiz(shell.State(), "20");
        shell.OpenQuiz();
        QWidget* quiz = shell.CurrentScreen();
        // Processes events until question 7 is on screen, so the later error can only come from
        // the answer and not from opening the quiz.
        QTRY_COMPARE(quiz->findChild<Label*>(QStringLiteral("Label1"))->text(), QStringLiteral("練習問題 7（テスト）"));

        // The timer fires only once exec() below runs, so the click and its failing handler run
        // inside the loop that the report must end.
        QTimer::singleShot(0, quiz, [quiz] {
            QTest::mouseClick(quiz->findChild<QWidget*>(QStringLiteral("Command1")), Qt::LeftButton);
        });
        testing::TimeLapse lapse(clock);
        BoxWatcher watcher;
        QCOMPARE(QApplication::exec(), 1);
        // A mismatch returns from the test here, so constFirst() is never called on an empty list.
        QCOMPARE(watcher.texts.size(), 1);
        QVERIFY2(watcher.texts.constFirst().contains(QString::fromStdString(QuestionFilePath(3))),
                 qPrintable(watcher.texts.constFirst()));
        QCOMPARE(watcher.visibleBesides, 0);
        // The answer to question 7 was counted before the read of question 3 failed.
        QCOMPARE(int(shell.State().AskedCount), 1);
    }

    void anErrorDuringTheReportIsNotReportedAgain() {
        QObject target;
        bool secondFailed = false;
        // Both calls are queued before the loop starts and reach the target in this order.
        QMetaObject::invokeMethod(
            &target, [] { throw RunTimeError(ErrorCode::FileNotFound, "一つ目"); }, Qt::QueuedConnection);
        QMetaObject::invokeMethod(
            &target,
            [&secondFailed] {
                secondFailed = true;
                throw RunTimeError(ErrorCode::Overflow, "二つ目");
            },
            Qt::QueuedConnection);
        BoxWatcher watcher;
        QCOMPARE(QApplication::exec(), 1);
        // Without this flag the test would also pass if the second call had never been delivered.
        QVERIFY2(secondFailed, "the second error came while the first report was up");
        QCOMPARE(watcher.texts, QStringList{QStringLiteral("一つ目")});
    }

private:
    QString m_startDirectory;
};

}  // namespace tamvesio

// Written out because QTEST_MAIN would create a plain QApplication, while these tests need
// tamvesio::Application, which must exist before the tests run. The arguments go to Qt Test alone.
int main(int argc, char* argv[]) {
    tamvesio::Application application;
    tamvesio::ErrorReportTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "error_report_test.moc"
