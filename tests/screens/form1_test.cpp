// The title window: the slide-in, the reveal, the count box and the two buttons.
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <memory>

#include "screens/font_substitutions.h"
#include "screens/form1.h"
#include "screens/twips.h"
#include "support/recording_flow.h"
#include "support/window_probe.h"

namespace tamvesio {

using testing::Control;
using testing::CountPixels;
using testing::RecordingFlow;

namespace {

// The order matters: the slide test compares it, entry by entry, with the Show events it records.
// Text1 stands last, which is why waiting for Text1 is enough to know that the whole reveal is
// over.
const char* const RevealOrder[] = {"Label4",   "Label5",   "Command1", "Command2",
                                   "Picture1", "Picture2", "Label6",   "Text1"};

// Records the order in which the watched controls are shown.
class ShowRecorder final : public QObject {
public:
    // Object names in the order of their Show events. A control shown twice stands here twice, so
    // a flicker would fail the comparison with RevealOrder as well as a wrong order.
    QStringList shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            shown << watched->objectName();
        }
        // False passes the event on to the watched control; true would swallow it.
        return false;
    }
};

// A title window opened on its own, with a flow that only records.
struct TitleFixture {
    // The state and the flow are declared before the form, because its initialiser uses them. They
    // are also destroyed after it, since the destructor's body deletes the form before the members
    // go.
    QuizState state;
    RecordingFlow flow;
    QPointer<Form1> form = new Form1(state, flow);

    // Closing the window destroys it, and the QPointer then reads null, so this delete does
    // nothing for a window that is already gone and frees one that a test left open.
    ~TitleFixture() { delete form.data(); }

    template <typename T = QWidget>
    T* control(const char* name) const {
        return Control<T>(form, name);
    }

    // Opens the window and waits until the slide and the reveal are over.
    void openAndWaitForTheReveal() {
        form->Open();
        // Runs the event loop until Text1, the last control of the reveal, is visible. When the
        // wait times out, the macro records the failure and returns from this helper, not from the
        // test that called it.
        QTRY_VERIFY(control("Text1")->isVisible());
    }
};

// Types `text` key by key, characters beyond ASCII included.
void Type(QWidget* widget, const QString& text) {
    // The loop sends one key event for each UTF-16 unit. The key code stays unknown and the
    // event's text carries the character, so full-width digits get into the box like plain ones.
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

}  // namespace

// Nearly every test builds its own TitleFixture, lets the window open for real and reads the
// controls by name. Only the table of controls shares one resting window between its rows, so that
// the slide is not played again for each of them. The flow just records, so starting a quiz or
// ending the program shows up as a count.
class Form1Test : public QObject {
    Q_OBJECT

private slots:
    // Both settings must be in place before the first window is built: the font checks expect the
    // IPA faces behind the Windows names, and the tests close their windows one after another,
    // which would otherwise ask the application to quit.
    void initTestCase() {
        InstallFontSubstitutions();
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void lettersSlideInOneAfterAnotherWhileTheRestStaysHidden() {
        TitleFixture title;
        // One SlideStepped signal: the letter that moved, its position in twips, and where all
        // three letters stood in pixels at that moment.
        struct Step {
            QString label;
            int left;
            int x1, x2, x3;
        };
        std::vector<Step> steps;
        int revealedTooEarly = 0;
        QImage midway;
        QElapsedTimer clock;
        // Minus one means that no step has come yet; the first signal replaces it and later ones
        // leave it alone.
        qint64 firstStep = -1;
        qint64 lastStep = -1;
        ShowRecorder recorder;
        for (const char* name : RevealOrder) {
            title.control(name)->installEventFilter(&recorder);
        }
        QWidget* label1 = title.control("Label1");
        QWidget* label2 = title.control("Label2");
        QWidget* label3 = title.control("Label3");
        // There is no context object, so the lambda runs directly inside the emission and reads
        // the letters' positions as they are at that very step. It must be connected before the
        // window opens, or the first steps would be missed.
        QObject::connect(title.form, &Form1::SlideStepped, [&](QWidget* label, int left) {
            lastStep = clock.nsecsElapsed();
            if (firstStep < 0) {
                firstStep = lastStep;
            }
            steps.push_back({label->objectName(), left, label1->x(), label2->x(), label3->x()});
            for (const char* name : RevealOrder) {
                // Checked at every step for all the controls of the reveal, so even one that
                // appears for a moment during the slide is counted.
                revealedTooEarly += title.control(name)->isVisible() ? 1 : 0;
            }
            // What the screen shows halfway through the first letter's way: it is painted as it goes.
            if (label == label1 && left == 5500) {
                // This reads the pixels from the screen. Grabbing the form instead would make it
                // paint itself for the picture and would prove nothing about what was painted
                // during the slide.
                midway = title.form->screen()->grabWindow(title.form->winId()).toImage();
            }
        });
        // Started before the window opens, because the first step already reads it.
        clock.start();
        title.openAndWaitForTheReveal();
        qInfo("the slide took %.3f s from its first to its last step", (lastStep - firstStep) / 1e9);

        QCOMPARE(revealedTooEarly, 0);
        // Each letter moves one twip at a time and both ends count: 10000 down to 1000 makes 9001
        // steps, down to 4000 makes 6001, down to 7000 makes 3001, together 18003. A mismatch
        // returns here, before the loop below indexes the steps.
        QCOMPARE(steps.size(), size_t(9001 + 6001 + 3001));
        const int start = TwipsToPixelsX(*title.form, 10000);
        // At 96 dpi a pixel is 15 twips, so 10000 twips are 666.67 pixels, which become 667.
        QCOMPARE(start, 667);  // beyond the 657-pixel client area at 96 dpi
        size_t i = 0;
        // The index runs on from letter to letter: Label1 owns steps 0 to 9000, Label2 9001 to
        // 15001 and Label3 15002 to 18002. A step of one letter mixed in among another's fails on
        // its name.
        for (const auto& [name, rest] : {std::pair{"Label1", 1000}, {"Label2", 4000}, {"Label3", 7000}}) {
            for (int left = 10000; left >= rest; --left, ++i) {
                const Step& step = steps[i];
                QCOMPARE(step.label, QString::fromLatin1(name));
                QCOMPARE(step.left, left);
                const int x = TwipsToPixelsX(*title.form, left);
                // The moving letter stands where its twips say; the ones still to come wait beyond the edge.
                if (step.label == "Label1") {
                    QCOMPARE(step.x1, x);
                    QCOMPARE(step.x2, start);
                    QCOMPARE(step.x3, start);
                } else if (step.label == "Label2") {
                    QCOMPARE(step.x2, x);
                    QCOMPARE(step.x3, start);
                } else {
                    QCOMPARE(step.x3, x);
                }
            }
        }
        const int top = TwipsToPixelsY(*title.form, 360);
        // The loop does not look at a letter once its own slide is over, so these three
        // comparisons show that the earlier letters still stand at their resting places at the
        // end.
        QCOMPARE(label1->pos(), QPoint(TwipsToPixelsX(*title.form, 1000), top));
        QCOMPARE(label2->pos(), QPoint(TwipsToPixelsX(*title.form, 4000), top));
        QCOMPARE(label3->pos(), QPoint(TwipsToPixelsX(*title.form, 7000), top));

        // 5500 is the middle between the start at 10000 and Label1's rest at 1000, the same
        // position at which the picture was taken.
        const QRect label1Midway(TwipsToPixelsX(*title.form, 5500), top, label1->width(), label1->height());
        QVERIFY2(CountPixels(midway, label1Midway, QColor(0, 0, 255)) > 100, "the moving letter is on the screen");

        QStringList expectedOrder;
        for (const char* name : RevealOrder) {
            expectedOrder << QString::fromLatin1(name);
        }
        QCOMPARE(recorder.shown, expectedOrder);
    }

    // The rectangles hold left, top, width and height in twips. An empty family marks a picture
    // box, whose size and weight columns are then not read.
    void controlsStandAsDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("family");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("bold");
        QTest::addRow("Label1") << "Label1" << QRect(1000, 360, 1455, 1455) << "IPAPMincho" << 72.0 << true;
        QTest::addRow("Label2") << "Label2" << QRect(4000, 360, 1455, 1455) << "IPAPMincho" << 72.0 << true;
        QTest::addRow("Label3") << "Label3" << QRect(7000, 360, 1455, 1455) << "IPAPMincho" << 72.0 << true;
        QTest::addRow("Label4") << "Label4" << QRect(3240, 2280, 3495, 975) << "IPAPMincho" << 48.0 << true;
        QTest::addRow("Label5") << "Label5" << QRect(720, 3960, 3135, 495) << "IPAPGothic" << 12.0 << true;
        QTest::addRow("Label6") << "Label6" << QRect(4800, 3600, 1335, 255) << "IPAPGothic" << 12.0 << true;
        QTest::addRow("Text1") << "Text1" << QRect(6360, 3480, 615, 375) << "IPAPGothic" << 12.0 << true;
        QTest::addRow("Picture1") << "Picture1" << QRect(1320, 2520, 615, 495) << QString() << 0.0 << false;
        QTest::addRow("Picture2") << "Picture2" << QRect(7920, 2520, 615, 495) << QString() << 0.0 << false;
        QTest::addRow("Command1") << "Command1" << QRect(4680, 4200, 1935, 495) << "IPAPGothic" << 14.25 << true;
        QTest::addRow("Command2") << "Command2" << QRect(7200, 4200, 1935, 495) << "IPAPGothic" << 14.25 << true;
    }
    void controlsStandAsDesigned() {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QFETCH(QString, family);
        QFETCH(qreal, points);
        QFETCH(bool, bold);
        // The function runs once per row, and the first row opens the window that the following
        // ones reuse.
        if (!m_restingTitle) {
            m_restingTitle = std::make_unique<TitleFixture>();
            m_restingTitle->openAndWaitForTheReveal();
        }
        const TitleFixture& title = *m_restingTitle;
        const QWidget* control = title.control(name.toLatin1().constData());
        QVERIFY(control);
        QCOMPARE(control->geometry(), TwipsToPixels(*title.form, twips.x(), twips.y(), twips.width(), twips.height()));
        if (!family.isEmpty()) {
            // QFontInfo names the face that was really found, while the font itself would only
            // repeat the name that was asked for.
            QCOMPARE(QFontInfo(control->font()).family(), family);
            QCOMPARE(control->font().pointSizeF(), points);
            QCOMPARE(control->font().bold(), bold);
        }
    }

    // Once the table has run, its window stays open beside those of the later tests until this
    // point.
    void cleanupTestCase() { m_restingTitle.reset(); }

    void titleShowsItsTextsInTheirColoursBesideTheFlags() {
        TitleFixture title;
        title.openAndWaitForTheReveal();
        QString shown;
        for (const char* name : {"Label1", "Label2", "Label3", "Label4"}) {
            // The title is spread over four labels, "T", "a", "m" and "vesio", so their texts are
            // joined in reading order before the comparison.
            shown += title.control<Label>(name)->text();
        }
        QCOMPARE(shown, QStringLiteral("Tamvesio"));
        QCOMPARE(title.control<Label>("Label1")->textColor(), QColor(0, 0, 255));
        QCOMPARE(title.control<Label>("Label4")->textColor(), QColor(255, 0, 0));
        QCOMPARE(title.control<Label>("Label5")->text(),
                 QStringLiteral("presented by Halvorentine") + QString(19, u' ') + QStringLiteral("2000/4/25"));
        QCOMPARE(title.control<Label>("Label6")->text(), QStringLiteral("挑戦問題数"));

        const QImage shot = title.form->grab().toImage();
        QVERIFY(CountPixels(shot, title.control("Label1")->geometry(), QColor(0, 0, 255)) > 100);
        QVERIFY(CountPixels(shot, title.control("Label4")->geometry(), QColor(255, 0, 0)) > 100);
        QVERIFY2(CountPixels(shot, title.control("Picture1")->geometry(), QColor(0xB2, 0x22, 0x34)) > 20,
                 "the US flag's red stripes");

        // The flags stand at their own 32x32 size in the top-left corner of their boxes, on the frame colour.
        for (const char* name : {"Picture1", "Picture2"}) {
            const auto* picture = title.control<Picture>(name);
            const QImage box = shot.copy(picture->geometry());
            const QImage flag = picture->pixmap().toImage();
            QCOMPARE(flag.size(), QSize(32, 32));
            // Columns 0 and 31 are the first and last of a 32-pixel flag, so matching both shows
            // it neither shifted nor scaled. The box is 615 twips or 41 pixels wide, which leaves
            // column 36 inside the box but beside the flag.
            QCOMPARE(box.pixelColor(0, 16), flag.pixelColor(0, 16));
            QCOMPARE(box.pixelColor(31, 16), flag.pixelColor(31, 16));
            QCOMPARE(box.pixelColor(36, 16), picture->backgroundColor());  // right of the flag
            QCOMPARE(box.pixelColor(16, 1), picture->backgroundColor());   // a clear row at the flag's top
            QCOMPARE(picture->backgroundColor(), picture->palette().color(QPalette::Button));
        }
    }

    void countBoxHoldsTwentyAndAtMostThreeCharacters_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addRow("three digits") << "123"
                                      << "123";
        // Characters beyond the third are dropped, and the first three stay. The full-width row
        // shows that the limit counts characters and not bytes.
        QTest::addRow("five digits, two too many") << "12345"
                                                   << "123";
        QTest::addRow("a full-width count") << "２０００"
                                            << "２００";
    }
    // The window is not opened here; the tree is read from the freshly built form. The count box
    // bears the text of Label6 as its name, so that name comes twice in a row, once as static text
    // and once as the edit field.
    void aScreenReaderReadsEveryControlInOrder() {
        TitleFixture title;
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(title.form.data());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Tamvesio"));
        const QList<std::pair<QAccessible::Role, QString>> expected{
            {QAccessible::StaticText, "T"},
            {QAccessible::StaticText, "a"},
            {QAccessible::StaticText, "m"},
            {QAccessible::StaticText, "vesio"},
            {QAccessible::StaticText, "presented by Halvorentine                   2000/4/25"},
            {QAccessible::StaticText, "挑戦問題数"},
            {QAccessible::EditableText, "挑戦問題数"},
            {QAccessible::Graphic, "アメリカ合衆国の国旗"},
            {QAccessible::Graphic, "イギリスの国旗"},
            {QAccessible::Button, "Let's begin !"},
            {QAccessible::Button, "Exit"},
        };
        // Compared before the loop, so that the index cannot run past the expected list.
        QCOMPARE(window->childCount(), int(expected.size()));
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* child = window->child(i);
            QCOMPARE(child->role(), expected[i].first);
            QCOMPARE(child->text(QAccessible::Name), expected[i].second);
        }
    }

    void countBoxHoldsTwentyAndAtMostThreeCharacters() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        TitleFixture title;
        title.openAndWaitForTheReveal();
        auto* box = title.control<QLineEdit>("Text1");
        QCOMPARE(box->text(), QStringLiteral("20"));
        QTRY_COMPARE(QApplication::focusWidget(), box);
        // Without the selection, and with the cursor at the end, typing "123" would give "201":
        // the box has room for only one more character after "20".
        QVERIFY2(box->selectedText() == QStringLiteral("20"), "typing replaces the count");
        Type(box, typed);
        QCOMPARE(box->text(), kept);
    }

    // The clear column tells a box left at its 20 from one that was emptied, as both rows type
    // nothing. Text that is no number counts as 0, while a negative count is kept as it is.
    void letsBeginStartsAQuizWithTheTypedCount_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("clear");
        QTest::addColumn<int>("planned");
        QTest::addRow("count left alone") << QString() << false << 20;
        QTest::addRow("a count typed") << "5" << true << 5;
        QTest::addRow("an empty box") << QString() << true << 0;
        QTest::addRow("no number") << "abc" << true << 0;
        QTest::addRow("a negative count") << "-3" << true << -3;
    }
    void letsBeginStartsAQuizWithTheTypedCount() {
        QFETCH(QString, typed);
        QFETCH(bool, clear);
        QFETCH(int, planned);
        TitleFixture title;
        // Set to something other than zero, so that the zeros after the click prove a reset.
        title.state.AskedCount = 4;
        title.state.CorrectCount = 2;
        title.openAndWaitForTheReveal();
        auto* box = title.control<QLineEdit>("Text1");
        if (clear) {
            box->clear();
        }
        QTest::keyClicks(box, typed);
        QTest::mouseClick(title.control("Command1"), Qt::LeftButton);

        QCOMPARE(int(title.state.PlannedCount), planned);
        QCOMPARE(int(title.state.AskedCount), 0);
        QCOMPARE(int(title.state.CorrectCount), 0);
        QCOMPARE(title.flow.quizzes, 1);
        // The window hides during the click but still exists, which is why the pointer can be used
        // here. It is destroyed later from the event loop, which the next check keeps running.
        QVERIFY(!title.form->isVisible());
        QTRY_VERIFY(title.form.isNull());  // closing destroys the window
    }

    void enterInTheCountBoxStartsNothing() {
        TitleFixture title;
        title.openAndWaitForTheReveal();
        QTest::keyClick(title.control("Text1"), Qt::Key_Return);
        // Lets queued events through first, so that a quiz started with a delay would be noticed
        // too.
        QTest::qWait(0);
        QCOMPARE(title.flow.quizzes, 0);
        QVERIFY(title.form->isVisible());
    }

    void exitEndsTheProgram() {
        TitleFixture title;
        title.openAndWaitForTheReveal();
        QTest::mouseClick(title.control("Command2"), Qt::LeftButton);
        QCOMPARE(title.flow.ends, 1);
        QCOMPARE(title.flow.quizzes, 0);
    }

private:
    std::unique_ptr<TitleFixture> m_restingTitle;  // one title window at rest, for the table of controls
};

}  // namespace tamvesio

QTEST_MAIN(tamvesio::Form1Test)
#include "form1_test.moc"
