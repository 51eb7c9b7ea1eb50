#pragma once

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QString>
#include <QTest>
#include <QWidget>

namespace tamvesio::testing {

// How a text reaches a box: key by key, committed by an input method, or still being composed by one.
enum class Entry { Keys, InputMethodCommit, InputMethodComposing };

// Types `text` into `widget`, one key click per character. QTest::keyClicks cannot do this for every text: it
// passes each character through toLatin1(), so a full-width digit or an ideographic space arrives as a key
// press without text and types nothing. Characters beyond ASCII go as a key press that carries the character,
// as a keyboard layout with that character on a key delivers it.
inline void TypeKeys(QWidget* widget, const QString& text) {
    for (const QChar character : text) {
        if (character.unicode() < 0x80) {
            QTest::keyClick(widget, character.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
        }
    }
}

// Sends `text` to `widget` as an input method does: committed at once, or left in composition (preedit) for
// the widget to take over when it needs the whole text.
inline void EnterThroughInputMethod(QWidget* widget, const QString& text, bool commit) {
    QInputMethodEvent event(commit ? QString() : text, {});
    if (commit) {
        event.setCommitString(text);
    }
    QCoreApplication::sendEvent(widget, &event);
}

inline void Enter(QWidget* widget, const QString& text, Entry entry) {
    switch (entry) {
        case Entry::Keys:
            TypeKeys(widget, text);
            break;
        case Entry::InputMethodCommit:
            EnterThroughInputMethod(widget, text, true);
            break;
        case Entry::InputMethodComposing:
            EnterThroughInputMethod(widget, text, false);
            break;
    }
}

}  // namespace tamvesio::testing

Q_DECLARE_METATYPE(tamvesio::testing::Entry)
