#pragma once

#include <QModelIndex>
#include <QWidget>

class QAbstractItemModel;
class QLabel;
class QLineEdit;
class QToolButton;

namespace tamvesio {

// The next cell after `from` (before it, `backwards`), row by row, among `columns`, whose text holds `text`
// (letter case aside), going round past the last cell to the first; `wrapped` tells whether it went round.
// `from` itself is tried last. Returns an invalid index when no cell holds the text.
QModelIndex FindCell(const QAbstractItemModel& model, const QModelIndex& from, const QString& text,
                     const QList<int>& columns, bool backwards, bool* wrapped = nullptr);

// A bar under the table to find a text in its cells: a box, next and previous, a line that says what was found
// and a close button. Enter finds the next, Shift+Enter the previous, Esc closes the bar.
class FindBar final : public QWidget {
    Q_OBJECT

public:
    explicit FindBar(QWidget* parent = nullptr);

    // Shows the bar with its box focused and its text selected.
    void Open();
    QString Text() const;
    // Says how the last search went.
    void Tell(const QString& outcome);

signals:
    void FindRequested(bool backwards);
    void Closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLineEdit* m_box;
    QLabel* m_outcome;
};

}  // namespace tamvesio
