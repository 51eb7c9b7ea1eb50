// Labels lay their text out like the windows' designed labels and paint bold by thickening the outlines.
#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QTest>
#include <algorithm>
#include <memory>

#include "screens/design_font.h"
#include "screens/font_substitutions.h"
#include "screens/label.h"

namespace tamvesio {

namespace {

// How much ink the picture carries: the darkness against the background (its top-left pixel) summed over
// every pixel, in pixel units.
double Ink(const QImage& image) {
    // The corner pixel has to be free of ink, as each other pixel is measured against it.
    const int background = qGray(image.pixel(0, 0));
    double ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // On a white background a black pixel adds 1 and a grey of 127 adds (255 - 127) / 255,
            // about 0.5. Pixels lighter than the background add 0 instead of reducing the sum.
            ink += std::max(0, background - qGray(image.pixel(x, y))) / double(background);
        }
    }
    return ink;
}

// The columns and rows that hold ink darker than mid grey.
QRect InkBounds(const QImage& image) {
    // Starts as a null rectangle, which a union ignores, so the first dark pixel sets the bounds.
    // A picture without ink returns it unchanged, and callers test that with isEmpty().
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A fixed threshold, unlike the relative one in Ink, so this works only for dark text
            // on a light background.
            if (qGray(image.pixel(x, y)) < 128) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

// grab() renders the label without showing it. The common format without alpha lets two pictures
// be compared pixel by pixel.
QImage Painted(Label& label) { return label.grab().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace

class LabelTest : public QObject {
    Q_OBJECT

private slots:
    // The substitutions have to be in place before a label resolves its first font, or the
    // measurements would be taken from another face.
    void initTestCase() { InstallFontSubstitutions(); }

    // The sizes are in pixels and leave each text room in both weights, from a single large letter
    // to small print, where the thickening is hardest to see.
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
    // Two labels differ in nothing but the weight, so a difference between the pictures comes from
    // the bold painting alone.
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
        // With 400 units of regular ink, for example, the bold text must carry more than 500.
        QVERIFY2(boldInk > regularInk * 1.25, qPrintable(QStringLiteral("%1 against %2").arg(boldInk).arg(regularInk)));

        // The advances stay those of the face: the bold text only grows by its thicker strokes.
        const QRect regularBounds = InkBounds(regularImage);
        const QRect boldBounds = InkBounds(boldImage);
        // The allowed shift is the added stroke width rounded up, plus 2 pixels for smoothing and
        // rounding. QFontInfo gives the size in pixels even for a font set in points. Wider bold
        // advances would add up over the letters and push the right edge beyond this.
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
        // Text flush with an edge has its centre half its own width away from that edge, and 4
        // pixels allow for side bearings. Ink from 0 to 79 has its centre at 40, and 40 <= 44
        // passes for left; the same ink in the middle of the label would be 200 away and fail.
        const double slack = ink.width() / 2.0 + 4;
        // right() is the last inked column, so 1 is added to get the outer edge.
        const double centre = (ink.left() + ink.right() + 1) / 2.0;
        QVERIFY2(qAbs(centre - where * label.width()) <= slack,
                 qPrintable(QStringLiteral("ink from %1 to %2").arg(ink.left()).arg(ink.right())));
        // The alignments under test carry no vertical flag, and the text must still stand at the
        // top of the 40 pixels.
        QVERIFY2(ink.top() < 12, "the text starts at the top");
    }

    void longTextWrapsAtAWordAndStaysInsideTheLabel() {
        // The credit line: the blanks before the date fall at the wrap and the date starts the second line.
        Label label;
        label.resize(209, 33);
        label.setFont(DesignFont(GothicFace, 12, Weight::Bold));
        label.setText(QStringLiteral("presented by Halvorentine                   2000/4/25"));
        const QImage image = Painted(label);
        // The two strips split the 33 rows into 0 to 16 and 17 to 32, one for each line of text.
        // Both start at column 0, so their x positions are still those of the label.
        const QRect firstLine = InkBounds(image.copy(0, 0, 209, 17));
        const QRect secondLine = InkBounds(image.copy(0, 17, 209, 16));
        QVERIFY(!firstLine.isEmpty());
        QVERIFY2(!secondLine.isEmpty(), "the date wraps to the second line");
        // Blanks carried over the wrap would push the date to the right.
        QVERIFY2(secondLine.left() <= 2, "the second line starts at the left, without the blanks");
        // A word taken down from the first line would make this one reach further across the 209
        // pixels.
        QVERIFY2(secondLine.right() < 100, "only the date stands on the second line");
    }

    void readsAsStaticTextNamedByItsText() {
        Label label;
        label.setText(QStringLiteral("挑戦問題数"));
        // Qt keeps ownership of the interface, so it is not deleted here. The same pointer is
        // asked again after the text changes, which shows that the name follows the label and is
        // not fixed at the first query.
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&label);
        QVERIFY(read);
        QCOMPARE(read->role(), QAccessible::StaticText);
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("挑戦問題数"));
        label.setText(QStringLiteral("正解は　Take care."));
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("正解は　Take care."));
    }

    // A text of a megabyte paints exactly as its first eighty characters do: whatever the label
    // lays out and paints of it, all that shows is there, and nothing else.
    void aLongTextShowsAsItsStartDoes_data() {
        // The rows cover each alignment, both weights, text that can break at blanks, Japanese
        // text without ASCII blanks, and a single word that offers no place to break.
        QTest::addColumn<QString>("face");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<Qt::Alignment>("alignment");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("repeated");
        const QString gothic = QString::fromUtf8(GothicFace);
        const QString mincho = QString::fromUtf8(MinchoFace);
        QTest::addRow("prompt: Gothic 20.25 pt bold, centred")
            << gothic << 20.25 << true << Qt::Alignment(Qt::AlignHCenter) << QSize(401, 41)
            << QStringLiteral("Could you tell me the way to the station? ");
        QTest::addRow("text left of the box: Gothic 18 pt bold, right-aligned")
            << gothic << 18.0 << true << Qt::Alignment(Qt::AlignRight) << QSize(137, 25)
            << QStringLiteral("I'm looking forward to ");
        QTest::addRow("expected answer: Mincho 18 pt bold, centred, no blanks")
            << mincho << 18.0 << true << Qt::Alignment(Qt::AlignHCenter) << QSize(409, 33)
            << QStringLiteral("正解は　気をつけて行ってらっしゃい。");
        QTest::addRow("regular, left") << gothic << 12.0 << false << Qt::Alignment(Qt::AlignLeft) << QSize(209, 33)
                                       << QStringLiteral("presented by Halvorentine ");
        QTest::addRow("one word without end, left")
            << gothic << 20.25 << true << Qt::Alignment(Qt::AlignLeft) << QSize(401, 41) << QStringLiteral("x");
    }
    void aLongTextShowsAsItsStartDoes() {
        QFETCH(QString, face);
        QFETCH(qreal, points);
        QFETCH(bool, bold);
        QFETCH(Qt::Alignment, alignment);
        QFETCH(QSize, size);
        QFETCH(QString, repeated);
        // The division rounds down to whole repeats: a phrase of 23 characters is repeated 45590
        // times, giving 1048570, just under 1 << 20.
        const QString megabyte = repeated.repeated((1 << 20) / repeated.size());
        // Both labels are built by the same steps, so the length of the text is their only
        // difference. Widgets cannot be copied, hence the pointer.
        auto labelWith = [&](const QString& text) {
            auto label = std::make_unique<Label>();
            label->resize(size);
            label->setFont(DesignFont(face.toUtf8().constData(), points, bold ? Weight::Bold : Weight::Regular));
            label->setAlignment(alignment);
            label->setText(text);
            return label;
        };
        const auto whole = labelWith(megabyte);
        const auto start = labelWith(megabyte.left(80));
        // The shown part must be no shorter than the 80 characters it is compared with.
        QVERIFY2(start->text().size() <= whole->ShownText().size(),
                 qPrintable(QStringLiteral("only %1 characters shown").arg(whole->ShownText().size())));
        // The upper bound keeps the work tied to the size of the label and not to the length of
        // the text.
        QVERIFY2(whole->ShownText().size() < 2000, "the label lays out far more than it can show");
        const QImage image = Painted(*whole);
        // Two blank pictures would also be equal, so the comparison below means something only if
        // there is ink.
        QVERIFY(!InkBounds(image).isEmpty());
        QCOMPARE(image, Painted(*start));
    }

    // Letters cut by the right edge are painted up to it, as in a wider label.
    void aWordRunningPastTheEdgeIsPaintedUpToIt() {
        const QFont font = DesignFont(GothicFace, 20.25, Weight::Bold);
        Label narrow;
        narrow.resize(101, 41);
        narrow.setFont(font);
        // 300 letters without a blank run past the edge of the wide label too, but its cut lies at
        // column 301, well outside the 101 columns compared.
        narrow.setText(QStringLiteral("Wmx").repeated(100));
        Label wide;
        wide.resize(301, 41);
        wide.setFont(font);
        wide.setText(narrow.text());
        // The two can match from column 0 because the text starts at the left in both labels.
        QCOMPARE(Painted(narrow), Painted(wide).copy(0, 0, 101, 41));
    }

    void showsNoBackgroundOfItsOwnAndDrawsInItsColour() {
        QWidget window;
        window.resize(200, 120);
        window.setAutoFillBackground(true);
        QPalette green = window.palette();
        // A background that neither the text nor a default palette would produce, so a label
        // filling its own rectangle would show up.
        green.setColor(QPalette::Window, QColor(0, 160, 0));
        window.setPalette(green);
        // The window owns the label and deletes it when it goes out of scope.
        auto* label = new Label(&window);
        label->setGeometry(10, 10, 180, 100);
        label->setFont(DesignFont(MinchoFace, 48, Weight::Regular));
        label->setTextColor(QColor(255, 0, 0));
        label->setText(QStringLiteral("正解"));
        const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The picture is of the window, where the label covers columns 10 to 189 and rows 10 to
        // 109. This point and the next lie inside it but clear of the text.
        QCOMPARE(image.pixelColor(12, 105), QColor(0, 160, 0));  // inside the label, below the letters
        QCOMPARE(image.pixelColor(185, 12), QColor(0, 160, 0));
        int pureRed = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Smoothed edge pixels mix red with green and do not count, so the total stands
                // for the solid inside of the strokes.
                pureRed += image.pixelColor(x, y) == QColor(255, 0, 0) ? 1 : 0;
            }
        }
        QVERIFY2(pureRed > 200, "the strokes are pure red");
    }
};

}  // namespace tamvesio

// A slot ending in _data is not run as a test: Qt calls it to fill the rows for the test of the
// same name, so the two have to be renamed together.
QTEST_MAIN(tamvesio::LabelTest)
#include "label_test.moc"
