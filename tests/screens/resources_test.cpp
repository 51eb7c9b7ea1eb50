// Every picture compiled into the program loads at its designed size.
#include <QIcon>
#include <QPixmap>
#include <QTest>

#include "screens/resources.h"

namespace tamvesio {

class ResourcesTest : public QObject {
    Q_OBJECT

private slots:
    void eachPictureLoads_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addRow("window icon, large") << QString::fromLatin1(Icon32Path) << QSize(32, 32);
        QTest::addRow("window icon, small") << QString::fromLatin1(Icon16Path) << QSize(16, 16);
        QTest::addRow("flag of the United States") << QString::fromLatin1(FlagUsPath) << QSize(32, 32);
        QTest::addRow("flag of the United Kingdom") << QString::fromLatin1(FlagUkPath) << QSize(32, 32);
    }
    void eachPictureLoads() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QPixmap pixmap(path);
        QVERIFY2(!pixmap.isNull(), qPrintable(path));
        QCOMPARE(pixmap.size(), size);
    }

    void windowIconCarriesBothSizes() {
        const QList<QSize> sizes = WindowIcon().availableSizes();
        QVERIFY(sizes.contains(QSize(16, 16)));
        QVERIFY(sizes.contains(QSize(32, 32)));
    }
};

}  // namespace tamvesio

QTEST_MAIN(tamvesio::ResourcesTest)
#include "resources_test.moc"
