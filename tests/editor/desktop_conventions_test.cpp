// What a desktop editor has: 名前を付けて保存 writes the whole set into another folder, a CSV dropped on the
// window is read in and a folder dropped is opened, and 使い方 (F1) opens the guide.
#include <QApplication>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <fstream>
#include <optional>

#include "core/question_csv.h"
#include "core/set_store.h"
#include "editor/drop_target.h"
#include "editor/editor_window.h"
#include "editor/guide_window.h"
#include "editor/question_table_model.h"
#include "editor/question_table_view.h"
#include "editor_fixture.h"
#include "screens/font_substitutions.h"

namespace tamvesio {

using testing::AnswerNextBox;
using testing::FixtureFolder;
using testing::SeenBox;
using Model = QuestionTableModel;
namespace fs = std::filesystem;

namespace {

// Drags `data` onto the middle of `window` and drops it there; returns whether the window took the drag.
bool Drop(QWidget& window, const QMimeData& data) {
    // Both events carry the same point, action and data, and the enter goes first because a drop
    // only follows an enter that was accepted. The events keep a bare pointer to `data`, so it
    // must outlive this call.
    const QPoint middle = window.rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&window, &enter);
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&window, &drop);
    return drop.isAccepted();
}

// The caller owns the result; the tests hold it in a unique_ptr that lives past the drop.
QMimeData* FileData(const QString& path) {
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(path)});
    return data;
}

// 名前を付けて保存 of `window` into `folder`, where no set is yet, answering the box that says where to start the
// quiz. Returns that box's text; nothing when saving failed or the box did not come.
std::optional<QString> SaveAsNewSet(EditorWindow& window, const fs::path& folder) {
    SeenBox told;
    // Set up before SaveAs, because the box is modal: the watch's timer has to fire while SaveAs
    // is still waiting for its answer. On return the destructor of `told` removes the watch, so a
    // save that fails early leaves none behind.
    AnswerNextBox("newSetSavedBox", QStringLiteral("OK"), &told);
    if (!window.SaveAs(folder) || !told.shown) {
        return std::nullopt;
    }
    return told.text;
}

}  // namespace

// Qt Test calls the private slots in the order they are declared. A slot with a `_data` partner
// runs once for each row that the partner adds, and QFETCH reads the columns of that row by name.
class DesktopConventionsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        InstallFontSubstitutions();
        // Windows close and go away between tests. With this on, the last one to close would ask
        // the application to quit, and event loops that later tests wait in could end early.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void saveAsWritesTheWholeSetIntoANewFolder() {
        FixtureFolder fixture;
        // Compared again at the end: the edit below must reach the copy only, never the folder the
        // set was opened from.
        const auto before = fixture.snapshot();
        EditorWindow window;
        window.OpenFolder(fixture.path());
        // Rows count from 0 and questions from 1, so row 4 is question 5. The change is unsaved
        // when SaveAs runs, which shows that the copy comes from the table and not from the files.
        QVERIFY(window.Model().setData(window.Model().index(4, Model::AnswerColumn), QStringLiteral("changed")));
        QTemporaryDir elsewhere;
        const fs::path copy = fs::path(elsewhere.path().toStdString()) / "question";

        // A set new there: where to start the quiz, the folder that holds question.
        const std::optional<QString> told = SaveAsNewSet(window, copy);
        QVERIFY(told);
        QVERIFY2(told->contains(QDir::toNativeSeparators(elsewhere.path())), qPrintable(*told));
        const QuestionSet written = LoadQuestionSet(copy);
        for (int row = 0; row < QuestionFileCount; ++row) {
            // The record is checked before the next line dereferences it, and the load error
            // becomes the failure message.
            QVERIFY2(written[row].record, written[row].loadError.c_str());
            QVERIFY(SameQuestion(*written[row].record, *window.Model().Record(row)));
        }
        QCOMPARE(written[4].record->Answer, std::string("changed"));
        QCOMPARE(fixture.snapshot(), before);  // the folder it came from is left as it was
        // The set now belongs to the new folder, saved.
        QCOMPARE(window.Model().Folder(), copy);
        QVERIFY(!window.isWindowModified());
        QVERIFY(window.windowTitle().contains(QString::fromStdString(copy.string())));
    }

    void saveAsOverAnotherSetAsksFirst_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("written");
        QTest::addRow("キャンセル keeps the other set") << QStringLiteral("キャンセル") << false;
        QTest::addRow("置き換える writes this one") << QStringLiteral("置き換える") << true;
    }
    void saveAsOverAnotherSetAsksFirst() {
        QFETCH(QString, answer);
        QFETCH(bool, written);
        FixtureFolder mine;
        FixtureFolder other;
        // Both fixture folders start with the same 70 questions. Question 9 is made different
        // here, or the checks below could not tell whether this set had replaced the other one.
        SaveQuestions(other.path(), {{9, QuestionRecord{9, "他の", "Other", "set.", "one", "Other one set."}}});
        const auto otherBefore = other.snapshot();
        EditorWindow window;
        window.OpenFolder(mine.path());
        SeenBox asked;
        AnswerNextBox("replaceSetBox", answer, &asked);
        QCOMPARE(window.SaveAs(other.path()), written);
        QVERIFY(asked.shown);
        // Cancelled, the other folder must match its snapshot byte for byte; replaced, it must
        // differ, since question 9 was different there.
        QCOMPARE(other.snapshot() == otherBefore, !written);
        QCOMPARE(other.bytes(9) == mine.bytes(9), written);
    }

    // Its files of the questions this set could not read would stay and make a set of both; a new set would lack
    // them, and the quiz stop on them.
    void saveAsRefusesWhileAQuestionIsUnreadable_data() {
        QTest::addColumn<bool>("intoAnotherSet");
        QTest::addRow("over another set") << true;
        QTest::addRow("into a new folder") << false;
    }
    void saveAsRefusesWhileAQuestionIsUnreadable() {
        QFETCH(bool, intoAnotherSet);
        FixtureFolder mine;
        // A missing file is enough to leave question 12 without a record, so the set in the window
        // is incomplete.
        std::filesystem::remove(mine.file(12));
        FixtureFolder other;
        QTemporaryDir elsewhere;
        const fs::path target = intoAnotherSet ? other.path() : fs::path(elsewhere.path().toStdString()) / "question";
        // Taken in both rows, so that the same checks can follow whichever target was chosen: the
        // other set keeps its bytes, and no question folder appears under `elsewhere`.
        const auto otherBefore = other.snapshot();
        EditorWindow window;
        window.OpenFolder(mine.path());
        SeenBox refused;
        AnswerNextBox("cannotSaveAsBox", QStringLiteral("OK"), &refused);
        QVERIFY(!window.SaveAs(target));
        QVERIFY(refused.shown);
        QCOMPARE(other.snapshot(), otherBefore);
        QVERIFY(!fs::exists(elsewhere.path().toStdString() + "/question"));
    }

    void aCsvDroppedOnTheWindowIsReadIn() {
        FixtureFolder fixture;
        EditorWindow window;
        window.OpenFolder(fixture.path());
        window.show();
        QuestionSet changed = LoadQuestionSet(fixture.path());
        // Index 6 is question 7. The rest equals what the window has open, so the import has this
        // one change to make.
        changed[6].record->Answer = "dropped";
        const QString csv = fixture.dir.filePath(QStringLiteral("dropped.csv"));
        {
            // The inner scope closes the stream, so the whole file is on disk before the window
            // reads it. Binary mode keeps the exporter's line ends as they are.
            std::ofstream out(csv.toStdString(), std::ios::binary);
            out << ExportQuestionsCsv(changed);
        }
        SeenBox asked;
        AnswerNextBox("importBox", QStringLiteral("読み込む"), &asked);
        std::unique_ptr<QMimeData> data(FileData(csv));
        QVERIFY(Drop(window, *data));
        // Polled, because the box need not open before the drop event returns; the import that
        // follows its answer is polled for the same reason.
        QTRY_VERIFY(asked.shown);
        QTRY_COMPARE(window.Model().Record(6)->Answer, std::string("dropped"));
        // The whole import is a single step to undo.
        QCOMPARE(window.Model().UndoStack().count(), 1);
    }

    void aFolderDroppedOnTheWindowIsOpened() {
        FixtureFolder fixture;
        EditorWindow window;
        window.show();
        // The folder the quiz is in: its question folder is opened.
        std::unique_ptr<QMimeData> data(FileData(fixture.dir.path()));
        QVERIFY(Drop(window, *data));
        QTRY_COMPARE(window.Model().Folder(), fixture.path());
    }

    void whatIsNotACsvOrAFolderIsRefusedWhileDragged_data() {
        // Each row is a near miss: a local file of another type, two CSV files at once, an address
        // that ends in .csv but is not local, and the path of a CSV given as text instead of as a
        // URL.
        QTest::addColumn<QString>("what");
        QTest::addRow("a picture") << "picture";
        QTest::addRow("two files") << "two";
        QTest::addRow("a web address") << "web";
        QTest::addRow("plain text") << "text";
    }
    void whatIsNotACsvOrAFolderIsRefusedWhileDragged() {
        QFETCH(QString, what);
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("flag.png"));
        const QString csv = dir.filePath(QStringLiteral("a.csv"));
        // The files really exist, though empty, so a refusal cannot come from a path that leads
        // nowhere.
        for (const QString& path : {picture, csv}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QMimeData data;
        if (what == "picture") {
            data.setUrls({QUrl::fromLocalFile(picture)});
        } else if (what == "two") {
            data.setUrls({QUrl::fromLocalFile(csv), QUrl::fromLocalFile(csv)});
        } else if (what == "web") {
            data.setUrls({QUrl(QStringLiteral("https://example.org/set.csv"))});
        } else {
            data.setText(csv);
        }
        // The classification is checked by itself first, then the window's answer to the same
        // data.
        QCOMPARE(DropTarget::WhatIsDropped(data).kind, DropTarget::Kind::None);
        EditorWindow window;
        QVERIFY(!Drop(window, data));
    }

    void aRightClickOnTheCellsOffersTheEditsAndTheNextProblem() {
        EditorWindow window;
        window.show();
        QStringList offered;
        // Queued before the menu opens, because the menu blocks the emit below until it is closed.
        // The timer fires inside the menu's own event loop, while `offered` is still in scope.
        QTimer::singleShot(0, [&offered] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // With no menu open the list stays empty, and the comparison below fails.
            if (!menu) {
                return;
            }
            for (const QAction* action : menu->actions()) {
                if (!action->isSeparator()) {
                    offered << action->objectName();
                }
            }
            // Closing the menu without choosing an entry lets the emit return.
            menu->close();
        });
        // The signal is emitted directly instead of through a simulated click. The point is the
        // middle of the cell at row 4, column 1, as the table's visualRect gives it.
        emit window.Table().customContextMenuRequested(window.Table().visualRect(window.Model().index(4, 1)).center());
        QCOMPARE(offered, (QStringList{"actionCut", "actionCopy", "actionPaste", "actionDelete", "actionNextProblem",
                                       "actionPreviousProblem"}));
    }

    void f1OpensTheGuide() {
        EditorWindow window;
        window.show();
        window.activateWindow();
        // A shortcut is only matched in the active window, so F1 must wait for the activation.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_F1);
        auto* guide = window.findChild<GuideWindow*>(QStringLiteral("guideWindow"));
        QVERIFY(guide);
        QTRY_VERIFY(guide->isVisible());
        const QString text = guide->findChild<QTextBrowser*>(QStringLiteral("guideText"))->toPlainText();
        QVERIFY2(text.startsWith(QStringLiteral("問題の書き方")), qPrintable(text.left(40)));
        // A section is found by its heading as written or by its link form, here lower case with a
        // hyphen for the space; an unknown name gives false.
        QVERIFY(guide->ShowSection(QStringLiteral("English summary")));
        QVERIFY(guide->ShowSection(QStringLiteral("english-summary")));  // the guide's own link to it
        QVERIFY(!guide->ShowSection(QStringLiteral("No such heading")));
    }
};

}  // namespace tamvesio

QTEST_MAIN(tamvesio::DesktopConventionsTest)
#include "desktop_conventions_test.moc"
