#include "screens/text_box.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <utility>

namespace tamvesio {

namespace {

// The last composition that ended, as long as nothing else has been typed since. An input method that is
// reset while composing may hand the composed text over once more, late: ibus does so with Mozc, after Qt
// has already committed it on a change of focus, or after a box took or dropped it itself. The late copy
// goes to whatever has the focus by then, possibly a box in the next window; the program has one input
// method connection, so this is one for all boxes.
QString& EndedComposition() {
    static QString text;
    return text;
}

}  // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    QString& ended = EndedComposition();
    const bool commitOnly = event->preeditString().isEmpty() && event->replacementLength() == 0;
    if (commitOnly && !ended.isEmpty() && event->commitString() == ended) {
        // The late copy of a composition that is already in, or was dropped.
        ended.clear();
        event->accept();
        return;
    }
    if (!event->preeditString().isEmpty() || !event->commitString().isEmpty()) {
        ended.clear();  // typing goes on: a later copy would be the user's own
    }
    if (!m_composing.isEmpty() && commitOnly && !event->commitString().isEmpty()) {
        ended = event->commitString();  // committed by the input method, or by Qt as the focus moves
    }
    m_composing = event->preeditString();
    QLineEdit::inputMethodEvent(event);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    EndedComposition().clear();
    QLineEdit::keyPressEvent(event);
}

void TextBox::CommitComposition() { EndComposition(true); }

void TextBox::ClearAndEndComposition() {
    EndComposition(false);
    clear();
}

void TextBox::EndComposition(bool keep) {
    if (m_composing.isEmpty()) {
        return;
    }
    const QString composed = std::exchange(m_composing, QString());
    QInputMethodEvent end;
    if (keep) {
        end.setCommitString(composed);
    }
    QLineEdit::inputMethodEvent(&end);
    EndedComposition() = composed;
    // Asking the input method to commit instead would not do: it may commit late, or (ibus) both at once and
    // late. A reset ends its composition, and whatever it still hands over of it is dropped above.
    if (hasFocus()) {
        QGuiApplication::inputMethod()->reset();
    }
}

}  // namespace tamvesio
