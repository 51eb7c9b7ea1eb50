// Twips become pixels through the device's own logical DPI, each axis through its own.
#include <QPaintDevice>
#include <QTest>

#include "screens/twips.h"

namespace tamvesio {
namespace {

// A paint device that only answers what its DPI is.
class DeviceAtDpi final : public QPaintDevice {
public:
    DeviceAtDpi(int dpiX, int dpiY) : m_dpiX(dpiX), m_dpiY(dpiY) {}
    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    // QPaintDevice answers its DPI getters through this method, so the two numbers given to the
    // constructor are all the conversion sees. The pixel ratio is reported as 1, plainly and in
    // Qt's scaled form, so no screen scaling mixes in.
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmDpiX:
            case PdmPhysicalDpiX:
                return m_dpiX;
            case PdmDpiY:
            case PdmPhysicalDpiY:
                return m_dpiY;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            default:
                return 0;
        }
    }

private:
    int m_dpiX;
    int m_dpiY;
};

}  // namespace

class TwipsTest : public QObject {
    Q_OBJECT

private slots:
    // A pixel is 1440 / dpi twips. At 120 dpi the title's 9855 twips are 821.25 pixels and become
    // 821, while the quiz's 4230 are 352.5 and become 353. The 96 dpi row holds the client sizes
    // the windows' own tests expect.
    void clientAreasComeOutWhole_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QSize>("title");
        QTest::addColumn<QSize>("quiz");
        QTest::addColumn<QSize>("results");
        QTest::addRow("96 dpi: 15 twips a pixel") << 96 << QSize(657, 333) << QSize(433, 282) << QSize(431, 280);
        QTest::addRow("120 dpi: 12 twips a pixel") << 120 << QSize(821, 416) << QSize(541, 353) << QSize(539, 350);
        QTest::addRow("144 dpi: 10 twips a pixel, halves rounded up")
            << 144 << QSize(986, 500) << QSize(650, 423) << QSize(647, 420);
        QTest::addRow("72 dpi: 20 twips a pixel") << 72 << QSize(493, 250) << QSize(325, 212) << QSize(323, 210);
    }
    void clientAreasComeOutWhole() {
        QFETCH(int, dpi);
        QFETCH(QSize, title);
        QFETCH(QSize, quiz);
        QFETCH(QSize, results);
        const DeviceAtDpi device(dpi, dpi);
        QCOMPARE(TwipsToPixels(device, 9855, 4995), title);
        QCOMPARE(TwipsToPixels(device, 6495, 4230), quiz);
        QCOMPARE(TwipsToPixels(device, 6465, 4200), results);
    }

    void eachAxisGoesThroughItsOwnDpi() {
        const DeviceAtDpi device(96, 144);
        // 1440 twips are one inch, so the result is the DPI of the axis itself.
        QCOMPARE(TwipsToPixelsX(device, 1440), 96);
        QCOMPARE(TwipsToPixelsY(device, 1440), 144);
        // Left and width are divided by 15, top and height by 10: 3240 gives 216, 2280 gives 228,
        // 3495 gives 233, and 975 gives 97.5, rounded up to 98.
        QCOMPARE(TwipsToPixels(device, 3240, 2280, 3495, 975), QRect(216, 228, 233, 98));
    }

    // At 15 twips a pixel, 1012 is 67.47 and 1013 is 67.53, the two whole values on either side of
    // a half.
    void slidePositionsRoundToTheNearestPixel_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::addRow("start beyond the right edge") << 10000 << 667;
        QTest::addRow("first letter at rest") << 1000 << 67;
        QTest::addRow("just below a half") << 1012 << 67;
        QTest::addRow("just above a half") << 1013 << 68;
        QTest::addRow("zero") << 0 << 0;
    }
    void slidePositionsRoundToTheNearestPixel() {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(TwipsToPixelsX(DeviceAtDpi(96, 96), twips), pixels);
    }
};

}  // namespace tamvesio

// No application object is needed, since the device is made up and no screen is asked.
QTEST_APPLESS_MAIN(tamvesio::TwipsTest)
#include "twips_test.moc"
