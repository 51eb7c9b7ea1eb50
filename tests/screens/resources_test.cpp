// Every picture compiled into the program loads at its designed size, without any image format plugin.
#include <QFile>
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
        QTest::addRow("flag of the United States, doubled") << QString::fromLatin1(FlagUsDoublePath) << QSize(64, 64);
        QTest::addRow("flag of the United Kingdom, doubled") << QString::fromLatin1(FlagUkDoublePath) << QSize(64, 64);
        for (const char* path : LargeIconPaths) {
            // The expected side comes from the path itself: the part between the second and third
            // slash, up to its first x. A path shaped like :/icons/48x48/name.png gives 48x48 and
            // then 48. Text that is no number gives 0, a size no loaded picture has, so the row
            // fails.
            const int side =
                QString::fromLatin1(path).section(QLatin1Char('/'), 2, 2).section(QLatin1Char('x'), 0, 0).toInt();
            QTest::addRow("window icon, %d px", side) << QString::fromLatin1(path) << QSize(side, side);
        }
    }
    void eachPictureLoads() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QPixmap pixmap = BuiltInPicture(path);
        // A picture that did not load is null; checking this first names the path instead of
        // reporting a mere size mismatch.
        QVERIFY2(!pixmap.isNull(), qPrintable(path));
        QCOMPARE(pixmap.size(), size);
    }

    // Qt's own readers serve the pictures; a plugin (GIF, ICO, JPEG) loaded for them only delays the start.
    void noImageFormatPluginIsLoaded() {
#ifdef Q_OS_LINUX
        // Loaded here again so that the test also means something when it is run alone.
        for (const char* path : {Icon32Path, Icon16Path, FlagUsPath, FlagUkPath, FlagUsDoublePath, FlagUkDoublePath}) {
            QVERIFY2(!BuiltInPicture(QString::fromLatin1(path)).isNull(), path);
        }
        QVERIFY(!WindowIcon().isNull());
        // Linux lists here the files mapped into the process, shared libraries with their path. It
        // has to be read after the pictures and the icon are loaded, and it also shows a plugin
        // that an earlier test brought in.
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY2(!mapped.contains("/imageformats/"), "an image format plugin was loaded for a built-in picture");
#else
        QSKIP("tells the loaded plugins from /proc/self/maps");
#endif
    }

    void windowIconCarriesEverySize() {
        const QList<QSize> sizes = WindowIcon().availableSizes();
        // Further sizes may be there too; only these four are required.
        for (int side : {16, 32, 48, 64}) {
            QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
        }
    }
};

}  // namespace tamvesio

QTEST_MAIN(tamvesio::ResourcesTest)
#include "resources_test.moc"
