// 検索 and 置換: the next cell holding a text, round past the end, with or without its letter case; the bar's
// keys; the texts or the problems, never both; replacing cell by cell and all at once.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTranslator>

#include "editor/editor_window.h"
#include "editor/find_bar.h"
#include "editor/question_table_model.h"
#include "editor/question_table_view.h"
#include "editor/translations.h"
#include "screens/font_substitutions.h"

namespace tamvesio {

using Model = QuestionTableModel;

namespace {

// Four rows of three columns; the texts searched are in columns 1 and 2.
//   row 0: -, "take it",  "x"
//   row 1: -, "y",        "TAKE"
//   row 2: -, "z",        "z"
//   row 3: -, "mistake",  "w"
void Fill(QStandardItemModel& model) {
    // Text i lands in row i / 2, column 1 + i % 2, so i = 3, "TAKE", goes to row 1, column 2.
    // Changing the order or the number of texts moves the cells that the expectations below name
    // by row and column.
    const QStringList texts{"take it", "x", "y", "TAKE", "z", "z", "mistake", "w"};
    model.setRowCount(4);
    model.setColumnCount(3);
    for (int i = 0; i < texts.size(); ++i) {
        // The model takes ownership of the new item. Column 0 is given no item, yet its indexes
        // are valid, which the case starting from row 1, column 0 needs.
        model.setItem(i / 2, 1 + i % 2, new QStandardItem(texts[i]));
    }
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, and feeds a slot from the one of
// the same name ending in _data. No state is kept between tests: each builds its own model or
// window, so a test can be run alone.
class FindTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        InstallFontSubstitutions();
        // The tests below destroy their windows as they end. Without this, the closing of a last
        // window could ask the application to quit while later tests still need its events.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void findsTheNextCellRoundTheEnd_data() {
        QTest::addColumn<int>("fromRow");
        QTest::addColumn<int>("fromColumn");  // -1: no current cell
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<int>("row");  // -1: none
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("wrapped");
        QTest::addColumn<bool>("matchCase");
        // With column -1 the row is ignored: the search gets an invalid index and begins at the
        // first cell.
        QTest::addRow("from nowhere: the first") << 0 << -1 << "take" << false << 0 << 1 << false << false;
        QTest::addRow("letter case aside") << 0 << 1 << "take" << false << 1 << 2 << false << false;
        QTest::addRow("inside a word") << 1 << 2 << "take" << false << 3 << 1 << false << false;
        // After row 3, column 1 comes "w" in column 2, which does not match. The search then
        // passes the end and meets "take it" in row 0, so wrapped is true.
        QTest::addRow("round past the end") << 3 << 1 << "take" << false << 0 << 1 << true << false;
        QTest::addRow("backwards") << 3 << 1 << "take" << true << 1 << 2 << false << false;
        QTest::addRow("backwards round past the start") << 0 << 1 << "take" << true << 3 << 1 << true << false;
        // Two neighbouring cells hold "z". Starting on the first, the search steps to the second
        // in the same row, with no turn past the end.
        QTest::addRow("the only one is the current cell") << 2 << 1 << "z" << false << 2 << 2 << false << false;
        // The start is the last cell and is itself looked at last, after a full round. The hit is
        // therefore the start again, with wrapped true.
        QTest::addRow("found only in the cell it starts from") << 3 << 2 << "w" << false << 3 << 2 << true << false;
        QTest::addRow("a column not searched counts as its row's start")
            << 1 << 0 << "y" << false << 1 << 1 << false << false;
        // wrapped is false here although the search has been through all the cells: the flag
        // speaks of how a hit was reached, and there is none.
        QTest::addRow("nowhere") << 0 << 1 << "nothing" << false << -1 << -1 << false << false;
        QTest::addRow("an empty text finds nothing") << 0 << 1 << "" << false << -1 << -1 << false << false;
        // "TAKE" in row 1 comes first but differs in case, so the hit is the "take" within
        // "mistake" in row 3.
        QTest::addRow("letter case counting passes over another case")
            << 0 << 1 << "take" << false << 3 << 1 << false << true;
        QTest::addRow("letter case counting: only the same case")
            << 0 << 1 << "TAKE" << false << 1 << 2 << false << true;
    }
    void findsTheNextCellRoundTheEnd() {
        QFETCH(int, fromRow);
        QFETCH(int, fromColumn);
        QFETCH(QString, text);
        QFETCH(bool, backwards);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(bool, wrapped);
        QFETCH(bool, matchCase);
        QStandardItemModel model;
        Fill(model);
        const QModelIndex from = fromColumn < 0 ? QModelIndex() : model.index(fromRow, fromColumn);
        // Starts as the opposite of what is expected, so the last comparison passes only if
        // FindCell writes the flag, also when it finds nothing.
        bool wentRound = !wrapped;
        const Qt::CaseSensitivity letterCase = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
        const QModelIndex found = FindCell(model, from, text, {1, 2}, backwards, &wentRound, letterCase);
        QCOMPARE(found.isValid() ? found.row() : -1, row);
        QCOMPARE(found.isValid() ? found.column() : -1, column);
        QCOMPARE(wentRound, wrapped);
    }

    void theBarFindsWithEnterAndShiftEnterAndClosesWithEsc() {
        EditorWindow window;
        Model& model = window.Model();
        // The two words differ in their first letter's case, so finding both also shows that the
        // bar disregards case until told otherwise.
        model.setData(model.index(9, Model::AnswerColumn), QStringLiteral("needle"));
        model.setData(model.index(19, Model::PromptColumn), QStringLiteral("Needle"));
        window.show();
        window.activateWindow();
        // Focus is given to a widget only in an active window, so the focusWidget checks below
        // would fail without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.Table().setFocus();
        QTest::keyClick(&window.Table(), Qt::Key_F, Qt::ControlModifier);
        auto* box = window.findChild<QLineEdit*>(QStringLiteral("findBox"));
        QVERIFY(box->isVisible());
        QCOMPARE(QApplication::focusWidget(), box);

        QTest::keyClicks(box, "needle");
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(window.Table().currentIndex(), model.index(9, Model::AnswerColumn));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(window.Table().currentIndex(), model.index(19, Model::PromptColumn));
        QTest::keyClick(box, Qt::Key_Return);  // round again
        QCOMPARE(window.Table().currentIndex(), model.index(9, Model::AnswerColumn));
        QVERIFY(window.findChild<QLabel*>(QStringLiteral("findOutcome"))->text().contains(QStringLiteral("先頭から")));
        // Backwards from row 9 there is no earlier hit, so the search goes round past the start to
        // row 19.
        QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(window.Table().currentIndex(), model.index(19, Model::PromptColumn));
        QCOMPARE(QApplication::focusWidget(), box);  // the box keeps the focus for the next search

        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(!box->isVisible());
        QCOMPARE(QApplication::focusWidget(), &window.Table());
    }

    // Every problem quotes its cell, so searching both would find each place twice: the box says which.
    void theTextsOrTheProblemsAreSearchedNeverBoth_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("problems");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QList<int>>("rows");  // every row found, in order, before the search comes round
        QTest::addColumn<int>("column");
        const int texts = Model::AnswerColumn;
        const int problems = Model::ProblemsColumn;
        // The cell in row 29 is " needle ", whose outer spaces give it a problem. The same word
        // can thus be found in two columns, and the expected column tells which was searched.
        QTest::addRow("texts: a word typed in a cell") << "needle" << false << false << QList<int>{29} << texts;
        QTest::addRow("problems: the same word, quoted by its problem, found once")
            << "needle" << true << false << QList<int>{29} << problems;
        // Row 4 has this word as its own text; row 9 has a quotation mark, and the word appears in
        // its problem. The same search therefore gives row 4 or row 9, depending on the check box.
        QTest::addRow("texts: the words of the problems are not searched")
            << "引用符" << false << false << QList<int>{4} << int(Model::PromptColumn);
        QTest::addRow("problems: the texts are not searched") << "引用符" << true << false << QList<int>{9} << problems;
        QTest::addRow("problems: the kind of problem, in every row that has it")
            << "前後に空白" << true << false << QList<int>{29, 39} << problems;
        QTest::addRow("problems in English: the English wording")
            << "double quote" << true << true << QList<int>{9} << problems;
        QTest::addRow("problems in English: not the Japanese one")
            << "引用符" << true << true << QList<int>{} << problems;
    }
    void theTextsOrTheProblemsAreSearchedNeverBoth() {
        QFETCH(QString, text);
        QFETCH(bool, problems);
        QFETCH(bool, english);
        QFETCH(QList<int>, rows);
        QFETCH(int, column);
        QTranslator translator;
        // Loaded in every case, so a missing translation fails the Japanese cases too. It is
        // installed before the window is built, so that words translated during construction are
        // already English.
        QVERIFY(translator.load(QString::fromLatin1(EnglishTranslation)));
        if (english) {
            QVERIFY(QCoreApplication::installTranslator(&translator));
        }
        EditorWindow window;
        Model& model = window.Model();
        model.setData(model.index(4, Model::PromptColumn), QStringLiteral("引用符"));
        model.setData(model.index(9, Model::PromptColumn), QStringLiteral("say \"hi\""));
        model.setData(model.index(29, Model::AnswerColumn), QStringLiteral(" needle "));
        model.setData(model.index(39, Model::AnswerColumn), QStringLiteral("pin "));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.Table().setFocus();
        // As no search can land in this column, a current cell still here after Enter means that
        // nothing was found.
        const QModelIndex start = model.index(0, Model::NumberColumn);  // neither a text nor a problem
        window.Table().setCurrentIndex(start);
        QTest::keyClick(&window.Table(), Qt::Key_F, Qt::ControlModifier);
        auto* box = window.findChild<QLineEdit*>(QStringLiteral("findBox"));
        auto* searchProblems = window.findChild<QCheckBox*>(QStringLiteral("findProblems"));
        searchProblems->setChecked(problems);
        box->insert(text);  // key clicks type no Japanese

        QList<int> found;
        // Makes one search more than there are expected rows, so a surplus hit would show in the
        // list. For {29, 39} the three searches reach 29, 39 and 29 again, which ends the loop;
        // for an empty list the single search stays at the start.
        for (int i = 0; i <= rows.size(); ++i) {
            QTest::keyClick(box, Qt::Key_Return);
            const QModelIndex current = window.Table().currentIndex();
            if (current == start || (!found.isEmpty() && current.row() == found.first())) {
                break;
            }
            // A failed comparison returns from the test at once. The translator's destructor then
            // uninstalls it, so English does not leak into the next case.
            QCOMPARE(current.column(), column);
            found << current.row();
        }
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(found, rows);
        // Nothing of a problem can be replaced; to replace is to search the texts again.
        QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("replaceAllButton"))->isEnabled(), !problems);
        // Ctrl+H is sent with the bar already open, and must both untick the box and enable the
        // button again.
        QTest::keyClick(&window.Table(), Qt::Key_H, Qt::ControlModifier);
        QVERIFY(!searchProblems->isChecked());
        QVERIFY(window.findChild<QPushButton*>(QStringLiteral("replaceAllButton"))->isEnabled());
    }

    void replaceGoesCellByCellAndReplaceAllIsOneStep() {
        EditorWindow window;
        Model& model = window.Model();
        model.setData(model.index(9, Model::AnswerColumn), QStringLiteral("take it"));
        model.setData(model.index(19, Model::PromptColumn), QStringLiteral("Take"));
        model.setData(model.index(29, Model::ShownAnswerColumn), QStringLiteral("TAKE off, take on"));
        // Taken after the cells are filled, so the counts below measure the replacing alone,
        // whatever the filling added to the stack.
        const int steps = model.UndoStack().count();
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.Table().setFocus();
        // This cell holds no "take", which makes the first click on the replace button a plain
        // search.
        window.Table().setCurrentIndex(model.index(0, Model::PromptColumn));
        QTest::keyClick(&window.Table(), Qt::Key_H, Qt::ControlModifier);
        auto* box = window.findChild<QLineEdit*>(QStringLiteral("findBox"));
        auto* replacement = window.findChild<QLineEdit*>(QStringLiteral("replaceBox"));
        auto* replace = window.findChild<QPushButton*>(QStringLiteral("replaceButton"));
        QVERIFY(replacement->isVisible());
        QCOMPARE(QApplication::focusWidget(), box);
        QTest::keyClicks(box, "take");
        QTest::keyClicks(replacement, "hold");

        QTest::mouseClick(replace, Qt::LeftButton);  // the current cell holds none: only finds
        QCOMPARE(window.Table().currentIndex(), model.index(9, Model::AnswerColumn));
        QCOMPARE(model.UndoStack().count(), steps);
        QTest::mouseClick(replace, Qt::LeftButton);  // replaces there, then finds the next
        QCOMPARE(model.data(model.index(9, Model::AnswerColumn), Qt::EditRole).toString(), QStringLiteral("hold it"));
        QCOMPARE(window.Table().currentIndex(), model.index(19, Model::PromptColumn));

        // Letter case counting, すべて置換 changes only the cells with the same case, in one step.
        window.findChild<QCheckBox*>(QStringLiteral("matchCase"))->setChecked(true);
        // The cell in row 19 is current, yet its "Take" stays. Case also decides within a cell:
        // "TAKE off, take on" loses its second word alone.
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("replaceAllButton")), Qt::LeftButton);
        QCOMPARE(model.data(model.index(19, Model::PromptColumn), Qt::EditRole).toString(), QStringLiteral("Take"));
        QCOMPARE(model.data(model.index(29, Model::ShownAnswerColumn), Qt::EditRole).toString(),
                 QStringLiteral("TAKE off, hold on"));
        // One step is the single replacement in row 9 and the other is the whole of すべて置換. The
        // undo below takes back the latter.
        QCOMPARE(model.UndoStack().count(), steps + 2);
        model.UndoStack().undo();
        QCOMPARE(model.data(model.index(29, Model::ShownAnswerColumn), Qt::EditRole).toString(),
                 QStringLiteral("TAKE off, take on"));
    }
};

}  // namespace tamvesio

// Supplies main with a QApplication, which the widgets need. The .moc file is included after it
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(tamvesio::FindTest)
#include "find_test.moc"
