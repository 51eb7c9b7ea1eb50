// An exception that escapes from a slot does not end the editor: one message box says what went wrong, and the
// window stays with its unsaved set, which can still be saved.
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "editor/editor_application.h"
#include "editor/editor_window.h"
#include "editor/question_table_model.h"
#include "editor_fixture.h"
#include "screens/font_substitutions.h"
#include "support/box_watcher.h"

namespace tamvesio {

using testing::BoxWatcher;
using testing::FixtureFolder;
using Model = QuestionTableModel;

namespace {

// Throws `message` from a slot of a timer of `window`, delivered through the event loop.
void ThrowFromASlotOf(QWidget* window, const char* message) {
    // The throw happens when the event loop runs the timer, outside the caller's stack, so a test
    // cannot catch it. `window` is the context object: if it is destroyed first, the call is
    // dropped. Only the pointer `message` is captured, so pass a string literal.
    QTimer::singleShot(0, window, [message] { throw std::runtime_error(message); });
}

}  // namespace

// These tests need an EditorApplication as the application object, which main below creates.
class EditorApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        InstallFontSubstitutions();
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void anErrorInASlotKeepsTheWindowAndItsUnsavedSet() {
        FixtureFolder folder;
        const auto before = folder.snapshot();
        EditorWindow window(folder.path());
        window.show();
        // Row 1 is question 2. The save at the end must therefore change file 2 and leave file 3
        // alone.
        const QModelIndex answer = window.Model().index(1, Model::AnswerColumn);
        QVERIFY(window.Model().setData(answer, QStringLiteral("take")));

        BoxWatcher watcher;
        ThrowFromASlotOf(&window, "壊れた計算");
        // The error is thrown in here, as the macro runs the event loop until the box has been
        // seen or time runs out.
        QTRY_COMPARE(watcher.texts.size(), 1);
        QCOMPARE(watcher.icons.constFirst(), QMessageBox::Critical);
        const QString said = watcher.informativeTexts.constFirst();
        QVERIFY2(said.contains(QStringLiteral("壊れた計算")) && said.contains(QStringLiteral("保存できます")),
                 qPrintable(said));
        QCOMPARE(watcher.visibleBesides, 1);

        QVERIFY(window.isVisible());
        QVERIFY(window.isWindowModified());
        QCOMPARE(window.Model().data(answer).toString(), QStringLiteral("take"));
        // The set must still be usable after the error, not merely visible: the edit made before
        // it goes to disk.
        QVERIFY(window.Save());
        const auto after = folder.snapshot();
        QVERIFY(after.at(2) != before.at(2));
        QCOMPARE(after.at(3), before.at(3));
    }

    void anErrorWhileTheBoxIsUpGetsNoSecondBoxButALaterOneDoes() {
        EditorWindow window;
        window.show();
        bool secondThrown = false;
        ThrowFromASlotOf(&window, "一つ目");
        QTimer::singleShot(0, &window, [&secondThrown] {
            secondThrown = true;
            throw std::runtime_error("二つ目");
        });
        BoxWatcher watcher;
        // Waits for the second throw first. Otherwise a count of 1 could just mean that the second
        // error had not happened yet.
        QTRY_VERIFY(secondThrown);
        QTRY_COMPARE(watcher.texts.size(), 1);
        QVERIFY(watcher.informativeTexts.constFirst().contains(QStringLiteral("一つ目")));

        ThrowFromASlotOf(&window, "三つ目");
        // The count goes from 1 to 2, so the silence held only while the first box was up.
        QTRY_COMPARE(watcher.texts.size(), 2);
        QVERIFY(watcher.informativeTexts.constLast().contains(QStringLiteral("三つ目")));
        QVERIFY(window.isVisible());
    }
};

}  // namespace tamvesio

// QTEST_MAIN would create a plain QApplication, so main is written out. The application is
// declared first: it must exist before any widget and outlive the test object.
int main(int argc, char* argv[]) {
    tamvesio::EditorApplication application;
    tamvesio::EditorApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "editor_application_test.moc"
