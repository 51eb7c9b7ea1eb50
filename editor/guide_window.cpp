#include "editor/guide_window.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "editor/translations.h"

namespace tamvesio {

namespace {

// Where the build puts docs/writing-questions.md.
const QString GuideResource = QStringLiteral(":/guide/writing-questions.md");

}  // namespace

GuideWindow::GuideWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("guideWindow"));
    setWindowTitle(tr("使い方 — Tamvesio 問題エディタ"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setModal(false);
    m_text = new QTextBrowser;
    m_text->setObjectName(QStringLiteral("guideText"));
    m_text->setAccessibleName(tr("問題の書き方"));
    // The guide's own links name a heading the way a Markdown page on the web does ("#english-summary"); a
    // document made from Markdown holds no such anchors, so they are followed here.
    m_text->setOpenLinks(false);
    connect(m_text, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        if (link.isRelative() && link.path().isEmpty()) {
            ShowSection(link.fragment());
        } else {
            QDesktopServices::openUrl(link);
        }
    });
    QFile guide(GuideResource);
    if (guide.open(QIODevice::ReadOnly)) {
        m_text->setMarkdown(QString::fromUtf8(guide.readAll()));
    } else {
        m_text->setPlainText(tr("手引き（%1）が見つかりません。").arg(GuideResource));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setText(tr("閉じる"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    // About eighty letters wide, as the guide's lines are written.
    const int letter = fontMetrics().horizontalAdvance(QStringLiteral("あ"));
    resize(60 * letter, 40 * fontMetrics().height());
    if (!SpeaksJapanese(QLocale::system().uiLanguages())) {
        ShowSection(QStringLiteral("English summary"));
    }
}

void GuideWindow::Open() {
    show();
    raise();
    activateWindow();
}

bool GuideWindow::ShowSection(const QString& title) {
    // A heading's web anchor: lower case, with hyphens for spaces.
    const auto anchor = [](const QString& heading) {
        return heading.trimmed().toLower().replace(QLatin1Char(' '), '-');
    };
    for (QTextBlock block = m_text->document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0 &&
            (block.text().trimmed() == title || anchor(block.text()) == title)) {
            QTextCursor cursor(block);
            m_text->setTextCursor(cursor);
            // At the top of the view, not merely somewhere in it.
            m_text->verticalScrollBar()->setValue(m_text->verticalScrollBar()->maximum());
            m_text->ensureCursorVisible();
            return true;
        }
    }
    return false;
}

}  // namespace tamvesio
