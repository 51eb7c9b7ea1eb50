#include "screens/text_box.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>

namespace tamvesio {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    m_composing = event->preeditString();
    QLineEdit::inputMethodEvent(event);
}

void TextBox::CommitComposition() {
    QGuiApplication::inputMethod()->commit();
    if (m_composing.isEmpty()) {
        return;
    }
    QInputMethodEvent commit;
    commit.setCommitString(m_composing);
    QCoreApplication::sendEvent(this, &commit);
}

}  // namespace tamvesio
