#pragma once

#include <QModelIndex>
#include <QWidget>

class QAbstractItemModel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace tamvesio {

// The next cell after `from` (before it, `backwards`), row by row, among `columns`, whose text in `role` holds
// `text` (letter case aside unless `letterCase` says otherwise), going round past the last cell to the first;
// `wrapped` tells whether it went round. `from` itself is tried last. Returns an invalid index when no cell
// holds the text.
QModelIndex FindCell(const QAbstractItemModel& model, const QModelIndex& from, const QString& text,
                     const QList<int>& columns, bool backwards, bool* wrapped = nullptr,
                     Qt::CaseSensitivity letterCase = Qt::CaseInsensitive, int role = Qt::EditRole);

// A bar under the table to find a text in its cells: a box, next and previous, whether letter case counts,
// whether the problems are searched instead of the texts, a line that says what was found and a close button;
// opened to replace, a second row with the replacement and its two buttons, which stand idle while the problems
// are searched. Enter finds the next, Shift+Enter the previous, Esc closes the bar.
class FindBar final : public QWidget {
    Q_OBJECT

public:
    explicit FindBar(QWidget* parent = nullptr);

    // Shows the bar with its box focused and its text selected, without the replacement row.
    void Open();
    // The same with the replacement row, searching the texts.
    void OpenToReplace();
    QString Text() const;
    QString Replacement() const;
    Qt::CaseSensitivity LetterCase() const;
    // Whether the problems are searched, and not the texts: never both, since each problem quotes its cell.
    bool SearchesProblems() const;
    // Says how the last search went.
    void Tell(const QString& outcome);

signals:
    void FindRequested(bool backwards);
    // 置換: the found text in the current cell, then on to the next; すべて置換: in every cell.
    void ReplaceRequested();
    void ReplaceAllRequested();
    void Closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLineEdit* m_box;
    QCheckBox* m_matchCase;
    QCheckBox* m_problems;
    QWidget* m_replaceRow;
    QLineEdit* m_replacement;
    QLabel* m_outcome;
};

}  // namespace tamvesio
