// The question set as a table: edits, pastes and imports as single undo steps with the clean state, the live
// checks in the problems column, the rows of unreadable files, and cells as a screen reader reads them.
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "editor/question_table_model.h"
#include "editor/question_table_view.h"
#include "editor_fixture.h"
#include "screens/font_substitutions.h"

namespace tamvesio {

using testing::FixtureFolder;
using testing::FixtureQuestion;
using Model = QuestionTableModel;

namespace {

// Tests the question table's model without the editor window, adding a table view only where the
// clipboard or a screen reader goes through one. Most tests load the fixture folder into a new
// model with Reset, which leaves a clean undo stack, then change cells through setData,
// ReplaceQuestions or the view. What follows is read from four places that have to agree: the
// cells, the undo stack, the set of unsaved questions and the list of errors. An undo at the end
// usually shows that all of them return to where they began.
QString Cell(const Model& model, int row, int column, int role = Qt::DisplayRole) {
    return model.data(model.index(row, column), role).toString();
}

// The text of a text cell as the fixture set has it.
QString FixtureText(int row, int column) {
    // Fixture questions are asked for by number, which is one more than the row.
    const QuestionRecord fixture = FixtureQuestion(row + 1);
    // The order has to be that of the table's columns from the prompt to the shown answer, because
    // the next line picks by distance from the prompt: the prompt is 0, the shown answer 4.
    const std::array texts{fixture.Prompt, fixture.LeadIn, fixture.FollowOn, fixture.Answer, fixture.ShownAnswer};
    // A column outside these five makes at() throw; one before the prompt gives a negative
    // distance, which turns into a huge index.
    return QString::fromStdString(texts.at(column - Model::PromptColumn));
}

}  // namespace

// Every test has a model of its own, so no undo step or unsaved mark passes from one to the next.
// The clipboard is shared by the whole application, so the paste test sets it before it reads it.
class QuestionTableModelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallFontSubstitutions(); }

    void anEditIsOneStepThatUndoAndRedoFollow() {
        FixtureFolder folder;
        Model model;
        model.Reset(LoadQuestionSet(folder.path()), folder.path());
        // The starting point for the rest: loading is not a step to undo and leaves nothing to
        // save.
        QVERIFY(model.UndoStack().isClean());
        QVERIFY(model.UnsavedQuestions().empty());

        QVERIFY(model.setData(model.index(11, Model::AnswerColumn), QStringLiteral("give")));
        QCOMPARE(model.UndoStack().count(), 1);
        QVERIFY(!model.UndoStack().isClean());
        QCOMPARE(model.UndoStack().undoText(), QStringLiteral("12 番の答えの変更"));
        QCOMPARE(QString::fromStdString(model.Record(11)->Answer), QStringLiteral("give"));
        QCOMPARE(model.UnsavedQuestions().size(), size_t(1));
        // Unsaved questions are listed by number, not by row: the edit in row 11 appears as 12, as
        // it does in the undo text.
        QVERIFY(model.UnsavedQuestions().contains(12));

        model.UndoStack().undo();
        QCOMPARE(Cell(model, 11, Model::AnswerColumn), QStringLiteral("answer12"));
        // Undo leads back to the point where the stack was clean, so the question stops counting
        // as unsaved without having been written.
        QVERIFY(model.UndoStack().isClean());
        QVERIFY(model.UnsavedQuestions().empty());

        model.UndoStack().redo();
        QCOMPARE(Cell(model, 11, Model::AnswerColumn), QStringLiteral("give"));
        QVERIFY(!model.UndoStack().isClean());

        // The same text again changes nothing and pushes nothing.
        QVERIFY(!model.setData(model.index(11, Model::AnswerColumn), QStringLiteral("give")));
        // A refused edit must not reach the stack, or the user would meet an undo that does
        // nothing.
        QCOMPARE(model.UndoStack().count(), 1);
        // Neither the number nor the problems are edited.
        QVERIFY(!(model.flags(model.index(0, Model::NumberColumn)) & Qt::ItemIsEditable));
        QVERIFY(!(model.flags(model.index(0, Model::ProblemsColumn)) & Qt::ItemIsEditable));
        // The flags only keep a view from opening an editor; setData can be called without asking
        // them, so it has to refuse by itself.
        QVERIFY(!model.setData(model.index(0, Model::ProblemsColumn), QStringLiteral("x")));
    }

    void pasteOfARangeIsOneStep_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("changedCells");
        // The clipboard holds two rows of three cells. Here they all fit: rows 4 and 5, prompt to
        // follow-on, make 6.
        QTest::addRow("2 x 3 from the prompt") << int(Model::PromptColumn) << 4 << 6;
        QTest::addRow("from the shown answer: the columns past it are left out")
            << int(Model::ShownAnswerColumn) << 4 << 2;
        // Row 69 is the last, so only the first line of the block has a place: one row of three
        // cells makes 3. From the shown answer above, one column of two rows makes 2.
        QTest::addRow("from the last row: the row past it is left out") << int(Model::PromptColumn) << 69 << 3;
    }
    void pasteOfARangeIsOneStep() {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(int, changedCells);
        FixtureFolder folder;
        Model model;
        model.Reset(LoadQuestionSet(folder.path()), folder.path());
        QuestionTableView table(model);
        // As LibreOffice Calc puts a range of cells on the clipboard; the quoted cell holds a tab.
        QApplication::clipboard()->setText(QStringLiteral("a\tb\t\"c\tc\"\r\nd\te\tf\r\n"));
        // The current cell is where the top left cell of the block goes.
        table.setCurrentIndex(model.index(row, column));
        table.PasteCells();

        QCOMPARE(model.UndoStack().count(), 1);
        int changed = 0;
        // Every text cell of the table is compared, not just the target, so a cell changed by
        // mistake elsewhere spoils the count too.
        for (int r = 0; r < model.rowCount(); ++r) {
            for (int c = Model::PromptColumn; c <= Model::ShownAnswerColumn; ++c) {
                changed += Cell(model, r, c, Qt::EditRole) != FixtureText(r, c) ? 1 : 0;
            }
        }
        // This also shows that the line break closing the clipboard text starts no third row: one
        // more emptied prompt would make 7 in the first case.
        QCOMPARE(changed, changedCells);
        QCOMPARE(Cell(model, row, column), QStringLiteral("a"));
        if (column == Model::PromptColumn) {
            // The quotes are gone and the tab is kept inside the cell. Split at that tab, the row
            // would have had four cells. Only a paste from the prompt brings this third cell into
            // the table.
            QCOMPARE(Cell(model, row, Model::FollowOnColumn, Qt::EditRole), QStringLiteral("c\tc"));
        }
        // One undo has to take back the whole block, as it was pushed as one step.
        model.UndoStack().undo();
        QVERIFY(model.UndoStack().isClean());
        QCOMPARE(Cell(model, row, column), FixtureText(row, column));
        QVERIFY(model.UnsavedQuestions().empty());
    }

    void copyPutsTheSelectedRectangleOnTheClipboard() {
        FixtureFolder folder;
        Model model;
        model.Reset(LoadQuestionSet(folder.path()), folder.path());
        QuestionTableView table(model);
        // Rows 1 and 2 by two neighbouring columns: the rectangle is four cells, of questions 2
        // and 3.
        table.selectionModel()->select(
            QItemSelection(model.index(1, Model::AnswerColumn), model.index(2, Model::ShownAnswerColumn)),
            QItemSelectionModel::ClearAndSelect);
        table.CopyCells();
        // Tabs part the cells and each row ends in CR LF, the last one too, which is the form the
        // paste test feeds in.
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("answer2\tLead 2 answer2 follow 2.\r\nanswer3\tLead 3 answer3 follow 3.\r\n"));

        // Cut empties exactly those cells, as one step.
        table.CutCells();
        QCOMPARE(model.UndoStack().count(), 1);
        QCOMPARE(Cell(model, 2, Model::ShownAnswerColumn), QString());
        // The follow-on lies just left of the rectangle, so it would be the first to go if the cut
        // reached too far.
        QCOMPARE(Cell(model, 2, Model::FollowOnColumn), QStringLiteral("follow 3."));
    }

    void anImportIsOneStep() {
        FixtureFolder folder;
        Model model;
        model.Reset(LoadQuestionSet(folder.path()), folder.path());
        std::map<int, QuestionRecord> imported;
        for (const int number : {3, 40, 70}) {
            // A copy of what is loaded already, so that the prompt set on the next line is all
            // that differs.
            imported[number] = FixtureQuestion(number);
            imported[number].Prompt = "読み込んだ問題";
        }
        imported[5] = FixtureQuestion(5);  // as it is already: not a change
        QVERIFY(model.ReplaceQuestions(imported, QStringLiteral("読み込み")));
        QCOMPARE(model.UndoStack().count(), 1);
        // The map held four questions, but number 5 equals what is there and is not counted.
        QCOMPARE(model.UnsavedQuestions().size(), size_t(3));
        QCOMPARE(Cell(model, 39, Model::PromptColumn), QStringLiteral("読み込んだ問題"));
        // A single undo takes back all three questions, which the clean stack below confirms.
        model.UndoStack().undo();
        QCOMPARE(Cell(model, 39, Model::PromptColumn), QStringLiteral("問題 40"));
        QVERIFY(model.UndoStack().isClean());
    }

    void problemsFollowTheCellsAsTheyChange_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kind");  // "エラー", "警告" or "" for none
        QTest::addColumn<QString>("named");
        // An emoji takes two UTF-16 units in a QString; the problem has to name the one character,
        // U+1F600, and not its halves.
        QTest::addRow("an emoji in the answer") << int(Model::AnswerColumn) << "give😀"
                                                << "エラー"
                                                << "U+1F600";
        QTest::addRow("a character beyond code page 932") << int(Model::PromptColumn) << "𠮷野家"
                                                          << "エラー"
                                                          << "U+20BB7";
        QTest::addRow("a double quote") << int(Model::LeadInColumn) << "Say \"hi\""
                                        << "エラー"
                                        << "\"";
        // The quiz reads it back, but its window runs the two lines together.
        QTest::addRow("a line break in the prompt") << int(Model::PromptColumn) << "一行目\n二行目"
                                                    << "警告"
                                                    << "改行";
        QTest::addRow("a wave dash from an input method: saved as ～") << int(Model::PromptColumn) << "5〜6 人"
                                                                       << "警告"
                                                                       << "U+301C";
        QTest::addRow("an empty answer") << int(Model::AnswerColumn) << ""
                                         << "警告"
                                         << "空";
    }
    void problemsFollowTheCellsAsTheyChange() {
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, kind);
        QFETCH(QString, named);
        FixtureFolder folder;
        Model model;
        model.Reset(LoadQuestionSet(folder.path()), folder.path());
        const int row = 6;
        // The row starts without problems, so what is found after the edit comes from the edit.
        QCOMPARE(Cell(model, row, Model::ProblemsColumn), QString());
        QVERIFY(model.data(model.index(row, column), Qt::DecorationRole).isNull());

        model.setData(model.index(row, column), text);
        const QString problems = Cell(model, row, Model::ProblemsColumn);
        // Only the start is compared: an edit may bring other problems into the row, and the kind
        // expected here has to lead.
        QVERIFY2(problems.startsWith(kind + QStringLiteral(": ")), qPrintable(problems));
        QVERIFY2(Cell(model, row, Model::ProblemsColumn, Qt::ToolTipRole).contains(named), qPrintable(problems));
        // The cell itself carries the mark and says why, also to a screen reader.
        const QIcon mark = model.data(model.index(row, column), Qt::DecorationRole).value<QIcon>();
        QVERIFY(!mark.isNull());
        const QIcon expected =
            model.ProblemIcon(kind == QStringLiteral("エラー") ? Severity::Error : Severity::Warning);
        // QIcon has no comparison of its own. Copies of one icon share a cache key, so this holds
        // only while the cell and ProblemIcon hand out the same icon, not two drawn alike.
        QCOMPARE(mark.cacheKey(), expected.cacheKey());
        QVERIFY(Cell(model, row, column, Qt::AccessibleDescriptionRole).startsWith(kind));
        // Errors, and only they, keep the set from being saved.
        QCOMPARE(model.Errors().empty(), kind != QStringLiteral("エラー"));

        // Problems have to be worked out again on undo just as on an edit, or the mark and the
        // error would outlive the text that caused them.
        model.UndoStack().undo();
        QCOMPARE(Cell(model, row, Model::ProblemsColumn), QString());
        QVERIFY(model.Errors().empty());
    }

    void aScreenReaderHearsWhichCellsAreReadOnly() {
        Model model;
        model.Reset(Model::EmptySet(), {});
        for (const int column : {int(Model::NumberColumn), int(Model::ProblemsColumn)}) {
            QVERIFY(!(model.flags(model.index(3, column)) & Qt::ItemIsEditable));
            // The end is compared, since the description of a cell may have other words before the
            // note.
            QVERIFY2(Cell(model, 3, column, Qt::AccessibleDescriptionRole).endsWith(QStringLiteral("読み取り専用")),
                     qPrintable(Cell(model, 3, column, Qt::AccessibleDescriptionRole)));
        }
        // A cell that can be edited and has no problem adds nothing to what is read out, even when
        // it is empty as here.
        QVERIFY(Cell(model, 3, Model::PromptColumn, Qt::AccessibleDescriptionRole).isEmpty());
    }

    void errorsAndWarningsHaveIconsOfTheirOwn() {
        Model model;
        // The model has had no Reset: the icons do not depend on a loaded set.
        QVERIFY(!model.ProblemIcon(Severity::Error).isNull());
        QVERIFY(!model.ProblemIcon(Severity::Warning).isNull());
        QVERIFY(model.ProblemIcon(Severity::Error).cacheKey() != model.ProblemIcon(Severity::Warning).cacheKey());
    }

    void aFileTheQuizCannotReadIsARowThatSaysWhy() {
        FixtureFolder folder;
        std::filesystem::remove(folder.file(5));
        {
            // The inner block ends the life of this QFile, which closes it and writes out its text
            // before the folder is loaded below.
            QFile broken(QString::fromStdString(folder.file(9).string()));
            QVERIFY(broken.open(QIODevice::WriteOnly));
            // The quote is never closed, so the file is there but can't be read as a question;
            // number 5, removed above, is the case of a file that is not there.
            broken.write("9,\"open quote");
        }
        Model model;
        model.Reset(LoadQuestionSet(folder.path()), folder.path());
        for (const int row : {4, 8}) {
            // Such a row has no record at all, not an empty one, so code that takes a row's record
            // has to test it before using it.
            QVERIFY(!model.Record(row));
            const QString problems = Cell(model, row, Model::ProblemsColumn);
            QVERIFY2(problems.startsWith(QStringLiteral("エラー: ")), qPrintable(problems));
            // The problem names the file by question number: row 4 gives 5.txt, row 8 gives 9.txt.
            QVERIFY2(problems.contains(QStringLiteral("%1.txt").arg(row + 1)), qPrintable(problems));
            QCOMPARE(Cell(model, row, Model::PromptColumn), QString());
        }
        // Not a question that stops the others from being saved, and nothing to write for it.
        QVERIFY(model.Errors().empty());
        QVERIFY(model.UnsavedQuestions().empty());

        // Typing into the row makes a question of it, numbered as its file.
        model.setData(model.index(4, Model::AnswerColumn), QStringLiteral("new"));
        QVERIFY(model.Record(4));
        QCOMPARE(int(model.Record(4)->Number), 5);
        // Only the message about the file has to go. The new question still has empty cells, which
        // may have problems of their own.
        QVERIFY(!Cell(model, 4, Model::ProblemsColumn).contains(QStringLiteral("5.txt")));
        QVERIFY(model.UnsavedQuestions().contains(5));
        model.UndoStack().undo();
        // Undo goes back to no record, not to a question with empty texts, and with it the message
        // about the file returns.
        QVERIFY(!model.Record(4));
        QVERIFY(Cell(model, 4, Model::ProblemsColumn).contains(QStringLiteral("5.txt")));
    }

    void anEmptySetIsSeventyQuestionsNoneOnDisk() {
        Model model;
        model.Reset(Model::EmptySet(), {});
        QCOMPARE(model.rowCount(), 70);
        QCOMPARE(Cell(model, 69, Model::NumberColumn), QStringLiteral("70"));
        // A clean stack only says that there is nothing to undo back to; it does not mean that
        // nothing is left to write, as the count below shows.
        QVERIFY(model.UndoStack().isClean());
        // Saved as a whole the first time, so that the quiz finds every file.
        QCOMPARE(model.UnsavedQuestions().size(), size_t(70));
    }

    void aCellIsReadWithItsColumn_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("heard");
        QTest::addRow("the answer") << int(Model::AnswerColumn) << "give" << QStringLiteral("答え: give");
        QTest::addRow("an empty lead-in") << int(Model::LeadInColumn) << "" << QStringLiteral("前の英文: （空）");
        // Row 2 is question 3. The number can't be edited, so the empty text this row hands to
        // setData must leave it at 3.
        QTest::addRow("the number") << int(Model::NumberColumn) << "" << QStringLiteral("番号: 3");
    }
    void aCellIsReadWithItsColumn() {
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, heard);
        Model model;
        model.Reset(Model::EmptySet(), {});
        // The result is not checked because not every row changes a cell: the number refuses the
        // edit, and the lead-in is empty already.
        model.setData(model.index(2, column), text);
        QuestionTableView table(model);
        table.show();
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&table);
        QVERIFY(view && view->tableInterface());
        // Row and column are those of the model, so the cell found here is the one edited above.
        QAccessibleInterface* cell = view->tableInterface()->cellAt(2, column);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), heard);
        // The column's description is the same title that opens the cell's name, such as 答え in
        // "答え: give", so both ways of reading agree.
        QCOMPARE(view->tableInterface()->columnDescription(column), Model::ColumnTitle(column));
    }
};

}  // namespace tamvesio

// The tests need a QApplication for the clipboard, the icons and the table view; this makes one
// and then runs the slots above.
QTEST_MAIN(tamvesio::QuestionTableModelTest)
#include "question_table_model_test.moc"
