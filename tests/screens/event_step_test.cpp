// The pause's event step delivers events, wakes up for the next one, and notices a window that went away.
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "screens/event_step.h"

namespace tamvesio {

class EventStepTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void deliversPendingEventsAndReturnsWithoutWaitingOutTheMaximum() {
        QWidget window;
        window.show();
        bool delivered = false;
        QTimer::singleShot(0, &window, [&delivered] { delivered = true; });
        EventStep step(window);
        QElapsedTimer elapsed;
        elapsed.start();
        // Generous bound: without the early return this step would sleep for the whole minute.
        QCOMPARE(step(60.0f), EventStepResult::WindowOpen);
        QVERIFY(delivered);
        QVERIFY(elapsed.elapsed() < 30'000);
    }

    void reportsAWindowClosedDuringTheStep_data() {
        QTest::addColumn<bool>("destroyed");
        QTest::addRow("closed and still there") << false;
        QTest::addRow("closed and destroyed") << true;
    }
    void reportsAWindowClosedDuringTheStep() {
        QFETCH(bool, destroyed);
        QPointer<QWidget> window = new QWidget;
        window->setAttribute(Qt::WA_DeleteOnClose, destroyed);
        window->show();
        QTimer::singleShot(0, window, [window] { window->close(); });
        EventStep step(*window);
        EventStepResult result = EventStepResult::WindowOpen;
        for (int i = 0; i < 100 && result == EventStepResult::WindowOpen; ++i) {
            result = step(0.05f);
        }
        QCOMPARE(result, EventStepResult::WindowGone);
        // Once gone, it stays gone and delivers nothing more.
        bool deliveredLater = false;
        QTimer::singleShot(0, [&deliveredLater] { deliveredLater = true; });
        QCOMPARE(step(0.05f), EventStepResult::WindowGone);
        QVERIFY(!deliveredLater);
        QTest::qWait(0);
        QCOMPARE(window.isNull(), destroyed);
        delete window.data();
    }
};

}  // namespace tamvesio

QTEST_MAIN(tamvesio::EventStepTest)
#include "event_step_test.moc"
