// Pictures show their doubled drawing where a pixel has more than one device pixel. Runs at a scale of 2; at 1
// the windows' own tests see the flags drawn for it.
#include <QImage>
#include <QPainter>
#include <QTest>

#include "screens/picture.h"

namespace tamvesio {

namespace {

// A picture of `side` square pixels, a checkerboard of single pixels in the two colours.
QPixmap Checkerboard(int side, const QColor& one, const QColor& other) {
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            image.setPixelColor(x, y, (x + y) % 2 == 0 ? one : other);
        }
    }
    return QPixmap::fromImage(image);
}

QImage Painted(Picture& picture) { return picture.grab().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace

class PictureTest : public QObject {
    Q_OBJECT

private slots:
    void eachDensityGetsTheDrawingMadeForIt() {
        Picture picture;
        picture.resize(8, 8);
        picture.setPixmap(Checkerboard(8, Qt::red, Qt::white));
        picture.setDoubledPixmap(Checkerboard(16, Qt::blue, Qt::yellow));

        QCOMPARE(picture.devicePixelRatioF(), 2.0);
        // Device pixel by device pixel, not the single drawing enlarged into blocks of two.
        const QImage doubled = Painted(picture);
        QCOMPARE(doubled.size(), QSize(16, 16));
        QCOMPARE(doubled.pixelColor(0, 0), QColor(Qt::blue));
        QCOMPARE(doubled.pixelColor(1, 0), QColor(Qt::yellow));
        QCOMPARE(doubled.pixelColor(15, 15), QColor(Qt::blue));
    }

    void withoutADoubledDrawingTheOwnOneIsEnlarged() {
        Picture picture;
        picture.resize(8, 8);
        picture.setPixmap(Checkerboard(8, Qt::red, Qt::white));
        const QImage doubled = Painted(picture);
        QCOMPARE(doubled.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(doubled.pixelColor(1, 1), QColor(Qt::red));
        QCOMPARE(doubled.pixelColor(2, 0), QColor(Qt::white));
    }
};

}  // namespace tamvesio

QTEST_MAIN(tamvesio::PictureTest)
#include "picture_test.moc"
