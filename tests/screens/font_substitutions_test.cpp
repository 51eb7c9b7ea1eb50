// The faces the windows ask for by their Windows names come from the IPA P faces, Japanese letters included.
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

#include "screens/font_substitutions.h"

namespace tamvesio {

class FontsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallFontSubstitutions(); }

    void windowsFaceNamesFindTheIpaFaces_data() {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("found");
        QTest::addRow("Gothic, Japanese spelling") << QStringLiteral("ＭＳ Ｐゴシック") << "IPAPGothic";
        QTest::addRow("Gothic, Latin spelling") << QStringLiteral("MS PGothic") << "IPAPGothic";
        QTest::addRow("Mincho, Japanese spelling") << QStringLiteral("ＭＳ Ｐ明朝") << "IPAPMincho";
        QTest::addRow("Mincho, Latin spelling") << QStringLiteral("MS PMincho") << "IPAPMincho";
    }
    void windowsFaceNamesFindTheIpaFaces() {
        QFETCH(QString, asked);
        QFETCH(QString, found);
        QFont font(asked);
        font.setPointSizeF(18);
        QCOMPARE(QFontInfo(font).family(), found);

        // Kana and kanji come from the same face, not from a fallback.
        QTextLayout layout(QStringLiteral("正解は　あなたは Take care."), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QVERIFY(!runs.isEmpty());
        for (const QGlyphRun& run : runs) {
            QCOMPARE(run.rawFont().familyName().toLower(), found.toLower());
        }
    }
};

}  // namespace tamvesio

QTEST_MAIN(tamvesio::FontsTest)
#include "font_substitutions_test.moc"
