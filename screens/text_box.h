#pragma once

#include <QLineEdit>
#include <QString>

namespace tamvesio {

// A single-line text box whose text can be taken whole while an input method is still composing in it.
class TextBox final : public QLineEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr);

    // Ends a composition still open in the box, so that text() holds everything the user sees there. The
    // input method is asked to commit first; if it leaves the composed text behind (or there is no input
    // method that can commit), the box commits that text itself.
    void CommitComposition();

protected:
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    QString m_composing;  // the text the input method is composing, not yet part of text()
};

}  // namespace tamvesio
