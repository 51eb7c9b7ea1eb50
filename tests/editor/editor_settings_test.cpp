// What the editor remembers from one run to the next, in a settings file of the test's own: the window's size,
// the splitter, the column widths and the folders, latest first.
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QSplitter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "editor/editor_settings.h"
#include "editor/editor_window.h"
#include "editor/question_table_model.h"
#include "editor/question_table_view.h"
#include "screens/font_substitutions.h"

namespace tamvesio {

using Model = QuestionTableModel;

class EditorSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Nothing here may read or write the user's own settings.
        QStandardPaths::setTestModeEnabled(true);
        InstallFontSubstitutions();
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void theWindowComesBackAsItWasClosed() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("editor.ini"));
        const QString folder = dir.filePath(QStringLiteral("question"));
        QList<int> splitterSizes;
        {
            EditorSettings settings(file);
            EditorWindow window;
            window.RememberIn(settings);
            window.OpenFolder(folder.toStdString());
            window.show();
            // Narrower than the offscreen screen (800 px), to whose width Qt 6.8 cuts a window it puts back.
            window.resize(700, 640);
            auto* splitter = window.findChild<QSplitter*>(QStringLiteral("tableAndLearner"));
            splitter->setSizes({400, 290});
            splitterSizes = splitter->sizes();
            window.Table().horizontalHeader()->resizeSection(Model::AnswerColumn, 222);
            QVERIFY(window.close());
        }
        EditorSettings settings(file);
        EditorWindow window;
        window.RememberIn(settings);
        window.show();
        QCOMPARE(window.size(), QSize(700, 640));
        QCOMPARE(window.findChild<QSplitter*>(QStringLiteral("tableAndLearner"))->sizes(), splitterSizes);
        QCOMPARE(window.Table().horizontalHeader()->sectionSize(Model::AnswerColumn), 222);
        // Widths put back are the user's: opening a set does not fit them to its texts again.
        window.OpenFolder(folder.toStdString());
        QCOMPARE(window.Table().horizontalHeader()->sectionSize(Model::AnswerColumn), 222);
        QCOMPARE(settings.LastFolder(), QDir::cleanPath(folder));
    }

    void recentFoldersAreTheLatestFirstEachOnce() {
        QTemporaryDir dir;
        EditorSettings settings(dir.filePath(QStringLiteral("editor.ini")));
        QVERIFY(settings.RecentFolders().isEmpty());
        QVERIFY(settings.LastFolder().isEmpty());
        for (int i = 0; i < EditorSettings::RecentCount + 2; ++i) {
            settings.AddFolder(QStringLiteral("/sets/%1").arg(i));
        }
        settings.AddFolder(QStringLiteral("/sets/5/"));  // the same folder spelled otherwise
        QStringList expected{"/sets/5", "/sets/9", "/sets/8", "/sets/7", "/sets/6", "/sets/4", "/sets/3", "/sets/2"};
        QCOMPARE(settings.RecentFolders(), expected);
        QCOMPARE(settings.LastFolder(), QStringLiteral("/sets/5"));
        // Read again from the file, as at the next start.
        QCOMPARE(EditorSettings(dir.filePath(QStringLiteral("editor.ini"))).RecentFolders(), expected);
    }

    void theRecentFoldersMenuOpensTheFoldersLatestFirst() {
        QTemporaryDir dir;
        EditorSettings settings(dir.filePath(QStringLiteral("editor.ini")));
        const QString first = dir.filePath(QStringLiteral("first"));
        const QString second = dir.filePath(QStringLiteral("second"));
        QVERIFY(QDir().mkpath(first) && QDir().mkpath(second));
        EditorWindow window;
        window.RememberIn(settings);
        window.OpenFolder(first.toStdString());
        window.OpenFolder(second.toStdString());
        auto* recent = window.findChild<QMenu*>(QStringLiteral("recentMenu"));
        emit recent->aboutToShow();
        const QList<QAction*> entries = recent->actions();
        QCOMPARE(entries.size(), 2);
        QVERIFY2(entries[0]->text().endsWith(QDir::toNativeSeparators(second)), qPrintable(entries[0]->text()));
        entries[1]->trigger();
        QCOMPARE(QString::fromStdString(window.Model().Folder().string()), first);
    }

    void columnWidthsOfAnotherTableAreNotPutBack() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("editor.ini"));
        {
            QSettings raw(file, QSettings::IniFormat);
            raw.setValue(QStringLiteral("window/columns"), QVariantList{50, 60, 70});  // a table of three columns
        }
        EditorSettings settings(file);
        EditorWindow window;
        const int before = window.Table().horizontalHeader()->sectionSize(Model::PromptColumn);
        window.RememberIn(settings);
        QCOMPARE(window.Table().horizontalHeader()->count(), int(Model::ColumnCount));
        QCOMPARE(window.Table().horizontalHeader()->sectionSize(Model::PromptColumn), before);
        QVERIFY(!window.Table().WidthsSetByHand());
    }
};

}  // namespace tamvesio

QTEST_MAIN(tamvesio::EditorSettingsTest)
#include "editor_settings_test.moc"
