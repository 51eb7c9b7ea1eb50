// Editing cells in place by keyboard, as a spreadsheet does: typing or F2 starts, Enter keeps, Esc drops, an
// input method's composition starts an edit too, and Delete empties the selected cells.
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include "editor/question_table_model.h"
#include "editor/question_table_view.h"
#include "screens/font_substitutions.h"
#include "support/typing.h"

namespace tamvesio {

using Model = QuestionTableModel;

namespace {

// The model is declared before the view because the view's constructor takes it, and members are
// destroyed in reverse, so the view is gone before the model it shows. The tests start with the
// fifth row's answer cell current, and keys sent to the table act on that cell.
struct TableFixture {
    TableFixture() : table(model) {
        model.Reset(Model::EmptySet(), {});
        table.show();
        table.activateWindow();
        table.setFocus();
        table.setCurrentIndex(model.index(4, Model::AnswerColumn));
    }

    // The open editor is found through the keyboard focus. The cast gives null when the focus is
    // on the table itself or nowhere, so a non-null result means that an edit is open.
    QLineEdit* editor() const { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
    // This reads the model, not the line edit, so text still being typed does not show here until
    // it is committed.
    QString answer() const { return model.data(model.index(4, Model::AnswerColumn), Qt::EditRole).toString(); }

    Model model;
    QuestionTableView table;
};

}  // namespace

class TableEditingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallFontSubstitutions(); }

    void anEditStartsAndEndsByKeyboard_data() {
        QTest::addColumn<QString>("start");  // "type", "F2" or "composition"
        QTest::addColumn<Qt::Key>("end");
        // The cell holds "old" at the start of each row: typing replaces that text, while F2 opens
        // it for further typing, hence "give" against "oldgive".
        QTest::addColumn<QString>("kept");
        QTest::addRow("typing, then Enter keeps") << "type" << Qt::Key_Return << QStringLiteral("give");
        QTest::addRow("F2, then Enter keeps") << "F2" << Qt::Key_Return << QStringLiteral("oldgive");
        QTest::addRow("typing, then Esc drops") << "type" << Qt::Key_Escape << QStringLiteral("old");
        QTest::addRow("an input method's composition, then Enter keeps")
            << "composition" << Qt::Key_Return << QStringLiteral("ぎ");
    }
    void anEditStartsAndEndsByKeyboard() {
        QFETCH(QString, start);
        QFETCH(Qt::Key, end);
        QFETCH(QString, kept);
        TableFixture fixture;
        fixture.model.setData(fixture.model.index(4, Model::AnswerColumn), QStringLiteral("old"));
        // Counted after "old" is stored, so that whatever setData pushed is left out of the
        // comparison at the end.
        const int steps = fixture.model.UndoStack().count();
        // Without an active window the application has no focus widget, and editor() would give
        // null even with an edit open.
        QVERIFY(QTest::qWaitForWindowActive(&fixture.table));

        if (start == QStringLiteral("F2")) {
            QTest::keyClick(&fixture.table, Qt::Key_F2);
            QVERIFY(fixture.editor());
            // End clears a selection and puts the cursor behind "old"; with the text still
            // selected, the typed letters would replace it.
            QTest::keyClick(fixture.editor(), Qt::Key_End);
            QTest::keyClicks(fixture.editor(), "give");
        } else if (start == QStringLiteral("type")) {
            // The first letter goes to the table and must both open the editor and land in it;
            // only the rest is sent to the editor.
            QTest::keyClicks(&fixture.table, "g");
            QVERIFY(fixture.editor());
            QTest::keyClicks(fixture.editor(), "ive");
        } else {
            // The same character is sent twice, first to the table and then to the editor, yet a
            // single one is expected: the composition that opens the edit must not leave its own
            // copy behind.
            testing::EnterThroughInputMethod(&fixture.table, QStringLiteral("ぎ"), false);
            QVERIFY(fixture.editor());
            testing::EnterThroughInputMethod(fixture.editor(), QStringLiteral("ぎ"), true);
        }
        QCOMPARE(fixture.answer(), QStringLiteral("old"));  // nothing is kept before the edit ends
        QTest::keyClick(fixture.editor(), end);
        // The cell's delegate ends the edit once the key has been handled.
        QTRY_COMPARE(QApplication::focusWidget(), &fixture.table);
        QCOMPARE(fixture.answer(), kept);
        // A kept edit is one undo step however many keys it took, and a dropped edit adds none.
        QCOMPARE(fixture.model.UndoStack().count(), steps + (kept == QStringLiteral("old") ? 0 : 1));
    }

    void anOpenEditIsKeptBeforeTheSetIsSaved() {
        TableFixture fixture;
        QVERIFY(QTest::qWaitForWindowActive(&fixture.table));
        QTest::keyClicks(&fixture.table, "g");
        testing::EnterThroughInputMethod(fixture.editor(), QStringLiteral("ive"), false);
        // No key ends this edit, and the answer is read straight afterwards without waiting, so
        // the commit must have reached the model by the time the call returns.
        fixture.table.CommitEdit();
        QCOMPARE(fixture.answer(), QStringLiteral("give"));
    }

    void deleteEmptiesTheSelectedCellsAsOneStep() {
        TableFixture fixture;
        // Three rows are filled but only the first two get selected; the third shows that Delete
        // stays within the selection.
        for (int row = 0; row < 3; ++row) {
            fixture.model.setData(fixture.model.index(row, Model::PromptColumn), QStringLiteral("p"));
            fixture.model.setData(fixture.model.index(row, Model::LeadInColumn), QStringLiteral("l"));
        }
        const int steps = fixture.model.UndoStack().count();
        // The rectangle starts at the number column on purpose, so that it also covers cells
        // Delete must leave as they are.
        fixture.table.selectionModel()->select(
            QItemSelection(fixture.model.index(0, Model::NumberColumn), fixture.model.index(1, Model::LeadInColumn)),
            QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(&fixture.table, Qt::Key_Delete);
        // Two rows with a prompt and a lead-in each are emptied, but a single undo must bring them
        // all back.
        QCOMPARE(fixture.model.UndoStack().count(), steps + 1);
        for (int row = 0; row < 3; ++row) {
            const QString expected = row < 2 ? QString() : QStringLiteral("p");
            QCOMPARE(fixture.model.data(fixture.model.index(row, Model::PromptColumn)).toString(), expected);
        }
        QCOMPARE(fixture.model.data(fixture.model.index(0, Model::NumberColumn)).toString(), QStringLiteral("1"));
    }
};

}  // namespace tamvesio

QTEST_MAIN(tamvesio::TableEditingTest)
#include "table_editing_test.moc"
