// Labels lay their text out like the windows' designed labels and paint bold by thickening the outlines.
#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QTest>
#include <algorithm>

#include "screens/design_font.h"
#include "screens/font_substitutions.h"
#include "screens/label.h"

namespace tamvesio {

namespace {

// How much ink the picture carries: the darkness against the background (its top-left pixel) summed over
// every pixel, in pixel units.
double Ink(const QImage& image) {
    const int background = qGray(image.pixel(0, 0));
    double ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ink += std::max(0, background - qGray(image.pixel(x, y))) / double(background);
        }
    }
    return ink;
}

// The columns and rows that hold ink darker than mid grey.
QRect InkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

QImage Painted(Label& label) { return label.grab().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace

class LabelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallFontSubstitutions(); }

    void boldCarriesMoreInkAtTheSameWidth_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");
        QTest::addRow("72 pt Mincho, a title letter")
            << QString::fromUtf8(MinchoFace) << 72.0 << QStringLiteral("T") << QSize(97, 97);
        QTest::addRow("48 pt Mincho, the rest of the title")
            << QString::fromUtf8(MinchoFace) << 48.0 << QStringLiteral("vesio") << QSize(233, 65);
        QTest::addRow("18 pt Mincho, the result sentence")
            << QString::fromUtf8(MinchoFace) << 18.0 << QStringLiteral("あなたは 20問中 15問正解しました")
            << QSize(401, 25);
        QTest::addRow("12 pt Gothic, the credit line")
            << QString::fromUtf8(GothicFace) << 12.0 << QStringLiteral("presented by Halvorentine") << QSize(209, 33);
    }
    void boldCarriesMoreInkAtTheSameWidth() {
        QFETCH(QString, face);
        QFETCH(qreal, points);
        QFETCH(QString, text);
        QFETCH(QSize, size);
        Label regular;
        regular.resize(size);
        regular.setText(text);
        regular.setFont(DesignFont(face.toUtf8().constData(), points, Weight::Regular));
        Label bold;
        bold.resize(size);
        bold.setText(text);
        bold.setFont(DesignFont(face.toUtf8().constData(), points, Weight::Bold));

        const QImage regularImage = Painted(regular);
        const QImage boldImage = Painted(bold);
        const double regularInk = Ink(regularImage);
        const double boldInk = Ink(boldImage);
        qInfo("ink: regular %.0f, bold %.0f (x%.2f)", regularInk, boldInk, boldInk / regularInk);
        QVERIFY2(boldInk > regularInk * 1.25, qPrintable(QStringLiteral("%1 against %2").arg(boldInk).arg(regularInk)));

        // The advances stay those of the face: the bold text only grows by its thicker strokes.
        const QRect regularBounds = InkBounds(regularImage);
        const QRect boldBounds = InkBounds(boldImage);
        const int growth = qCeil(Label::EmboldenWidth(QFontInfo(bold.font()).pixelSize())) + 2;
        QVERIFY2(qAbs(boldBounds.left() - regularBounds.left()) <= growth, "left edge");
        QVERIFY2(qAbs(boldBounds.right() - regularBounds.right()) <= growth, "right edge");
    }

    void textIsAlignedWithinTheLabel_data() {
        QTest::addColumn<Qt::Alignment>("alignment");
        QTest::addColumn<double>("where");  // the ink's centre, as a share of the width
        QTest::addRow("left") << Qt::Alignment(Qt::AlignLeft) << 0.0;
        QTest::addRow("centred") << Qt::Alignment(Qt::AlignHCenter) << 0.5;
        QTest::addRow("right") << Qt::Alignment(Qt::AlignRight) << 1.0;
    }
    void textIsAlignedWithinTheLabel() {
        QFETCH(Qt::Alignment, alignment);
        QFETCH(double, where);
        Label label;
        label.resize(400, 40);
        label.setFont(DesignFont(GothicFace, 18, Weight::Bold));
        label.setText(QStringLiteral("Nice to"));
        label.setAlignment(alignment);
        const QRect ink = InkBounds(Painted(label));
        QVERIFY(!ink.isEmpty());
        const double slack = ink.width() / 2.0 + 4;
        const double centre = (ink.left() + ink.right() + 1) / 2.0;
        QVERIFY2(qAbs(centre - where * label.width()) <= slack,
                 qPrintable(QStringLiteral("ink from %1 to %2").arg(ink.left()).arg(ink.right())));
        QVERIFY2(ink.top() < 12, "the text starts at the top");
    }

    void longTextWrapsAtAWordAndStaysInsideTheLabel() {
        // The credit line: the blanks before the date fall at the wrap and the date starts the second line.
        Label label;
        label.resize(209, 33);
        label.setFont(DesignFont(GothicFace, 12, Weight::Bold));
        label.setText(QStringLiteral("presented by Halvorentine                   2000/4/25"));
        const QImage image = Painted(label);
        const QRect firstLine = InkBounds(image.copy(0, 0, 209, 17));
        const QRect secondLine = InkBounds(image.copy(0, 17, 209, 16));
        QVERIFY(!firstLine.isEmpty());
        QVERIFY2(!secondLine.isEmpty(), "the date wraps to the second line");
        QVERIFY2(secondLine.left() <= 2, "the second line starts at the left, without the blanks");
        QVERIFY2(secondLine.right() < 100, "only the date stands on the second line");
    }

    void readsAsStaticTextNamedByItsText() {
        Label label;
        label.setText(QStringLiteral("挑戦問題数"));
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&label);
        QVERIFY(read);
        QCOMPARE(read->role(), QAccessible::StaticText);
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("挑戦問題数"));
        label.setText(QStringLiteral("正解は　Take care."));
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("正解は　Take care."));
    }

    void showsNoBackgroundOfItsOwnAndDrawsInItsColour() {
        QWidget window;
        window.resize(200, 120);
        window.setAutoFillBackground(true);
        QPalette green = window.palette();
        green.setColor(QPalette::Window, QColor(0, 160, 0));
        window.setPalette(green);
        auto* label = new Label(&window);
        label->setGeometry(10, 10, 180, 100);
        label->setFont(DesignFont(MinchoFace, 48, Weight::Regular));
        label->setTextColor(QColor(255, 0, 0));
        label->setText(QStringLiteral("正解"));
        const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.pixelColor(12, 105), QColor(0, 160, 0));  // inside the label, below the letters
        QCOMPARE(image.pixelColor(185, 12), QColor(0, 160, 0));
        int pureRed = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                pureRed += image.pixelColor(x, y) == QColor(255, 0, 0) ? 1 : 0;
            }
        }
        QVERIFY2(pureRed > 200, "the strokes are pure red");
    }
};

}  // namespace tamvesio

QTEST_MAIN(tamvesio::LabelTest)
#include "label_test.moc"
