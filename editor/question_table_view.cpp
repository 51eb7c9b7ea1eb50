#include "editor/question_table_view.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

#include "core/csv.h"
#include "editor/question_table_model.h"
#include "screens/text_box.h"

namespace tamvesio {

CellDelegate::CellDelegate(QuestionTableView& view) : QStyledItemDelegate(&view), m_view(view) {}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    // The quiz's own text box, whose text can be taken whole while an input method is still composing in it.
    auto* editor = new TextBox(parent);
    editor->setFrame(false);
    editor->setAccessibleName(QuestionTableModel::CellName(index.row() + 1, index.column()));
    const QPersistentModelIndex cell(index);
    QuestionTableView* view = &m_view;
    connect(editor, &QLineEdit::textEdited, view,
            [view, cell](const QString& text) { emit view->CellTyped(cell, text); });
    return editor;
}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    // The style's own focus mark is a dotted line or a shade one step from the selection: a frame in the
    // selection's colour, two pixels wide, shows at a glance which cell the keys act on.
    if (index == m_view.currentIndex() && m_view.hasFocus()) {
        painter->save();
        QPen pen(option.palette.color(QPalette::Active, QPalette::Highlight).darker(150), 2);
        pen.setJoinStyle(Qt::MiterJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }
}

bool CellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                             const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || !index.isValid()) {
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QRect textRect = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &cell, view);
    // The style leaves a margin on each side of the text.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const bool cut = cell.fontMetrics.horizontalAdvance(cell.text) > textRect.width() - 2 * margin;
    // The problems column's tooltip holds all its problems already.
    QString tip = index.data(Qt::ToolTipRole).toString();
    if (cut && index.column() != QuestionTableModel::ProblemsColumn) {
        const QString text = index.data(Qt::EditRole).toString();
        tip = tip.isEmpty() ? text : text + QStringLiteral("\n\n") + tip;
    }
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(event->globalPos(), tip, view, option.rect);
    return true;
}

QuestionTableView::QuestionTableView(QuestionTableModel& model, QWidget* parent) : QTableView(parent), m_model(model) {
    setObjectName(QStringLiteral("questionTable"));
    setModel(&m_model);
    setItemDelegate(new CellDelegate(*this));
    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this, &QuestionTableView::CellEditEnded);
    setAccessibleName(tr("問題の表"));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setAlternatingRowColors(true);
    verticalHeader()->hide();
    // Every row is one line high (no wrapping; a line break shows as a mark), so the height the style gives a
    // cell with an icon and a line of Japanese and Latin text fits them all. Measuring each row's contents
    // instead lays out all 70 rows again at every changed row: an import of 70 questions took a quarter second.
    QStyleOptionViewItem cell;
    initViewItemOption(&cell);
    cell.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
    cell.text = QStringLiteral("あAg");
    cell.icon = m_model.ProblemIcon(Severity::Error);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(
        style()->sizeFromContents(QStyle::CT_ItemViewItem, &cell, {}, this).height() + (showGrid() ? 1 : 0));

    // Widths in letters of the table's own font, so that they follow the font and the scale.
    QHeaderView* header = horizontalHeader();
    const int letter = fontMetrics().horizontalAdvance(QStringLiteral("あ"));
    // The numbers are 1 to 70 whatever the set holds: measured once, not at every changed row.
    header->setSectionResizeMode(QuestionTableModel::NumberColumn, QHeaderView::Fixed);
    header->resizeSection(QuestionTableModel::NumberColumn,
                          std::max({3 * letter, sizeHintForColumn(QuestionTableModel::NumberColumn),
                                    header->sectionSizeHint(QuestionTableModel::NumberColumn)}));
    const std::array<std::pair<int, int>, 6> letters{{{QuestionTableModel::PromptColumn, 13},
                                                      {QuestionTableModel::LeadInColumn, 7},
                                                      {QuestionTableModel::FollowOnColumn, 7},
                                                      {QuestionTableModel::AnswerColumn, 6},
                                                      {QuestionTableModel::ShownAnswerColumn, 10},
                                                      {QuestionTableModel::ProblemsColumn, 14}}};
    for (const auto& [column, count] : letters) {
        // Never narrower than the heading, in whichever language it is.
        header->resizeSection(column, qMax(count * letter, header->sectionSizeHint(column)));
    }
    header->setStretchLastSection(true);
    header->setMinimumSectionSize(3 * letter);
    for (int column = 0; column < m_model.columnCount(); ++column) {
        m_firstWidths << header->sectionSize(column);
    }
    connect(header, &QHeaderView::sectionResized, this, [this](int column) {
        if (!m_fitting && column != QuestionTableModel::ProblemsColumn && horizontalHeader()->isVisible()) {
            m_widthsByHand = true;
        }
    });
    connect(&m_model, &QAbstractItemModel::modelReset, this, &QuestionTableView::FitColumnsToContents);
    setCurrentIndex(m_model.index(0, QuestionTableModel::PromptColumn));
}

void QuestionTableView::FitColumnsToContents() {
    if (m_widthsByHand) {
        return;
    }
    m_fitting = true;
    QHeaderView* header = horizontalHeader();
    // A text longer than a third of the screen is read in its tooltip or its cell's box rather than widen the
    // table past the window.
    const int widest = std::max(header->minimumSectionSize(), screen()->availableGeometry().width() / 3);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    for (int column = QuestionTableModel::PromptColumn; column <= QuestionTableModel::ShownAnswerColumn; ++column) {
        int width = m_firstWidths[column];
        for (int row = 0; row < m_model.rowCount(); ++row) {
            width = std::max(
                width, itemDelegate()->sizeHint(option, m_model.index(row, column)).width() + (showGrid() ? 1 : 0));
        }
        header->resizeSection(column, std::min(width, widest));
    }
    m_fitting = false;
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
        if (auto* box = qobject_cast<TextBox*>(editor)) {
            box->CommitComposition();
        }
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void QuestionTableView::inputMethodEvent(QInputMethodEvent* event) {
    // Typing through an input method starts an edit of the current cell as a key does, and the composition goes
    // on in the cell's box.
    const bool typing = !event->preeditString().isEmpty() || !event->commitString().isEmpty();
    if (typing && state() != QAbstractItemView::EditingState && (m_model.flags(currentIndex()) & Qt::ItemIsEditable)) {
        edit(currentIndex());
        if (QWidget* editor = indexWidget(currentIndex())) {
            QCoreApplication::sendEvent(editor, event);
            return;
        }
    }
    QTableView::inputMethodEvent(event);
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
