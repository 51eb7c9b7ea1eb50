// What the three windows share: caption, icon, frame, client size, placement and their life ending at close.
#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <memory>

#include "core/scoring.h"
#include "screens/font_substitutions.h"
#include "screens/form1.h"
#include "screens/form2.h"
#include "screens/form3.h"
#include "support/fake_clock.h"
#include "support/recording_flow.h"
#include "support/scripted_random.h"

namespace tamvesio {

namespace {

// The test tables carry this value rather than a window, so each row builds a fresh window of its
// own.
enum class Window { Title, Quiz, Results };

// Everything a window needs, and the window.
struct AnyWindow {
    // The quiz is begun before the switch, so whichever window is built finds the state already
    // set up.
    explicit AnyWindow(Window which) {
        BeginQuiz(state, "20");
        switch (which) {
            case Window::Title:
                form = new Form1(state, flow);
                break;
            case Window::Quiz:
                form = new Form2(state, flow, clock, random);
                break;
            case Window::Results:
                form = new Form3(state, flow);
                break;
        }
    }
    // A window that was closed has deleted itself and cleared the pointer, and deleting null does
    // nothing. One still open goes here, before the members below are destroyed, so it never
    // outlives the state and flow it was given.
    ~AnyWindow() { delete form.data(); }

    QuizState state;
    testing::RecordingFlow flow;
    testing::FakeClock clock{100.0f};
    // The script starts over when it runs out, so with a single entry each draw is 0.5.
    testing::ScriptedRandom random{{0.5f}};
    QPointer<Screen> form;
};

}  // namespace

class ScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        InstallFontSubstitutions();
        // Otherwise closing the one visible window would ask the application to quit while further
        // rows are still to run.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void windowsCarryTheirFrames_data() {
        QTest::addColumn<Window>("which");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("sizable");
        QTest::addRow("title: fixed single") << Window::Title << "Form1" << QSize(657, 333) << false;
        QTest::addRow("quiz: fixed single") << Window::Quiz << "Form2" << QSize(433, 282) << false;
        QTest::addRow("results: sizable") << Window::Results << "Form3" << QSize(431, 280) << true;
    }
    void windowsCarryTheirFrames() {
        QFETCH(Window, which);
        QFETCH(QString, name);
        QFETCH(QSize, client);
        QFETCH(bool, sizable);
        // The window is never opened in this test, so everything checked below must hold as soon
        // as it is constructed.
        AnyWindow window(which);
        Screen* form = window.form;
        QCOMPARE(form->objectName(), name);
        QCOMPARE(form->windowTitle(), QStringLiteral("Tamvesio"));
        QVERIFY(form->windowIcon().availableSizes().contains(QSize(16, 16)));
        QVERIFY(form->windowIcon().availableSizes().contains(QSize(32, 32)));
        QVERIFY(form->testAttribute(Qt::WA_DeleteOnClose));

        QCOMPARE(form->logicalDpiX(), 96);  // the offscreen screen; the client sizes below are those at 96 dpi
        QCOMPARE(form->size(), client);
        // Equal minimum and maximum sizes leave the user nothing to drag; both must match for the
        // window to count as fixed.
        const bool fixed = form->minimumSize() == client && form->maximumSize() == client;
        QCOMPARE(fixed, !sizable);

        const Qt::WindowFlags flags = form->windowFlags();
        // With this hint Qt adds no default title bar buttons, so the flags checked below decide
        // which ones are asked for. Only the sizable results window is to have a minimize button.
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), sizable);
        QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    }

    void windowsOpenCentredAndCloseForGood_data() {
        QTest::addColumn<Window>("which");
        QTest::addRow("title") << Window::Title;
        QTest::addRow("quiz") << Window::Quiz;
        QTest::addRow("results") << Window::Results;
    }
    void windowsOpenCentredAndCloseForGood() {
        QFETCH(Window, which);
        AnyWindow window(which);
        window.form->Open();
        // Position and frame are settled only once the window system has shown the window, so the
        // geometry is read after this wait.
        QVERIFY(QTest::qWaitForWindowExposed(window.form));
        // Centred as far as the frame allows: the window system may add its frame around the client area.
        const QPoint offCentre = window.form->geometry().center() - window.form->screen()->availableGeometry().center();
        const QSize frame = window.form->frameGeometry().size() - window.form->size();
        // A frame 2 pixels wider and 30 higher than the client area allows 3 and 31 pixels off
        // centre. Without a frame, one pixel remains for the rounding of the two centres.
        QVERIFY2(qAbs(offCentre.x()) <= frame.width() + 1 && qAbs(offCentre.y()) <= frame.height() + 1,
                 qPrintable(QStringLiteral("%1,%2 off centre").arg(offCentre.x()).arg(offCentre.y())));
        window.form->close();
        // The deletion on close is deferred to the event loop, so this keeps delivering events
        // until the pointer clears.
        QTRY_VERIFY(window.form.isNull());
    }
};

}  // namespace tamvesio

QTEST_MAIN(tamvesio::ScreenTest)
#include "screen_test.moc"
