#pragma once

#include <QLineEdit>
#include <QString>

namespace tamvesio {

// A single-line text box whose text can be taken whole while an input method is still composing in it, and
// that takes each composition in exactly once, whoever commits it.
class TextBox final : public QLineEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr);

    // Ends a composition still open in the box, so that text() holds everything the user sees there: the
    // composed text goes into the box as it stands, and the input method starts afresh.
    void CommitComposition();

    // Empties the box and ends any composition open in it: nothing composed so far reaches the new text.
    void ClearAndEndComposition();

protected:
    void inputMethodEvent(QInputMethodEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void EndComposition(bool keep);

    QString m_composing;  // the text the input method is composing, not yet part of text()
};

}  // namespace tamvesio
