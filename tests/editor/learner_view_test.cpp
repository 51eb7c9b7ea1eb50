// The learner's view beside the table: the quiz window's own controls show the selected question, follow a cell
// edit at once, switch between the question and the two verdicts, and judge a tried answer as the quiz does.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include "editor/editor_window.h"
#include "editor/learner_view.h"
#include "editor/question_table_model.h"
#include "editor/question_table_view.h"
#include "editor_fixture.h"
#include "screens/font_substitutions.h"
#include "screens/label.h"
#include "support/typing.h"
#include "support/window_probe.h"

namespace tamvesio {

using testing::Control;
using testing::FixtureFolder;
using Model = QuestionTableModel;

namespace {

// Drives a whole editor window over a folder of fixture questions and reads the outcome off the
// quiz window inside its learner pane, so model, table and view are checked together. Each test
// builds its own fixture, which opens the folder, shows the window and selects question 12. Edits
// then go in through the model or as key presses, and the labels are read back straight after,
// mostly without running the event loop, so the pane has to follow at once. The quiz window's
// labels are looked up under QuizWindow(), the pane's own controls under Learner().
struct ViewFixture {
    ViewFixture() {
        window.OpenFolder(folder.path());
        window.show();
        // Selected last, so that every test starts from question 12 and its texts "Lead 12",
        // "answer12" and "follow 12.".
        window.Table().setCurrentIndex(window.Model().index(row, Model::AnswerColumn));
    }

    QString shown(const char* label) const { return Control<Label>(&window.Learner().QuizWindow(), label)->text(); }
    // isVisible() is true only while every parent is shown too, so this tells the views apart only
    // because the constructor has shown the window.
    bool visible(const char* control) const {
        return Control<QWidget>(&window.Learner().QuizWindow(), control)->isVisible();
    }
    template <typename T = QWidget>
    T* control(const char* name) const {
        return Control<T>(&window.Learner(), name);
    }

    // Rows count from 0 and questions from 1, so row 11 holds question 12.
    static constexpr int row = 11;  // question 12
    // Declared before the window, so it is made first and destroyed last: the files are there for
    // as long as the window lives.
    FixtureFolder folder;
    // Mutable so that the const readers above can still reach into the window and hand out widgets
    // to click and type into.
    mutable EditorWindow window;
};

}  // namespace

class LearnerViewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        InstallFontSubstitutions();
        // The tests make and drop a window each. By default the last window to close asks the
        // application to quit, while later tests still need its event loop.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void showsTheSelectedQuestionAndFollowsACellEdit() {
        ViewFixture view;
        QCOMPARE(view.window.Learner().Row(), ViewFixture::row);
        QCOMPARE(view.shown("Label1"), QStringLiteral("問題 12"));
        QCOMPARE(view.shown("Label2"), QStringLiteral("Lead 12"));
        QCOMPARE(view.shown("Label3"), QStringLiteral("follow 12."));

        Model& model = view.window.Model();
        model.setData(model.index(ViewFixture::row, Model::PromptColumn), QStringLiteral("それはどうかな。"));
        // The lead-in is edited last, so the single undo below takes back this edit and leaves the
        // new prompt.
        model.setData(model.index(ViewFixture::row, Model::LeadInColumn), QStringLiteral("I'm not"));
        QCOMPARE(view.shown("Label1"), QStringLiteral("それはどうかな。"));
        QCOMPARE(view.shown("Label2"), QStringLiteral("I'm not"));
        // The list of the question's problems follows too.
        auto* problems = view.control<QListWidget>("problemList");
        QVERIFY2(problems->item(0)->text().startsWith(QStringLiteral("警告（表示する正解）: ")),
                 qPrintable(problems->item(0)->text()));
        model.UndoStack().undo();
        QCOMPARE(view.shown("Label2"), QStringLiteral("Lead 12"));

        // The same list widget is read again after the row changes, so the pane has to refill it,
        // not replace it.
        view.window.Table().setCurrentIndex(model.index(2, Model::PromptColumn));
        QCOMPARE(view.shown("Label1"), QStringLiteral("問題 3"));
        QCOMPARE(problems->count(), 1);  // the line that says there is nothing
    }

    void followsACellWhileItIsTypedInBeforeItIsKept() {
        ViewFixture view;
        view.window.activateWindow();
        // Only an active window has a focus widget; without the wait the lookup of the cell editor
        // below could find nothing.
        QVERIFY(QTest::qWaitForWindowActive(&view.window));
        Model& model = view.window.Model();
        QuestionTableView& table = view.window.Table();
        table.setFocus();
        table.setCurrentIndex(model.index(ViewFixture::row, Model::LeadInColumn));
        // F2 opens the cell's editor, which takes the focus, and that is how the next line finds
        // it.
        QTest::keyClick(&table, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        // With the old text selected the first key replaces it; otherwise "Typed" would be joined
        // to "Lead 12".
        editor->selectAll();
        QTest::keyClicks(editor, "Typed");
        QCOMPARE(view.shown("Label2"), QStringLiteral("Typed"));
        QCOMPARE(model.Record(ViewFixture::row)->LeadIn, std::string("Lead 12"));  // not kept yet
        // Escape drops the text without a change to the model, so the view can't wait for a model
        // change to put "Lead 12" back.
        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(view.shown("Label2"), QStringLiteral("Lead 12"));
    }

    void oneControlSwitchesBetweenTheThreeViews_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("wrong");
        QTest::addColumn<QString>("bottomLine");
        QTest::addRow("不正解, with the shown answer")
            << "viewWrong" << false << false << true << QStringLiteral("正解は　Lead 12 answer12 follow 12.");
        QTest::addRow("正解") << "viewRight" << false << true << false << QString();
        QTest::addRow("問題") << "viewQuestion" << true << false << false << QString();
    }
    void oneControlSwitchesBetweenTheThreeViews() {
        QFETCH(QString, button);
        QFETCH(bool, prompt);
        QFETCH(bool, right);
        QFETCH(bool, wrong);
        QFETCH(QString, bottomLine);
        ViewFixture view;
        view.control<QRadioButton>("viewWrong")->click();  // from another view first
        view.control<QRadioButton>("viewRight")->click();
        // For the row 正解 this click falls on a button that is already checked, and the view has to
        // stay as it is.
        view.control<QRadioButton>(button.toLatin1().constData())->click();
        QCOMPARE(view.visible("Label1"), prompt);
        QCOMPARE(view.visible("Command1"), prompt);
        QCOMPARE(view.visible("Label4"), right);
        QCOMPARE(view.visible("Label5"), wrong);
        QCOMPARE(view.shown("Label6"), bottomLine);

        // The chosen view stays as the shown answer is edited and as another question is selected.
        Model& model = view.window.Model();
        model.setData(model.index(ViewFixture::row, Model::ShownAnswerColumn), QStringLiteral("answer12"));
        // The bottom line is the fixed opening and the shown answer. It follows the edit in the
        // 不正解 view and stays empty in the other two.
        QCOMPARE(view.shown("Label6"), wrong ? QStringLiteral("正解は　answer12") : QString());
        view.window.Table().setCurrentIndex(model.index(3, Model::PromptColumn));
        QCOMPARE(view.visible("Label5"), wrong);
        QCOMPARE(view.shown("Label6"), wrong ? QStringLiteral("正解は　Lead 4 answer4 follow 4.") : QString());
    }

    void aTriedAnswerIsJudgedAsTheQuizJudgesIt_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("composing");  // still in the input method when judged
        QTest::addColumn<bool>("right");
        QTest::addRow("the answer") << "give up"
                                    << "give up" << QString() << true;
        QTest::addRow("letter case counts") << "give up"
                                            << "Give up" << QString() << false;
        QTest::addRow("a blank at the end counts") << "give up"
                                                   << "give up " << QString() << false;
        QTest::addRow("full-width letters count") << "give up"
                                                  << "ｇｉｖｅ up" << QString() << false;
        QTest::addRow("an empty answer takes an empty box") << ""
                                                            << "" << QString() << true;
        QTest::addRow("what is being composed belongs to the answer") << "give up"
                                                                      << "give "
                                                                      << "up" << true;
    }
    void aTriedAnswerIsJudgedAsTheQuizJudgesIt() {
        QFETCH(QString, answer);
        QFETCH(QString, typed);
        QFETCH(QString, composing);
        QFETCH(bool, right);
        ViewFixture view;
        Model& model = view.window.Model();
        model.setData(model.index(ViewFixture::row, Model::AnswerColumn), answer);
        auto* box = view.control<QLineEdit>("tryBox");
        box->setFocus();
        testing::TypeKeys(box, typed);
        // Return judges when nothing is being composed. With a composition open the button is
        // clicked instead, as Return would be a key for the input method.
        if (composing.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Return);
        } else {
            testing::EnterThroughInputMethod(box, composing, false);
            QTest::mouseClick(view.control("judgeButton"), Qt::LeftButton);
        }
        // From here on this is all the box held when it was judged: "give " and "up" make "give
        // up".
        typed += composing;
        QCOMPARE(view.visible("Label4"), right);
        QCOMPARE(view.visible("Label5"), !right);
        const QString verdict = view.control<QLabel>("verdictText")->text();
        // The start is compared because 不正解 contains 正解, so a search anywhere in the text would
        // accept the wrong verdict for the right one.
        QVERIFY2(verdict.startsWith(right ? QStringLiteral("正解") : QStringLiteral("不正解")), qPrintable(verdict));
        QCOMPARE(box->accessibleDescription(), verdict);

        // Judged again when the answer changes under it.
        model.setData(model.index(ViewFixture::row, Model::AnswerColumn), typed + QStringLiteral("!"));
        QVERIFY(view.visible("Label5"));
        // The answer now equals the box, so even the rows first judged wrong, such as "Give up",
        // turn right without another press of the button.
        model.setData(model.index(ViewFixture::row, Model::AnswerColumn), typed);
        QVERIFY(view.visible("Label4"));
    }

    // From the table, Tab goes round every control of the window that takes input, each named for a screen
    // reader, and none of the quiz window's, which is only a picture here; the mnemonics reach them directly.
    void everyControlIsReachableByKeyboard() {
        ViewFixture view;
        view.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&view.window));
        QWidget* table = &view.window.Table();
        table->setFocus();
        QList<QWidget*> chain;
        // The empty chain lets the first step run although the focus is on the table already. The
        // limit of 20 makes a round that never comes back fail the check below, not hang.
        for (int step = 0; step < 20 && (chain.isEmpty() || QApplication::focusWidget() != table); ++step) {
            chain << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), table);
        // One radio button stands for all three: Tab stops only at the checked one of a group, and
        // the arrow keys move within it.
        const QStringList expected{"questionTable", "viewQuestion", "tryBox",
                                   "judgeButton",   "problemList",  "problemCounts"};
        QStringList names;
        for (QWidget* widget : chain) {
            names << widget->objectName();
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
        }
        QCOMPARE(names, expected);

        QTest::keyClick(&view.window, Qt::Key_W, Qt::AltModifier);
        QTRY_VERIFY(view.visible("Label5"));  // a mnemonic clicks as a button is clicked: released a moment later
        QTest::keyClick(&view.window, Qt::Key_T, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("tryBox"));
        // This is the fixture's answer to question 12, so judging it has to turn the 不正解 view,
        // chosen just above, into 正解.
        QTest::keyClicks(QApplication::focusWidget(), "answer12");
        QTest::keyClick(&view.window, Qt::Key_J, Qt::AltModifier);  // presses 判定
        QTRY_VERIFY(view.visible("Label4"));
    }

    void theQuizWindowHereTakesNoFocusAndReadsNoFile() {
        ViewFixture view;
        // Gives work that was put off to the event loop its turn, so the checks below see the quiz
        // window after it and not before.
        QTest::qWait(0);
        Form2& quiz = view.window.Learner().QuizWindow();
        // The search goes through all levels, so controls nested in others are held to the rule as
        // well.
        for (QWidget* control : quiz.findChildren<QWidget*>()) {
            QCOMPARE(control->focusPolicy(), Qt::NoFocus);
        }
        QVERIFY(quiz.isVisible());
        QCOMPARE(view.shown("Label1"), QStringLiteral("問題 12"));
    }
};

}  // namespace tamvesio

// Makes the QApplication that widgets need and runs the private slots in order, each once for
// every row of the slot of the same name ending in _data.
QTEST_MAIN(tamvesio::LearnerViewTest)
#include "learner_view_test.moc"
