// Problems in a keystroke: F8 and Shift+F8 go round the cells with problems, errors first; the counts in the
// status bar, a line of the problems pane and a refused Save each lead to their cell; the filter shows only the
// rows with problems.
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

#include "editor/editor_window.h"
#include "editor/problem_navigation.h"
#include "editor/question_table_model.h"
#include "editor/question_table_view.h"
#include "editor_fixture.h"
#include "screens/font_substitutions.h"

namespace tamvesio {

using testing::AnswerNextBox;
using testing::SeenBox;
using Model = QuestionTableModel;

namespace {

// Question `number` with texts short enough to fit any face the machine draws them in: no problem at all.
QuestionRecord ShortQuestion(int number) {
    QuestionRecord record;
    record.Number = static_cast<std::int16_t>(number);
    record.Prompt = "問";
    record.LeadIn = "I";
    record.FollowOn = "it.";
    record.Answer = "got";
    record.ShownAnswer = "I got it.";
    return record;
}

std::map<int, QuestionRecord> ShortQuestions() {
    std::map<int, QuestionRecord> questions;
    for (int number = 1; number <= QuestionFileCount; ++number) {
        questions[number] = ShortQuestion(number);
    }
    return questions;
}

// A model holding the short questions, none of them with a problem.
void FillWithShortQuestions(Model& model) {
    model.Reset(Model::EmptySet(), {});
    model.ReplaceQuestions(ShortQuestions(), QStringLiteral("fill"));
}

// An error in the shown answer of question `number`: a character code page 932 cannot hold.
void MakeError(Model& model, int number) {
    QVERIFY(model.setData(model.index(number - 1, Model::ShownAnswerColumn), QStringLiteral("I got it 😀")));
}

// A warning in the prompt of question `number`: a line break, which the quiz shows as none.
void MakeWarning(Model& model, int number) {
    QVERIFY(model.setData(model.index(number - 1, Model::PromptColumn), QStringLiteral("問\n題")));
}

struct WindowFixture {
    WindowFixture() {
        SaveQuestions(folder(), ShortQuestions());
        window.OpenFolder(folder());
        window.show();
        window.activateWindow();
        window.Table().setFocus();
        window.Table().setCurrentIndex(model().index(0, Model::PromptColumn));
    }
    Model& model() { return window.Model(); }
    QModelIndex current() { return window.Table().currentIndex(); }

    std::filesystem::path folder() const { return std::filesystem::path(dir.path().toStdString()) / "question"; }

    QTemporaryDir dir;
    EditorWindow window;
};

}  // namespace

class ProblemNavigationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        InstallFontSubstitutions();
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void f8FromRowOneLandsOnTheOnlyErrorInRowSixty() {
        WindowFixture fixture;
        MakeError(fixture.model(), 60);
        QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
        QTest::keyClick(&fixture.window.Table(), Qt::Key_F8);
        QCOMPARE(fixture.current(), fixture.model().index(59, Model::ShownAnswerColumn));
        QCOMPARE(QApplication::focusWidget(), &fixture.window.Table());
        QTest::keyClick(&fixture.window.Table(), Qt::Key_F8, Qt::ShiftModifier);  // the only one, again
        QCOMPARE(fixture.current(), fixture.model().index(59, Model::ShownAnswerColumn));
    }

    // Questions 5 and 40 have errors in their shown answers, 20 and 50 warnings in their prompts: the warnings
    // are passed over while an error stands.
    void nextAndPreviousGoRoundTheErrorsFirst_data() {
        QTest::addColumn<int>("fromRow");  // -1: no current cell
        QTest::addColumn<int>("fromColumn");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<bool>("errors");  // false: the errors are fixed first
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        const int shown = Model::ShownAnswerColumn;
        const int prompt = Model::PromptColumn;
        QTest::addRow("from the top to the first error") << 0 << prompt << false << true << 4 << shown;
        QTest::addRow("over the warning to the next error") << 4 << shown << false << true << 39 << shown;
        QTest::addRow("round past the end") << 39 << shown << false << true << 4 << shown;
        QTest::addRow("backwards round past the start") << 4 << shown << true << true << 39 << shown;
        QTest::addRow("backwards from a cell before it in its row") << 39 << prompt << true << true << 4 << shown;
        QTest::addRow("no current cell: the first") << -1 << 0 << false << true << 4 << shown;
        QTest::addRow("no current cell, backwards: the last") << -1 << 0 << true << true << 39 << shown;
        QTest::addRow("without errors, the warnings") << 0 << prompt << false << false << 19 << prompt;
        QTest::addRow("without errors, backwards") << 19 << prompt << true << false << 49 << prompt;
    }
    void nextAndPreviousGoRoundTheErrorsFirst() {
        QFETCH(int, fromRow);
        QFETCH(int, fromColumn);
        QFETCH(bool, backwards);
        QFETCH(bool, errors);
        QFETCH(int, row);
        QFETCH(int, column);
        Model model;
        FillWithShortQuestions(model);
        MakeWarning(model, 20);
        MakeWarning(model, 50);
        if (errors) {
            MakeError(model, 5);
            MakeError(model, 40);
        }
        const QModelIndex from = fromRow < 0 ? QModelIndex() : model.index(fromRow, fromColumn);
        QCOMPARE(NextProblemCell(model, from, backwards), model.index(row, column));
    }

    void aSetWithoutProblemsHasNoCellToGoTo() {
        Model model;
        FillWithShortQuestions(model);
        QVERIFY(!NextProblemCell(model, model.index(0, 1), false).isValid());
        QVERIFY(!FirstProblemCell(model).isValid());
    }

    void aDoubleClickInTheProblemsPaneLandsOnItsCell() {
        WindowFixture fixture;
        QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
        MakeError(fixture.model(), 33);
        MakeWarning(fixture.model(), 33);
        fixture.window.Table().setCurrentIndex(fixture.model().index(32, Model::NumberColumn));
        auto* list = fixture.window.findChild<QListWidget*>(QStringLiteral("problemList"));
        const auto line = [list](const QString& column) {
            const QList<QListWidgetItem*> found = list->findItems(column, Qt::MatchContains);
            return found.isEmpty() ? nullptr : found.front();
        };
        QListWidgetItem* warning = line(Model::ColumnTitle(Model::PromptColumn));
        QVERIFY(warning);
        list->scrollToItem(warning);
        const QPoint at = list->visualItemRect(warning).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(fixture.current(), fixture.model().index(32, Model::PromptColumn));
        QCOMPARE(QApplication::focusWidget(), &fixture.window.Table());

        // Enter on a line does the same.
        list->setFocus();
        list->setCurrentItem(line(Model::ColumnTitle(Model::ShownAnswerColumn)));
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(fixture.current(), fixture.model().index(32, Model::ShownAnswerColumn));
    }

    void aClickOnTheCountsGoesToTheFirstProblem() {
        WindowFixture fixture;
        MakeWarning(fixture.model(), 3);
        MakeError(fixture.model(), 44);
        auto* counts = fixture.window.findChild<QToolButton*>(QStringLiteral("problemCounts"));
        QVERIFY(counts->isEnabled());
        QTest::mouseClick(counts, Qt::LeftButton);
        QCOMPARE(fixture.current(), fixture.model().index(43, Model::ShownAnswerColumn));
    }

    void aRefusedSaveSelectsTheFirstCellWithAnError() {
        WindowFixture fixture;
        MakeWarning(fixture.model(), 2);
        MakeError(fixture.model(), 51);
        MakeError(fixture.model(), 66);
        SeenBox refused;
        AnswerNextBox("saveRefusedBox", QStringLiteral("OK"), &refused);
        QVERIFY(!fixture.window.Save());
        QVERIFY(refused.shown);
        QCOMPARE(fixture.current(), fixture.model().index(50, Model::ShownAnswerColumn));
    }

    void theFilterShowsOnlyTheRowsWithProblems() {
        WindowFixture fixture;
        MakeWarning(fixture.model(), 8);
        MakeError(fixture.model(), 61);
        QuestionTableView& table = fixture.window.Table();
        auto* filter = fixture.window.findChild<QAction*>(QStringLiteral("actionProblemRowsOnly"));
        filter->trigger();
        QList<int> shown;
        for (int row = 0; row < QuestionFileCount; ++row) {
            if (!table.isRowHidden(row)) {
                shown << row;
            }
        }
        QCOMPARE(shown, (QList<int>{7, 60}));
        QVERIFY(!table.isRowHidden(table.currentIndex().row()));

        // A row fixed under the filter stays until the filter is applied again; one that gains a problem shows.
        fixture.model().UndoStack().undo();  // the error of 61
        QVERIFY(fixture.model().ProblemsOf(60).empty());
        QVERIFY(!table.isRowHidden(60));
        MakeError(fixture.model(), 12);
        QVERIFY(!table.isRowHidden(11));
        filter->trigger();
        filter->trigger();
        QVERIFY(table.isRowHidden(60));
        QVERIFY(!table.isRowHidden(11));
        filter->trigger();  // off: every row
        for (int row = 0; row < QuestionFileCount; ++row) {
            QVERIFY(!table.isRowHidden(row));
        }
    }
};

}  // namespace tamvesio

QTEST_MAIN(tamvesio::ProblemNavigationTest)
#include "problem_navigation_test.moc"
