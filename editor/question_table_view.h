#pragma once

#include <QStyledItemDelegate>
#include <QTableView>

namespace tamvesio {

class QuestionTableModel;

class QuestionTableView;

// Names each cell's line edit for a screen reader by its column and question while the cell is edited, tells the
// view what is typed before it is kept, frames the current cell plainly while the table has the focus, and shows
// the whole text of a cell cut short in its tooltip.
class CellDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit CellDelegate(QuestionTableView& view);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    QuestionTableView& m_view;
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
    // Widens each text column to its longest text, up to a share of the screen, never narrower than its first
    // width; the problems column keeps what is left. Does nothing once the user has set a width by hand (or the
    // widths were restored), which wins over the texts.
    void FitColumnsToContents();
    // Whether a column width was set by hand or restored, so that FitColumnsToContents leaves them.
    bool WidthsSetByHand() const { return m_widthsByHand; }
    void SetWidthsSetByHand(bool byHand) { m_widthsByHand = byHand; }

signals:
    // The text of the cell at `index` while it is typed in, before it is kept.
    void CellTyped(const QModelIndex& index, const QString& text);
    // The cell's edit ended, kept or dropped.
    void CellEditEnded();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    QRect SelectedRectangle() const;
    void EmptySelectedCells(const QString& what);

    QuestionTableModel& m_model;
    QList<int> m_firstWidths;  // each column's width before fitting: the least it is given
    bool m_widthsByHand = false;
    bool m_fitting = false;
};

}  // namespace tamvesio
