// The guide as the page it is written as: headings, and the table of the widths with its rules; it opens where
// its reader's language starts, its text focused; its own links lead to its headings, the web's to the browser,
// and none takes the window away from the guide.
#include <QApplication>
#include <QDesktopServices>
#include <QLocale>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <QUrl>

#include "editor/guide_window.h"
#include "editor/translations.h"
#include "screens/font_substitutions.h"

namespace tamvesio {

namespace {

QTextBrowser& TextOf(GuideWindow& guide) { return *guide.findChild<QTextBrowser*>(QStringLiteral("guideText")); }

// The block at the top of the guide's view.
QString TopBlock(QTextBrowser& text) {
    return text.cursorForPosition(QPoint(text.viewport()->width() / 2, 1)).block().text().trimmed();
}

}  // namespace

// Takes the links that the guide hands to the system.
class LinkCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void Open(const QUrl& link) { opened << link; }
};

class GuideWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        InstallFontSubstitutions();
        QApplication::setQuitOnLastWindowClosed(false);
        for (const char* scheme : {"https", "http", "mailto", "file"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_catcher, "Open");
        }
    }
    void cleanupTestCase() {
        for (const char* scheme : {"https", "http", "mailto", "file"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }
    void init() { m_catcher.opened.clear(); }

    void itShowsHeadingsAndTheTableOfWidths() {
        GuideWindow guide;
        QTextDocument& document = *TextOf(guide).document();
        QCOMPARE(document.begin().blockFormat().headingLevel(), 1);
        QCOMPARE(document.begin().text(), QStringLiteral("問題の書き方"));
        QTextTable* widths = nullptr;
        for (QTextBlock block = document.begin(); block.isValid() && !widths; block = block.next()) {
            if (block.text() == QStringLiteral("137 px")) {
                widths = QTextCursor(block).currentTable();
            }
        }
        QVERIFY2(widths, "no table holds the width of the text before the box");
        QCOMPARE(widths->columns(), 4);
        QCOMPARE(widths->cellAt(2, 0).firstCursorPosition().block().text(), QStringLiteral("前の英文"));
        QVERIFY(widths->format().border() > 0);  // read across its rows
        QVERIFY(widths->format().cellPadding() > 0);
        QVERIFY(!document.toPlainText().contains(QStringLiteral("|---")));
    }

    void itOpensWhereItsReadersLanguageStartsWithItsTextFocused() {
        GuideWindow guide;
        guide.Open();
        QVERIFY(QTest::qWaitForWindowExposed(&guide));
        QTextBrowser& text = TextOf(guide);
        const bool japanese = SpeaksJapanese(QLocale::system().uiLanguages());
        QTRY_COMPARE(TopBlock(text), japanese ? QStringLiteral("問題の書き方") : QStringLiteral("English summary"));
        QCOMPARE(QApplication::focusWidget(), &text);
        // The keys scroll it at once.
        const int before = text.verticalScrollBar()->value();
        QTest::keyClick(&text, japanese ? Qt::Key_PageDown : Qt::Key_PageUp);
        QVERIFY(text.verticalScrollBar()->value() != before);
    }

    void itsLinksNeverTakeTheWindowAwayFromTheGuide_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("outside");  // handed to the system
        QTest::addColumn<QString>("top");   // the heading then at the top; empty: where it was
        QTest::addRow("its own heading") << "#english-summary" << false << "English summary";
        QTest::addRow("a heading it lacks") << "#no-such-heading" << false << "";
        QTest::addRow("a web page") << "https://example.org/guide" << true << "";
        QTest::addRow("mail") << "mailto:teacher@example.org" << true << "";
        QTest::addRow("a page beside it") << "writing-questions-en.md" << false << "";
        QTest::addRow("a file of the computer") << "file:///etc/hostname" << false << "";
    }
    void itsLinksNeverTakeTheWindowAwayFromTheGuide() {
        QFETCH(QString, link);
        QFETCH(bool, outside);
        QFETCH(QString, top);
        GuideWindow guide;
        guide.Open();
        QVERIFY(QTest::qWaitForWindowExposed(&guide));
        QTextBrowser& text = TextOf(guide);
        text.verticalScrollBar()->setValue(0);
        const QString page = text.toPlainText();
        emit text.anchorClicked(QUrl(link));
        // Laid out as events come, a long text answers where its blocks are only once they are laid out.
        QTRY_COMPARE(TopBlock(text), top.isEmpty() ? QStringLiteral("問題の書き方") : top);
        QCOMPARE(m_catcher.opened, outside ? QList<QUrl>{QUrl(link)} : QList<QUrl>{});
        QCOMPARE(text.toPlainText(), page);
        QVERIFY(text.source().isEmpty());
    }

private:
    LinkCatcher m_catcher;
};

}  // namespace tamvesio

QTEST_MAIN(tamvesio::GuideWindowTest)
#include "guide_window_test.moc"
