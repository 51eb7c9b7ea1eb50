#pragma once

#include <QDialog>

class QTextBrowser;

namespace tamvesio {

// The guide to writing questions, built into the program and shown as the page it is written as (headings, lists,
// tables), in a window of its own beside the editor's. Its links to its headings are followed in it, links to the
// web open in the system's browser, and no other link is followed.
class GuideWindow final : public QDialog {
    Q_OBJECT

public:
    explicit GuideWindow(QWidget* parent = nullptr);

    // Shows the window, raised, its text focused, or brings it forward when it is open already. Opened the first
    // time in a language other than Japanese, it shows the English summary at the top.
    void Open();
    // Scrolls to the first heading that reads `title`, or whose web anchor it is ("english-summary"); returns
    // whether there is one.
    bool ShowSection(const QString& title);

private:
    QTextBrowser* m_text;
    QString m_firstSection;  // the heading shown on the first opening; empty: the top
    bool m_opened = false;
};

}  // namespace tamvesio
