// The quiz window: questions, the verdict during the pause, the next question or the results, and the ways a
// pause can end. Runs in the fixture folder whose question N holds the answer "answerN".
#include <QApplication>
#include <QDir>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <array>
#include <functional>
#include <vector>

#include "core/scoring.h"
#include "screens/font_substitutions.h"
#include "screens/form2.h"
#include "screens/twips.h"
#include "support/fake_clock.h"
#include "support/recording_flow.h"
#include "support/scripted_random.h"
#include "support/time_lapse.h"
#include "support/window_probe.h"

// Lets the test tables carry a View as a column type. The macro has to stand at global scope,
// outside the namespace, and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(tamvesio::Form2::View)

namespace tamvesio {

using testing::Control;
using testing::FakeClock;
using testing::RecordingFlow;
using testing::ScriptedRandom;
using testing::TimeLapse;

namespace {

// The draw that picks question file `number`.
float DrawFor(int number) { return (number - 0.5f) / QuestionFileCount; }

// A quiz window opened on its own, picking the files 7, 3, 70, 7, 3, 70, ... with a flow that only records.
struct QuizFixture {
    // The quiz is begun before the window is built, so the form finds its planned count in the
    // state. The form is made in the body because it needs the clock and the random source, which
    // are initialised by then. The count comes as text, the way the title window's box delivers
    // it.
    explicit QuizFixture(const char* count) {
        BeginQuiz(state, count);
        form = new Form2(state, flow, clock, random);
    }
    // A quiz that ended or was closed has destroyed its window already; the QPointer is then null
    // and the delete does nothing.
    ~QuizFixture() { delete form.data(); }

    template <typename T = QWidget>
    T* control(const char* name) const {
        return Control<T>(form, name);
    }

    // The question appears only some time after Open returns, so the prompt is awaited first. The
    // focus is awaited as well, since it depends on the window system activating the window.
    void openAndWaitForTheQuestion() {
        form->Open();
        QTRY_VERIFY(!control<Label>("Label1")->text().isEmpty());
        QTRY_COMPARE(QApplication::focusWidget(), control("Text1"));
    }

    // Every pick seeds the random source once, and every pick is followed by one read.
    int filesRead() const { return static_cast<int>(random.Seeds().size()); }

    QuizState state;
    RecordingFlow flow;
    // Seconds since midnight: 36000 is ten in the morning, so the short pauses of these tests stay
    // far away from the change of day.
    FakeClock clock{36000.3f};
    // DrawFor(7) is 6.5 / QuestionFileCount, the middle of the seventh of QuestionFileCount equal
    // slices between 0 and 1. Drawing from the middle keeps float rounding from tipping the pick
    // into a neighbouring file.
    ScriptedRandom random{{DrawFor(7), DrawFor(3), DrawFor(70)}};
    QPointer<Form2> form;
};

// What the window shows at one moment.
struct Look {
    // The flags start out false, so a Look that was never filled shows neither verdict. A test
    // that expects one of the two during the pause therefore fails if its callback did not run.
    bool prompt = false;
    bool right = false;
    bool wrong = false;
    bool submit = false;
    QString bottomLine, promptText, leadIn, followOn, typed;
    QString boxName, announced;  // what a screen reader hears of the answer box
    QWidget* focus = nullptr;
};

// Texts and flags are copied, so a Look taken during the pause can still be checked after the
// window has moved on to the next question or is gone.
Look LookAt(const QuizFixture& quiz) {
    Look look;
    look.prompt = quiz.control("Label1")->isVisible();
    look.right = quiz.control("Label4")->isVisible();
    look.wrong = quiz.control("Label5")->isVisible();
    look.submit = quiz.control("Command1")->isVisible();
    look.bottomLine = quiz.control<Label>("Label6")->text();
    look.promptText = quiz.control<Label>("Label1")->text();
    look.leadIn = quiz.control<Label>("Label2")->text();
    look.followOn = quiz.control<Label>("Label3")->text();
    look.typed = quiz.control<QLineEdit>("Text1")->text();
    look.boxName = quiz.control("Text1")->accessibleName();
    look.announced = quiz.control("Text1")->accessibleDescription();
    look.focus = QApplication::focusWidget();
    return look;
}

// Clicks "Submit !" with fake time running fast; `duringThePause` runs once the pause has begun. Returns how
// many fake seconds the click took.
double Submit(QuizFixture& quiz, const std::function<void()>& duringThePause = {}) {
    if (duringThePause) {
        // Queued before the click, because the click does not return until the pause is over. The
        // event loop that runs during the pause picks it up. With the form as context, the call is
        // dropped if the window is destroyed first.
        QTimer::singleShot(0, quiz.form, duringThePause);
    }
    const double before = quiz.clock.SecondsSinceMidnight();
    // Fake time runs fast only while this object lives, that is, for the click. The result is
    // worked out before it goes, and it reads the fixture's own clock, so it works even when the
    // click has closed the window.
    TimeLapse lapse(quiz.clock);
    QTest::mouseClick(quiz.control("Command1"), Qt::LeftButton);
    return quiz.clock.SecondsSinceMidnight() - before;
}

// A clock that runs `onRead` at every reading before it gives the time of `clock`.
class WatchedClock final : public Clock {
public:
    // Keeps a reference only, so the fake clock must outlive this one.
    explicit WatchedClock(const FakeClock& clock) : m_clock(clock) {}

    float SecondsSinceMidnight() const override {
        // An unset callback is skipped, because calling an empty std::function throws.
        if (onRead) {
            onRead();
        }
        return m_clock.SecondsSinceMidnight();
    }

    std::function<void()> onRead;

private:
    const FakeClock& m_clock;
};

// Counts the paint events of the widgets it is installed on.
class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // One total for all the widgets that share a counter; to tell two labels apart, a test
        // needs two counters.
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

}  // namespace

// The tests drive the real window through its controls while time, random numbers and the flow to
// other windows are replaced. Submit runs the whole pause inside one click, so what happens during
// the pause is looked at from a callback and what follows is checked right after the call. Each
// test or row has its own window, and the tests that change the current folder set it back.
class Form2Test : public QObject {
    Q_OBJECT

private slots:
    // Both must be done before the first window: the font checks rely on the substitutions, and
    // without the second line closing a quiz window, often the last one open, would ask the
    // application to quit.
    void initTestCase() {
        InstallFontSubstitutions();
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void opensOnTheFirstQuestionWithTheFocusInTheAnswerBox() {
        QuizFixture quiz("20");
        quiz.openAndWaitForTheQuestion();
        const Look look = LookAt(quiz);
        QCOMPARE(look.promptText, QStringLiteral("練習問題 7（テスト）"));
        QCOMPARE(look.leadIn, QStringLiteral("Lead 7"));
        QCOMPARE(look.followOn, QStringLiteral("follow 7."));
        QCOMPARE(look.typed, QString());
        QCOMPARE(look.bottomLine, QString());
        QVERIFY(look.prompt && look.submit && !look.right && !look.wrong);
        QCOMPARE(quiz.filesRead(), 1);
        QCOMPARE(quiz.state.QuestionPath, QuestionFilePath(7));

        auto* submit = quiz.control<QPushButton>("Command1");
        // A default or auto-default button could be pressed by Enter from another control. The
        // answer box must not submit that way, so both properties have to be off.
        QVERIFY(!submit->isDefault() && !submit->autoDefault());
        QTest::keyClick(quiz.control("Text1"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), submit);
    }

    void controlsStandAsDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("family");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("alignment");  // labels only
        QTest::addColumn<QColor>("color");   // labels only; invalid: the palette's
        // The column is declared as int, and a table cell must have exactly its column's type, so
        // the flags are converted here instead of being passed as Qt enums.
        const int left = Qt::AlignLeft;
        const int centre = Qt::AlignHCenter;
        // A default QColor is invalid; the test takes that as a request for the label's own
        // palette colour.
        const QColor palette;
        QTest::addRow("Label1, the prompt")
            << "Label1" << QRect(240, 840, 6015, 615) << "IPAPGothic" << 20.25 << true << centre << palette;
        QTest::addRow("Label2, the lead-in") << "Label2" << QRect(120, 2280, 2055, 375) << "IPAPGothic" << 18.0 << true
                                             << int(Qt::AlignRight) << palette;
        QTest::addRow("Text1, the answer box")
            << "Text1" << QRect(2400, 2280, 1575, 375) << "IPAPGothic" << 12.0 << true << 0 << palette;
        QTest::addRow("Label3, the follow-on")
            << "Label3" << QRect(4200, 2280, 2175, 375) << "IPAPGothic" << 18.0 << true << left << palette;
        QTest::addRow("Label4, right") << "Label4" << QRect(1800, 360, 2895, 1455) << "IPAPMincho" << 72.0 << false
                                       << left << QColor(255, 0, 0);
        QTest::addRow("Label5, wrong") << "Label5" << QRect(1080, 360, 4335, 1455) << "IPAPMincho" << 72.0 << false
                                       << left << QColor(0, 0, 255);
        QTest::addRow("Label6, the expected answer")
            << "Label6" << QRect(120, 3240, 6135, 495) << "IPAPMincho" << 18.0 << true << centre << QColor(255, 0, 0);
        QTest::addRow("Command1, submit")
            << "Command1" << QRect(4080, 3240, 1575, 495) << "IPAPGothic" << 12.0 << true << 0 << palette;
    }
    void controlsStandAsDesigned() {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QFETCH(QString, family);
        QFETCH(qreal, points);
        QFETCH(bool, bold);
        QFETCH(int, alignment);
        QFETCH(QColor, color);
        // The window is not opened: places, fonts and colours must be right from construction on.
        QuizFixture quiz("20");
        const QWidget* control = quiz.control(name.toLatin1().constData());
        QVERIFY(control);
        QCOMPARE(control->geometry(), TwipsToPixels(*quiz.form, twips.x(), twips.y(), twips.width(), twips.height()));
        QCOMPARE(QFontInfo(control->font()).family(), family);
        QCOMPARE(control->font().pointSizeF(), points);
        QCOMPARE(control->font().bold(), bold);
        if (const auto* label = qobject_cast<const Label*>(control)) {
            // The complete set of flags is compared, so a label that also had a vertical flag
            // would fail. The rows for the answer box and the button skip this block, and their 0
            // and invalid colour go unused.
            QCOMPARE(int(label->alignment()), alignment);
            QCOMPARE(label->textColor(), color.isValid() ? color : label->palette().color(QPalette::WindowText));
        }
    }

    void verdictShowsForThePauseThenTheNextQuestionComes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("bottomLine");
        // The line shows the question's display text, "正解の表示 7", and not "answer7", the text an
        // answer is compared with. Mixing up the two would fail here.
        const QString expected = QStringLiteral("正解は　正解の表示 7");
        QTest::addRow("right answer") << "answer7" << true << QString();
        QTest::addRow("wrong: letter case counts") << "Answer7" << false << expected;
        QTest::addRow("wrong: a trailing blank counts") << "answer7 " << false << expected;
        QTest::addRow("wrong: an empty box is an answer too") << QString() << false << expected;
    }
    void verdictShowsForThePauseThenTheNextQuestionComes() {
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QFETCH(QString, bottomLine);
        QuizFixture quiz("20");
        quiz.openAndWaitForTheQuestion();
        QWidget* box = quiz.control("Text1");
        QTest::keyClicks(box, typed);

        Look during;
        // The callback fills the Look in mid-pause, and the return value is the pause in fake
        // seconds, so the bounds checked below cost little real time.
        const double pause = Submit(quiz, [&] { during = LookAt(quiz); });
        QVERIFY2(!during.prompt && !during.submit, "prompt and button are hidden during the pause");
        QCOMPARE(during.right, right);
        QCOMPARE(during.wrong, !right);
        QCOMPARE(during.bottomLine, bottomLine);
        QCOMPARE(during.leadIn, QStringLiteral("Lead 7"));  // the answered question stays beside the box
        QCOMPARE(during.followOn, QStringLiteral("follow 7."));
        QCOMPARE(during.typed, typed);
        QCOMPARE(during.focus, box);
        QCOMPARE(during.boxName, QStringLiteral("Lead 7 （　　） follow 7."));
        // The verdict and the expected answer reach a screen reader together, on the box that keeps the focus.
        QCOMPARE(during.announced, right ? QStringLiteral("正解") : QStringLiteral("不正解　") + bottomLine);
        QVERIFY2(pause >= 1.5 && pause <= 2.75, qPrintable(QStringLiteral("paused %1 s").arg(pause)));

        // The next question is already on display when the click returns, so nothing has to be
        // awaited here.
        const Look after = LookAt(quiz);
        QVERIFY(after.prompt && after.submit && !after.right && !after.wrong);
        QCOMPARE(after.bottomLine, QString());
        QCOMPARE(after.typed, QString());
        QCOMPARE(after.promptText, QStringLiteral("練習問題 3（テスト）"));
        QCOMPARE(after.leadIn, QStringLiteral("Lead 3"));
        QCOMPARE(after.boxName, QStringLiteral("Lead 3 （　　） follow 3."));
        QCOMPARE(after.announced, QString());
        QCOMPARE(after.focus, box);
        QCOMPARE(int(quiz.state.AskedCount), 1);
        QCOMPARE(int(quiz.state.CorrectCount), right ? 1 : 0);
        // One read for the first question and one for the next; a second read for either would
        // make it three.
        QCOMPARE(quiz.filesRead(), 2);
        QCOMPARE(quiz.flow.results, 0);
    }

    void verdictIsPainted_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QColor>("color");
        QTest::addRow("正解 in red") << "answer7"
                                     << "Label4" << QColor(255, 0, 0);
        QTest::addRow("不正解 in blue") << "nope"
                                        << "Label5" << QColor(0, 0, 255);
    }
    void verdictIsPainted() {
        QFETCH(QString, typed);
        QFETCH(QString, verdict);
        QFETCH(QColor, color);
        QuizFixture quiz("20");
        quiz.openAndWaitForTheQuestion();
        QTest::keyClicks(quiz.control("Text1"), typed);
        int inkInVerdictColour = 0;
        // Counting only inside the verdict's own rectangle keeps other red text out. Label6 is red
        // too, but it starts at 3240 twips, well below the verdict, which ends at 1815. The prompt
        // overlaps this band but is hidden during the pause.
        const QRect band = quiz.control(verdict.toLatin1().constData())->geometry();
        Submit(quiz, [&] { inkInVerdictColour = testing::CountPixels(quiz.form->grab().toImage(), band, color); });
        QVERIFY(inkInVerdictColour > 500);
    }

    // The first reading of the clock after the click starts the pause: by then "不正解" and the expected answer
    // must have been painted, or the time spent painting them would be taken from the pause.
    void verdictIsPaintedBeforeThePauseBegins() {
        // This test builds its window by hand, because the fixture has a plain FakeClock and here
        // the readings have to be watched. The watched clock takes its time from the fake one,
        // which the time lapse moves on.
        FakeClock fake{36000.3f};
        WatchedClock clock(fake);
        QuizState state;
        BeginQuiz(state, "20");
        RecordingFlow flow;
        ScriptedRandom random{{DrawFor(7), DrawFor(3)}};
        QPointer<Form2> form = new Form2(state, flow, clock, random);
        form->Open();
        QTRY_VERIFY(!Control<Label>(form, "Label1")->text().isEmpty());
        QTest::keyClicks(Control<QWidget>(form, "Text1"), QStringLiteral("nope"));

        // Two counters, as both labels must have been painted; a shared one could not tell which
        // of them was.
        PaintCounter verdict;
        PaintCounter expected;
        Control<Label>(form, "Label5")->installEventFilter(&verdict);
        Control<Label>(form, "Label6")->installEventFilter(&expected);
        bool first = true;
        bool paintedFirst = false;
        // Set only after the question has come and the answer is typed, so readings made while the
        // window opened do not count as the first. Later readings pass by without changing the
        // result.
        clock.onRead = [&] {
            if (first) {
                first = false;
                paintedFirst = verdict.paints > 0 && expected.paints > 0;
            }
        };
        {
            TimeLapse lapse(fake);
            QTest::mouseClick(Control<QWidget>(form, "Command1"), Qt::LeftButton);
        }
        // The callback refers to local variables, so it is removed as soon as the click is done.
        clock.onRead = nullptr;
        // Shows that the clock was read at all. Without this check, a click that never started a
        // pause would be reported as a verdict painted too late.
        QVERIFY(!first);
        QVERIFY2(paintedFirst, "the pause began before the verdict was painted");
        delete form.data();
    }

    void typingWorksDuringThePause() {
        QuizFixture quiz("20");
        quiz.openAndWaitForTheQuestion();
        QTest::keyClicks(quiz.control("Text1"), "answer7");
        QString typedDuringThePause;
        // The "!" reaches the box after the answer was judged. Were the box read again at the end
        // of the pause, "answer7!" would be wrong and the count below would be 0.
        Submit(quiz, [&] {
            QTest::keyClicks(quiz.control("Text1"), "!");
            typedDuringThePause = quiz.control<QLineEdit>("Text1")->text();
        });
        QCOMPARE(typedDuringThePause, QStringLiteral("answer7!"));
        QCOMPARE(int(quiz.state.CorrectCount), 1);  // judged before the pause
    }

    void compositionDuringThePauseReachesNoNextQuestion() {
        QuizFixture quiz("20");
        quiz.openAndWaitForTheQuestion();
        QWidget* box = quiz.control("Text1");
        QTest::keyClicks(box, "answer7");
        // The composition is still open when the pause ends, which is the moment the box is
        // emptied for the next question.
        Submit(quiz, [&] {
            QInputMethodEvent composition(QStringLiteral("あいう"), {});
            QCoreApplication::sendEvent(box, &composition);
        });
        QCOMPARE(quiz.control<Label>("Label1")->text(), QStringLiteral("練習問題 3（テスト）"));
        // An input method that hands the ended composition over late (ibus with Mozc) changes nothing.
        QInputMethodEvent late;
        // The late commit carries the very text composed for the previous question. The box must
        // stay empty, or the next answer would begin with characters left over from the last one.
        late.setCommitString(QStringLiteral("あいう"));
        QCoreApplication::sendEvent(box, &late);
        QCOMPARE(quiz.control<QLineEdit>("Text1")->text(), QString());
    }

    void enterInTheAnswerBoxSubmitsNothing() {
        QuizFixture quiz("20");
        quiz.openAndWaitForTheQuestion();
        QTest::keyClicks(quiz.control("Text1"), "answer7");
        // Return and Enter are two keys, the main one and the one on the number pad, so both are
        // tried.
        QTest::keyClick(quiz.control("Text1"), Qt::Key_Return);
        QTest::keyClick(quiz.control("Text1"), Qt::Key_Enter);
        QTest::qWait(0);
        const Look look = LookAt(quiz);
        QVERIFY(look.prompt && look.submit && !look.right && !look.wrong);
        QCOMPARE(int(quiz.state.AskedCount), 0);
        QCOMPARE(quiz.filesRead(), 1);
    }

    void resultsFollowTheLastPlannedAnswer_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("questions");
        QTest::addRow("20 planned: 20 questions, 20 files read") << "20" << 20;
        QTest::addRow("3 planned") << "3" << 3;
        // A count of 0 or less still gives one question, since the window opens on a question and
        // the results come only after an answer.
        QTest::addRow("0 planned: one question") << "0" << 1;
        QTest::addRow("negative count: one question") << "-3" << 1;
    }
    void resultsFollowTheLastPlannedAnswer() {
        QFETCH(QString, count);
        QFETCH(int, questions);
        QuizFixture quiz(count.toLatin1().constData());
        quiz.openAndWaitForTheQuestion();
        for (int answered = 0; answered < questions; ++answered) {
            // Looked at before each answer, because a quiz that ended too early would leave the
            // next lines without a window to type into.
            QVERIFY2(quiz.form && quiz.form->isVisible(), qPrintable(QStringLiteral("closed after %1").arg(answered)));
            QCOMPARE(quiz.flow.results, 0);
            // Files 7, 3, 70 in turn; every second answer is right.
            const int file = std::array{7, 3, 70}[answered % 3];
            // Even turns are answered wrongly and odd ones rightly. With three questions that is
            // wrong, right, wrong, so one is correct, which is 3 / 2 in whole numbers; twenty
            // questions give 10 and a single one gives 0.
            QTest::keyClicks(quiz.control("Text1"),
                             answered % 2 == 0 ? QStringLiteral("wrong") : QStringLiteral("answer%1").arg(file));
            Submit(quiz);
        }
        QCOMPARE(quiz.flow.results, 1);
        QCOMPARE(int(quiz.state.AskedCount), questions);
        QCOMPARE(int(quiz.state.CorrectCount), questions / 2);
        // As many files as questions: after the last answer no further question is read.
        QCOMPARE(quiz.filesRead(), questions);
        QVERIFY(!quiz.form->isVisible());
        QTRY_VERIFY(quiz.form.isNull());
    }

    void closingDuringThePauseLeavesWithoutAnotherQuestion_data() {
        QTest::addColumn<QString>("count");
        QTest::addRow("mid-quiz") << "3";
        // Here the answer would lead on to the results, so this row shows that closing the window
        // wins over them as well.
        QTest::addRow("on the answer that ends the quiz") << "1";
    }
    void closingDuringThePauseLeavesWithoutAnotherQuestion() {
        QFETCH(QString, count);
        QuizFixture quiz(count.toLatin1().constData());
        quiz.openAndWaitForTheQuestion();
        // A copy, taken before the pause, to show afterwards that no other question was picked.
        const std::string path = quiz.state.QuestionPath;
        QTest::keyClicks(quiz.control("Text1"), "answer7");
        // The close button of the window's frame, as the window system delivers it.
        Submit(quiz, [&] { quiz.form->windowHandle()->close(); });
        QTRY_VERIFY(quiz.form.isNull());
        QCOMPARE(quiz.flow.results, 0);
        QCOMPARE(quiz.flow.titles + quiz.flow.quizzes + quiz.flow.ends, 0);
        QCOMPARE(quiz.filesRead(), 1);
        QCOMPARE(quiz.state.QuestionPath, path);
        // The answer had been counted before the pause began, and closing the window does not take
        // it back.
        QCOMPARE(int(quiz.state.AskedCount), 1);
    }

    void missingQuestionFileEndsTheProgramThroughTheFlow() {
        QTemporaryDir empty;  // no "question" folder in it
        const QString fixture = QDir::currentPath();
        // Question files are found relative to the current folder, so an empty one makes the read
        // fail. The setting holds for the whole process, and the later tests need the fixture
        // folder again.
        QVERIFY(QDir::setCurrent(empty.path()));
        QuizFixture quiz("20");
        quiz.form->Open();
        // The file is read some time after Open returns, so the error is awaited.
        QTRY_COMPARE(quiz.flow.errors.size(), size_t(1));
        QDir::setCurrent(fixture);
        // Only the path has to appear in the message; the rest of its wording is left free. The
        // first draw picks file 7, so that is the file it must name.
        QVERIFY2(QString::fromStdString(quiz.flow.errors.front()).contains(QString::fromStdString(QuestionFilePath(7))),
                 quiz.flow.errors.front().c_str());
        QCOMPARE(quiz.control<Label>("Label1")->text(), QString());
        QCOMPARE(quiz.flow.results + quiz.flow.titles + quiz.flow.quizzes + quiz.flow.ends, 0);
    }

    // The question editor's view: a window given its question shows it and reads no file when it opens, even
    // where there is no question folder to read.
    void givenQuestionIsShownAndNoFileIsRead() {
        QTemporaryDir empty;
        const QString fixture = QDir::currentPath();
        QVERIFY(QDir::setCurrent(empty.path()));
        QuizFixture quiz("20");
        QuestionRecord record;
        record.Prompt = "気楽にね。";
        record.LeadIn = "Take it";
        record.FollowOn = ".";
        record.Answer = "easy";
        // The question is given before the window opens; that is what keeps the opening from
        // picking a file.
        quiz.form->ShowQuestion(record);
        quiz.form->Open();
        QVERIFY(QTest::qWaitForWindowExposed(quiz.form));
        QTest::qWait(0);  // the activation is queued behind the first paint
        QDir::setCurrent(fixture);
        // In this empty folder an attempt to read would have been recorded as an error, as the
        // test above shows, and the seed count below would have gone up with the pick.
        QCOMPARE(quiz.flow.errors.size(), size_t(0));
        QCOMPARE(quiz.filesRead(), 0);
        const Look look = LookAt(quiz);
        QCOMPARE(look.promptText, QStringLiteral("気楽にね。"));
        QCOMPARE(look.leadIn, QStringLiteral("Take it"));
        QCOMPARE(look.followOn, QStringLiteral("."));
        QCOMPARE(look.boxName, QStringLiteral("Take it （　　） ."));
        QVERIFY(look.prompt && look.submit && !look.right && !look.wrong);
    }

    void viewsShowTheVerdictWithoutCountingAnAnswer_data() {
        QTest::addColumn<Form2::View>("view");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("wrong");
        QTest::addColumn<QString>("bottomLine");
        QTest::addColumn<QString>("announced");
        QTest::addRow("the question") << Form2::View::Question << false << false << QString() << QString();
        QTest::addRow("right") << Form2::View::Right << true << false << QString() << QStringLiteral("正解");
        QTest::addRow("wrong, with the shown answer")
            << Form2::View::Wrong << false << true << QStringLiteral("正解は　Take it easy.")
            << QStringLiteral("不正解　正解は　Take it easy.");
    }
    void viewsShowTheVerdictWithoutCountingAnAnswer() {
        QFETCH(Form2::View, view);
        QFETCH(bool, right);
        QFETCH(bool, wrong);
        QFETCH(QString, bottomLine);
        QFETCH(QString, announced);
        QuizFixture quiz("20");
        QuestionRecord record;
        record.Prompt = "気楽にね。";
        // The record has no Answer and nothing is typed: the verdict comes from the view that is
        // asked for, not from judging the box.
        record.ShownAnswer = "Take it easy.";
        quiz.form->ShowQuestion(record);
        quiz.form->Open();
        QVERIFY(QTest::qWaitForWindowExposed(quiz.form));
        // Each view from every other one, so that nothing of the one before stays.
        for (const Form2::View before : {Form2::View::Wrong, Form2::View::Right, Form2::View::Question}) {
            // With three rows this covers all nine pairs, including a view followed by itself. A
            // line or announcement left over from Wrong, for example, would show up in the rows
            // for Right and Question.
            quiz.form->ShowView(before);
            quiz.form->ShowView(view);
            const Look look = LookAt(quiz);
            QCOMPARE(look.prompt, !right && !wrong);
            QCOMPARE(look.submit, !right && !wrong);
            QCOMPARE(look.right, right);
            QCOMPARE(look.wrong, wrong);
            QCOMPARE(look.bottomLine, bottomLine);
            QCOMPARE(look.announced, announced);
        }
        QCOMPARE(int(quiz.state.AskedCount), 0);
        QCOMPARE(quiz.filesRead(), 0);
    }

    void composedAnswerIsJudgedOnSubmit_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("composing");
        QTest::addColumn<bool>("right");
        QTest::addRow("all of it composed") << QString() << "answer7" << true;
        QTest::addRow("the end of it composed") << "answ"
                                                << "er7" << true;
        // Text still being composed is part of the answer, also when it spoils it: "answer7"
        // followed by a composed "x" is judged as "answer7x".
        QTest::addRow("a composed tail makes it wrong") << "answer7"
                                                        << "x" << false;
    }
    void composedAnswerIsJudgedOnSubmit() {
        QFETCH(QString, typed);
        QFETCH(QString, composing);
        QFETCH(bool, right);
        QuizFixture quiz("20");
        quiz.openAndWaitForTheQuestion();
        QWidget* box = quiz.control("Text1");
        QTest::keyClicks(box, typed);
        QInputMethodEvent composition(composing, {});
        QCoreApplication::sendEvent(box, &composition);
        // Composed text is not yet in the box's text, so reading the box alone would miss it.
        // Submitting must take it in first, which the comparison of the typed text during the
        // pause confirms.
        QCOMPARE(quiz.control<QLineEdit>("Text1")->text(), typed);

        Look during;
        Submit(quiz, [&] { during = LookAt(quiz); });
        QCOMPARE(during.typed, typed + composing);
        QCOMPARE(during.right, right);
        QCOMPARE(int(quiz.state.CorrectCount), right ? 1 : 0);
    }
};

}  // namespace tamvesio

QTEST_MAIN(tamvesio::Form2Test)
#include "form2_test.moc"
