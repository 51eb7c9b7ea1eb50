// Which window-system plugins the program asks Qt for: X11 before Wayland unless the user chose.
#include <QTest>

#include "app/platform_choice.h"

namespace tamvesio {

// Tests the choice as a plain function over a table first, then through the environment variable
// that Qt itself reads.
class PlatformChoiceTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with the one of the same name less "_data" and runs that once per
    // row. The column names and types here must match the QFETCH lines there.
    void theUsersChoiceStandsAndX11ComesFirstWithoutOne_data() {
        QTest::addColumn<QByteArray>("userChoice");
        QTest::addColumn<bool>("x11DisplayNamed");
        QTest::addColumn<QByteArray>("expected");
        QTest::addRow("nothing chosen: X11, then Wayland") << QByteArray() << true << QByteArray("xcb;wayland");
        // The array is not empty, so a bare isEmpty() check would not pass this row.
        QTest::addRow("only blanks: as nothing") << QByteArray("  ") << true << QByteArray("xcb;wayland");
        QTest::addRow("no X display: Wayland, then X11") << QByteArray() << false << QByteArray("wayland;xcb");
        QTest::addRow("Wayland chosen") << QByteArray("wayland") << true << QByteArray("wayland");
        // A missing display matters only without a choice; X11 asked for by name is kept.
        QTest::addRow("X11 chosen") << QByteArray("xcb") << false << QByteArray("xcb");
        QTest::addRow("a list chosen") << QByteArray("wayland;xcb") << true << QByteArray("wayland;xcb");
        QTest::addRow("offscreen chosen") << QByteArray("offscreen") << true << QByteArray("offscreen");
    }

    void theUsersChoiceStandsAndX11ComesFirstWithoutOne() {
        QFETCH(QByteArray, userChoice);
        QFETCH(bool, x11DisplayNamed);
        QFETCH(QByteArray, expected);
        QCOMPARE(PlatformChoice(userChoice, x11DisplayNamed), expected);
    }

    void choosingSetsTheVariableOnlyWhereTheUserLeftItUnset() {
        const QByteArray before = qgetenv("QT_QPA_PLATFORM");
        const QByteArray display = qgetenv("DISPLAY");
        // Names a display so that the X11-first order is the one to expect, whatever machine runs
        // the test.
        qputenv("DISPLAY", ":0");
        qunsetenv("QT_QPA_PLATFORM");
        ChoosePlatform();
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb;wayland"));
        qputenv("QT_QPA_PLATFORM", "wayland");
        ChoosePlatform();
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("wayland"));
        qputenv("QT_QPA_PLATFORM", before);
        qputenv("DISPLAY", display);
    }
};

}  // namespace tamvesio

QTEST_MAIN(tamvesio::PlatformChoiceTest)
#include "platform_choice_test.moc"
