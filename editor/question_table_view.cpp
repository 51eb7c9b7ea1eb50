#include "editor/question_table_view.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

#include "core/csv.h"
#include "editor/question_table_model.h"

namespace tamvesio {

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    editor->setAccessibleName(QuestionTableModel::CellName(index.row() + 1, index.column()));
    return editor;
}

QuestionTableView::QuestionTableView(QuestionTableModel& model, QWidget* parent) : QTableView(parent), m_model(model) {
    setObjectName(QStringLiteral("questionTable"));
    setModel(&m_model);
    setItemDelegate(new CellDelegate(this));
    setAccessibleName(tr("問題の表"));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setAlternatingRowColors(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    // Widths in letters of the table's own font, so that they follow the font and the scale.
    QHeaderView* header = horizontalHeader();
    const int letter = fontMetrics().horizontalAdvance(QStringLiteral("あ"));
    header->setSectionResizeMode(QuestionTableModel::NumberColumn, QHeaderView::ResizeToContents);
    header->resizeSection(QuestionTableModel::PromptColumn, 13 * letter);
    header->resizeSection(QuestionTableModel::LeadInColumn, 7 * letter);
    header->resizeSection(QuestionTableModel::FollowOnColumn, 7 * letter);
    header->resizeSection(QuestionTableModel::AnswerColumn, 6 * letter);
    header->resizeSection(QuestionTableModel::ShownAnswerColumn, 10 * letter);
    header->resizeSection(QuestionTableModel::ProblemsColumn, 14 * letter);
    header->setStretchLastSection(true);
    header->setMinimumSectionSize(3 * letter);
    setCurrentIndex(m_model.index(0, QuestionTableModel::PromptColumn));
}

int QuestionTableView::NaturalWidth() const {
    int columns = 0;
    for (int column = 0; column < m_model.columnCount(); ++column) {
        columns += horizontalHeader()->sectionSize(column);
    }
    return columns + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
}

QRect QuestionTableView::SelectedRectangle() const {
    QRect rectangle;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        rectangle = rectangle.united(QRect(index.column(), index.row(), 1, 1));
    }
    if (rectangle.isNull() && currentIndex().isValid()) {
        rectangle = QRect(currentIndex().column(), currentIndex().row(), 1, 1);
    }
    return rectangle;
}

void QuestionTableView::CopyCells() const {
    const QRect rectangle = SelectedRectangle();
    if (rectangle.isNull()) {
        return;
    }
    std::vector<std::vector<std::string>> rows;
    for (int row = rectangle.top(); row <= rectangle.bottom(); ++row) {
        std::vector<std::string>& cells = rows.emplace_back();
        for (int column = rectangle.left(); column <= rectangle.right(); ++column) {
            const QModelIndex index = m_model.index(row, column);
            const int role = (m_model.flags(index) & Qt::ItemIsEditable) ? Qt::EditRole : Qt::DisplayRole;
            cells.push_back(m_model.data(index, role).toString().toStdString());
        }
    }
    QApplication::clipboard()->setText(QString::fromStdString(WriteTabSeparated(rows)));
}

void QuestionTableView::CutCells() {
    CopyCells();
    EmptySelectedCells(tr("切り取り"));
}

void QuestionTableView::ClearCells() { EmptySelectedCells(tr("セルの削除")); }

void QuestionTableView::EmptySelectedCells(const QString& what) {
    std::vector<CellText> cells;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        cells.push_back({index.row(), index.column(), QString()});
    }
    m_model.SetCells(cells, what);
}

void QuestionTableView::PasteCells() {
    const std::vector<std::vector<std::string>> rows =
        ReadTabSeparated(QApplication::clipboard()->text().toStdString());
    const QRect rectangle = SelectedRectangle();
    if (rows.empty() || rectangle.isNull()) {
        return;
    }
    std::vector<CellText> cells;
    if (rows.size() == 1 && rows.front().size() == 1) {
        const QString value = QString::fromStdString(rows.front().front());
        for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
            cells.push_back({index.row(), index.column(), value});
        }
        if (cells.empty()) {
            cells.push_back({rectangle.top(), rectangle.left(), value});
        }
    } else {
        for (std::size_t row = 0; row < rows.size(); ++row) {
            for (std::size_t column = 0; column < rows[row].size(); ++column) {
                cells.push_back({rectangle.top() + static_cast<int>(row), rectangle.left() + static_cast<int>(column),
                                 QString::fromStdString(rows[row][column])});
            }
        }
    }
    m_model.SetCells(cells, tr("貼り付け"));
}

void QuestionTableView::CommitEdit() {
    if (state() != QAbstractItemView::EditingState) {
        return;
    }
    if (QWidget* editor = indexWidget(currentIndex())) {
        QGuiApplication::inputMethod()->commit();
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void QuestionTableView::keyPressEvent(QKeyEvent* event) {
    // Delete empties the cells, as in a spreadsheet, instead of starting an edit.
    if (event->matches(QKeySequence::Delete) && state() != QAbstractItemView::EditingState) {
        ClearCells();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

}  // namespace tamvesio
