#pragma once

#include <QDialog>

class QTextBrowser;

namespace tamvesio {

// The guide to writing questions, built into the program, in a window of its own beside the editor's. Opened in
// a language other than Japanese, it starts at its English summary.
class GuideWindow final : public QDialog {
    Q_OBJECT

public:
    explicit GuideWindow(QWidget* parent = nullptr);

    // Shows the window, raised, or brings it forward when it is open already.
    void Open();
    // Scrolls to the first heading that reads `title`, or whose web anchor it is ("english-summary"); returns
    // whether there is one.
    bool ShowSection(const QString& title);

private:
    QTextBrowser* m_text;
};

}  // namespace tamvesio
