// Control texts as a screen reader or a tooltip says them.
#include <QTest>

#include "editor/mnemonic.h"

namespace tamvesio {

class MnemonicTest : public QObject {
    Q_OBJECT

private slots:
    void theMnemonicAndTheDotsGo_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("said");
        // The form with parentheses goes as a whole, since its letter is no part of the word. In
        // the rows with the mark inside the text only the ampersand goes, and the letter after it
        // stays.
        QTest::addRow("Japanese mnemonic") << QStringLiteral("保存(&S)") << QStringLiteral("保存");
        QTest::addRow("Japanese, with dots") << QStringLiteral("開く(&O)...") << QStringLiteral("開く");
        QTest::addRow("Japanese, with a colon") << QStringLiteral("答えを試す(&T):") << QStringLiteral("答えを試す");
        QTest::addRow("inside the word") << QStringLiteral("Fi&nd:") << QStringLiteral("Find");
        QTest::addRow("in the middle") << QStringLiteral("Save &Over Them") << QStringLiteral("Save Over Them");
        QTest::addRow("a doubled && is an ampersand") << QStringLiteral("Q && A") << QStringLiteral("Q & A");
        // Full-width parentheses with no ampersand are part of the text, so parentheses alone must
        // not trigger the removal.
        QTest::addRow("parentheses that are no mnemonic stay")
            << QStringLiteral("答え（空）") << QStringLiteral("答え（空）");
    }
    void theMnemonicAndTheDotsGo() {
        QFETCH(QString, text);
        QFETCH(QString, said);
        QCOMPARE(WithoutMnemonic(text), said);
    }
};

}  // namespace tamvesio

// The function works on strings alone, so the test runs without a GUI application or a display.
QTEST_GUILESS_MAIN(tamvesio::MnemonicTest)
#include "mnemonic_test.moc"
