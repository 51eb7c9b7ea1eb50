#include "editor/guide_window.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <QVBoxLayout>

#include "editor/translations.h"

namespace tamvesio {

namespace {

// Where the build puts docs/writing-questions.md.
const QString GuideResource = QStringLiteral(":/guide/writing-questions.md");

// The links that leave the guide for the system's browser or mail program; any other (a file, a page beside the
// guide on the web) has nothing to show here and is not followed.
bool OpensOutside(const QUrl& link) {
    const QString scheme = link.scheme();
    return scheme == QLatin1String("https") || scheme == QLatin1String("http") || scheme == QLatin1String("mailto");
}

// Markdown's tables come without rules or room in their cells: the table of widths is read across its rows.
void RuleTables(QTextDocument& document) {
    QList<QTextTable*> tables;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextTable* table = QTextCursor(block).currentTable();
        if (table && !tables.contains(table)) {
            tables << table;
        }
    }
    for (QTextTable* table : tables) {
        QTextTableFormat format = table->format();
        format.setBorder(1);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderCollapse(true);
        format.setCellSpacing(0);
        format.setCellPadding(4);
        table->setFormat(format);
    }
}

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
    // The window never goes from the guide to another page: there is none to come back from.
    m_text->setOpenLinks(false);
    connect(m_text, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        if (link.isRelative() && link.path().isEmpty()) {
            ShowSection(link.fragment());
        } else if (OpensOutside(link)) {
            QDesktopServices::openUrl(link);
        }
    });
    m_text->document()->setDocumentMargin(12);
    QFile guide(GuideResource);
    if (guide.open(QIODevice::ReadOnly)) {
        m_text->setMarkdown(QString::fromUtf8(guide.readAll()));
        RuleTables(*m_text->document());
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
        m_firstSection = QStringLiteral("English summary");
    }
}

void GuideWindow::Open() {
    const bool first = !m_opened;
    m_opened = true;
    show();
    raise();
    activateWindow();
    // Page keys and arrows scroll the guide at once; a screen reader starts reading it.
    m_text->setFocus(Qt::OtherFocusReason);
    // Only now is the text laid out at the window's width, so that the heading can be put at the top.
    if (first && !m_firstSection.isEmpty()) {
        ShowSection(m_firstSection);
    }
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
