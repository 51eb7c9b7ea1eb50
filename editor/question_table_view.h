#pragma once

#include <QStyledItemDelegate>
#include <QTableView>

namespace tamvesio {

class QuestionTableModel;

// Names each cell's line edit for a screen reader by its column and question while the cell is edited.
class CellDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The question set as a table of cells, edited in place (typing or F2 starts, Enter keeps, Esc drops) and copied
// to and pasted from a spreadsheet as rectangular ranges of tab-separated text. Tab leaves the table, as it
// leaves any list, so that the rest of the window stays reachable by keyboard; the arrow keys move between the
// cells, and Tab in an open cell goes on to the next.
class QuestionTableView final : public QTableView {
    Q_OBJECT

public:
    explicit QuestionTableView(QuestionTableModel& model, QWidget* parent = nullptr);

    // The selected cells, as the smallest rectangle holding them all, onto the clipboard as tab-separated text.
    void CopyCells() const;
    // CopyCells, then empties the selected text cells: one undo step.
    void CutCells();
    // The clipboard's tab-separated text into the cells from the top left of the selection on, as one undo
    // step; one value on the clipboard fills every selected cell. Cells past the table's edge are left out, and
    // so are the number and problems columns.
    void PasteCells();
    // Empties the selected text cells: one undo step.
    void ClearCells();
    // The width that shows every column at its first width, without a horizontal scroll bar.
    int NaturalWidth() const;
    // Keeps what is typed (and composed) in a cell still being edited, as Enter would.
    void CommitEdit();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    QRect SelectedRectangle() const;
    void EmptySelectedCells(const QString& what);

    QuestionTableModel& m_model;
};

}  // namespace tamvesio
