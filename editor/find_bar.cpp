/*
 * Searches a table model for a text cell by cell, and gives the user a bar to steer such a search.
 * The bar itself touches no table: it emits what was asked for, leaves the search settings to be
 * read through its getters, and shows the outcome handed to Tell(). FindCell takes all it needs as
 * arguments and keeps nothing between calls, so where a search continues from is up to the caller.
 * Searching problems and replacing exclude each other: the first disables the replacement row, and
 * opening to replace switches the first off.
 */
#include "editor/find_bar.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/icons.h"
#include "editor/mnemonic.h"

namespace tamvesio {

QModelIndex FindCell(const QAbstractItemModel& model, const QModelIndex& from, const QString& text,
                     const QList<int>& columns, bool backwards, bool* wrapped, Qt::CaseSensitivity letterCase,
                     int role) {
    // Cleared before the early return, so that a search that finds nothing reports no wrap either.
    if (wrapped) {
        *wrapped = false;
    }
    const int rows = model.rowCount();
    const int perRow = static_cast<int>(columns.size());
    const int cells = rows * perRow;
    // Every string contains the empty text, so without this test an empty box would match
    // whichever cell comes next. An empty model or column list gives zero cells and ends here too.
    if (text.isEmpty() || cells == 0) {
        return {};
    }
    // Cells numbered row by row over the searched columns; a start outside them counts as just before its row's
    // first searched cell.
    int start = from.isValid() ? from.row() * perRow : (backwards ? 0 : -1);
    if (from.isValid()) {
        const int at = static_cast<int>(columns.indexOf(from.column()));
        // With columns {1, 3} and a start in row 2, column 0, the row's cells are 4 and 5.
        // Forwards the start becomes 3, so cell 4 (row 2, column 1) is tried first; backwards it
        // stays 4, so cell 3 (row 1, column 3) is.
        start += at >= 0 ? at : (backwards ? 0 : -1);
    }
    const int step = backwards ? -1 : 1;
    // Counting up to and including `cells` brings the last try back to a searched starting cell.
    // If that is the only match it is returned, with `wrapped` true.
    for (int i = 1; i <= cells; ++i) {
        const int unwrapped = start + step * i;
        // The remainder of a negative number is negative or zero in C++, hence the added `cells`.
        // With 6 cells, stepping back from 0 gives -1, then -1 + 6 = 5, the last cell; stepping on
        // from 5 gives 6, which becomes 0.
        const int cell = ((unwrapped % cells) + cells) % cells;
        const QModelIndex index = model.index(cell / perRow, columns[cell % perRow]);
        // A cell without data in `role` reads as an empty string, which cannot hold the non-empty
        // text.
        if (model.data(index, role).toString().contains(text, letterCase)) {
            if (wrapped) {
                *wrapped = unwrapped < 0 || unwrapped >= cells;
            }
            return index;
        }
    }
    return {};
}

FindBar::FindBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("findBar"));
    auto* label = new QLabel(tr("検索(&N):"));
    m_box = new QLineEdit;
    m_box->setObjectName(QStringLiteral("findBox"));
    m_box->setClearButtonEnabled(true);
    // The box's own clear button is a control of its own for a screen reader.
    for (QToolButton* button : m_box->findChildren<QToolButton*>()) {
        button->setAccessibleName(tr("検索する文字を消す"));
    }
    m_box->setPlaceholderText(tr("セルの中の文字"));
    label->setBuddy(m_box);
    m_box->setAccessibleName(WithoutMnemonic(label->text()));
    auto* previous = new QToolButton;
    previous->setObjectName(QStringLiteral("findPrevious"));
    previous->setIcon(ThemeIcon("go-up", QStyle::SP_ArrowUp));
    previous->setText(tr("前へ"));
    previous->setToolTip(tr("前を検索 (Shift+Enter)"));
    previous->setAccessibleName(tr("前を検索"));
    previous->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto* next = new QToolButton;
    next->setObjectName(QStringLiteral("findNext"));
    next->setIcon(ThemeIcon("go-down", QStyle::SP_ArrowDown));
    next->setText(tr("次へ"));
    next->setToolTip(tr("次を検索 (Enter)"));
    next->setAccessibleName(tr("次を検索"));
    next->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_outcome = new QLabel;
    m_outcome->setObjectName(QStringLiteral("findOutcome"));
    auto* close = new QToolButton;
    close->setObjectName(QStringLiteral("findClose"));
    close->setIcon(ThemeIcon("window-close", QStyle::SP_TitleBarCloseButton));
    close->setToolTip(tr("検索を閉じる (Esc)"));
    close->setAccessibleName(tr("検索を閉じる"));
    close->setAutoRaise(true);

    m_matchCase = new QCheckBox(tr("大文字と小文字を区別(&M)"));
    m_matchCase->setObjectName(QStringLiteral("matchCase"));
    m_matchCase->setAccessibleName(WithoutMnemonic(m_matchCase->text()));
    // The outcome belongs to the settings it was found with, so changing one of them wipes it;
    // editing the text does the same below.
    connect(m_matchCase, &QCheckBox::toggled, m_outcome, &QLabel::clear);

    m_problems = new QCheckBox(tr("問題点を検索(&O)"));
    m_problems->setObjectName(QStringLiteral("findProblems"));
    m_problems->setAccessibleName(WithoutMnemonic(m_problems->text()));
    m_problems->setToolTip(tr("文字の列ではなく「エラーと警告」の列を検索します"));
    connect(m_problems, &QCheckBox::toggled, m_outcome, &QLabel::clear);

    auto* findRow = new QHBoxLayout;
    findRow->addWidget(label);
    findRow->addWidget(m_box, 2);
    findRow->addWidget(previous);
    findRow->addWidget(next);
    findRow->addWidget(m_matchCase);
    findRow->addWidget(m_problems);
    findRow->addWidget(m_outcome, 1);
    findRow->addWidget(close);

    m_replaceRow = new QWidget;
    auto* replaceLabel = new QLabel(tr("置換後(&L):"));
    m_replacement = new QLineEdit;
    m_replacement->setObjectName(QStringLiteral("replaceBox"));
    m_replacement->setPlaceholderText(tr("見つけた文字の代わりに入れる文字"));
    replaceLabel->setBuddy(m_replacement);
    m_replacement->setAccessibleName(WithoutMnemonic(replaceLabel->text()));
    auto* replace = new QPushButton(tr("置換(&P)"));
    replace->setObjectName(QStringLiteral("replaceButton"));
    // In a dialog, Enter typed in another control can press an auto-default button. With this off
    // that cannot happen, whatever window holds the bar.
    replace->setAutoDefault(false);
    replace->setAccessibleName(WithoutMnemonic(replace->text()));
    auto* replaceAll = new QPushButton(tr("すべて置換(&A)"));
    replaceAll->setObjectName(QStringLiteral("replaceAllButton"));
    replaceAll->setAutoDefault(false);
    replaceAll->setAccessibleName(WithoutMnemonic(replaceAll->text()));
    auto* replaceRow = new QHBoxLayout(m_replaceRow);
    replaceRow->setContentsMargins(0, 0, 0, 0);
    replaceRow->addWidget(replaceLabel);
    replaceRow->addWidget(m_replacement, 2);
    replaceRow->addWidget(replace);
    replaceRow->addWidget(replaceAll);
    replaceRow->addStretch(1);
    connect(replace, &QPushButton::clicked, this, &FindBar::ReplaceRequested);
    connect(replaceAll, &QPushButton::clicked, this, &FindBar::ReplaceAllRequested);
    // Enter in the replacement box replaces, as the button beside it does.
    connect(m_replacement, &QLineEdit::returnPressed, this, &FindBar::ReplaceRequested);

    // The widgets above were made without a parent. Putting the rows into this layout makes the
    // bar their parent, and so their owner.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(findRow);
    layout->addWidget(m_replaceRow);
    m_replaceRow->hide();
    // A problem is the check's, not the teacher's text: there is nothing in it to replace.
    connect(m_problems, &QCheckBox::toggled, this, [this](bool problems) {
        // Disabling the row disables its box and both buttons together, and keeps the replacement
        // text for when problems are no longer searched.
        m_replaceRow->setDisabled(problems);
        m_box->setPlaceholderText(problems ? tr("エラーと警告の中の文字") : tr("セルの中の文字"));
    });

    // clicked() carries the button's checked state, not a direction. Connected straight to
    // FindRequested it would send false from both buttons, hence the lambdas.
    connect(previous, &QToolButton::clicked, this, [this] { emit FindRequested(true); });
    connect(next, &QToolButton::clicked, this, [this] { emit FindRequested(false); });
    // Hides first and emits afterwards, as Esc does, so that whoever handles Closed() finds the
    // bar already hidden.
    connect(close, &QToolButton::clicked, this, [this] {
        hide();
        emit Closed();
    });
    connect(m_box, &QLineEdit::textEdited, m_outcome, &QLabel::clear);
    hide();
}

// The text, the replacement and both check boxes keep their state from the last use; selecting the
// old text lets typing replace it at once.
void FindBar::Open() {
    m_replaceRow->hide();
    show();
    m_box->setFocus(Qt::ShortcutFocusReason);
    m_box->selectAll();
}

void FindBar::OpenToReplace() {
    // If the box was checked, this emits toggled, whose handlers enable the replacement row again,
    // restore the placeholder and clear the outcome. If it was not, nothing is emitted and the row
    // is enabled already.
    m_problems->setChecked(false);  // what is replaced is the texts
    m_replaceRow->show();
    show();
    m_box->setFocus(Qt::ShortcutFocusReason);
    m_box->selectAll();
}

QString FindBar::Text() const { return m_box->text(); }

QString FindBar::Replacement() const { return m_replacement->text(); }

Qt::CaseSensitivity FindBar::LetterCase() const {
    return m_matchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

bool FindBar::SearchesProblems() const { return m_problems->isChecked(); }

void FindBar::Tell(const QString& outcome) {
    m_outcome->setText(outcome);
    // A screen reader hears it with the box, which keeps the focus.
    m_box->setAccessibleDescription(outcome);
}

// Gets the keys that the focused child does not use up. Those handled here stay accepted and go no
// further; the others go to QWidget, which lets them travel on to the parent.
void FindBar::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (m_replacement->hasFocus()) {
                return;  // the box has replaced already
            }
            emit FindRequested(event->modifiers().testFlag(Qt::ShiftModifier));
            return;
        case Qt::Key_Escape:
            hide();
            emit Closed();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

}  // namespace tamvesio
