// A table that uses its width: the text columns fit their texts, never narrower than at first nor wider than a
// share of the screen, until the user sets a width; a cell cut short shows its whole text in its tooltip.
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include "editor/question_table_model.h"
#include "editor/question_table_view.h"
#include "screens/font_substitutions.h"

namespace tamvesio {

using Model = QuestionTableModel;

namespace {

const QString LongPrompt = QStringLiteral("（レストランで）すみません、窓のそばの席に替えていただけますか？");

// A set whose question 3 has a long prompt.
QuestionSet SetWithALongPrompt() {
    QuestionSet set = Model::EmptySet();
    set[2].record->Prompt = LongPrompt.toStdString();
    return set;
}

// The tooltip the table shows over the cell at `index`, or nothing.
QString TooltipOver(QuestionTableView& table, const QModelIndex& index) {
    // A tooltip fades out a moment after it is hidden.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) {
        return QStringLiteral("(a tooltip that does not go)");
    }
    const QPoint at = table.visualRect(index).center();
    QHelpEvent help(QEvent::ToolTip, at, table.viewport()->mapToGlobal(at));
    QApplication::sendEvent(table.viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

}  // namespace

class TableWidthTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallFontSubstitutions(); }

    void theTextColumnsFitTheirTexts() {
        Model model;
        QuestionTableView table(model);
        QHeaderView& header = *table.horizontalHeader();
        const int first = header.sectionSize(Model::PromptColumn);
        const int answer = header.sectionSize(Model::AnswerColumn);
        model.Reset(SetWithALongPrompt(), {});
        const int fitted = header.sectionSize(Model::PromptColumn);
        const int widest = table.screen()->availableGeometry().width() / 3;
        QVERIFY2(fitted >= std::min(table.fontMetrics().horizontalAdvance(LongPrompt), widest),
                 qPrintable(QString::number(fitted)));
        QVERIFY(fitted > first);
        QVERIFY(fitted <= widest);
        QCOMPARE(header.sectionSize(Model::AnswerColumn), answer);  // empty answers: as it was at first

        // A width set by hand stays when another set is opened.
        table.show();
        header.resizeSection(Model::PromptColumn, 90);
        QVERIFY(table.WidthsSetByHand());
        model.Reset(SetWithALongPrompt(), {});
        QCOMPARE(header.sectionSize(Model::PromptColumn), 90);
    }

    void aCellCutShortShowsItsWholeTextInItsTooltip() {
        Model model;
        QuestionTableView table(model);
        model.Reset(SetWithALongPrompt(), {});
        table.horizontalHeader()->resizeSection(Model::PromptColumn, 90);
        table.resize(800, 400);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        // The text first, then the problems the cell's tooltip always shows.
        const QString tip = TooltipOver(table, model.index(2, Model::PromptColumn));
        QVERIFY2(tip.startsWith(LongPrompt), qPrintable(tip));
        // A text that fits has no tooltip, unless a problem gives it one.
        QVERIFY(model.setData(model.index(3, Model::PromptColumn), QStringLiteral("短い")));
        QCOMPARE(TooltipOver(table, model.index(3, Model::PromptColumn)), QString());
    }
};

}  // namespace tamvesio

QTEST_MAIN(tamvesio::TableWidthTest)
#include "table_width_test.moc"
