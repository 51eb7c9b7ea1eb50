// The editor's window with a set on disk: what Save writes and when it refuses or asks, the question before
// closing with unsaved changes, and an import that shows what it changes, field by field.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <fstream>

#include "core/question_csv.h"
#include "core/set_store.h"
#include "editor/editor_window.h"
#include "editor/question_table_model.h"
#include "editor/question_table_view.h"
#include "editor_fixture.h"
#include "screens/font_substitutions.h"

namespace tamvesio {

using testing::AnswerNextBox;
using testing::FixtureFolder;
using testing::FixtureQuestion;
using testing::SeenBox;
using Model = QuestionTableModel;

namespace {

// A window on a fresh fixture folder.
struct WindowFixture {
    // The snapshot is read from disk and not from the window, so later comparisons do not depend
    // on what the model believes it saved.
    WindowFixture() {
        window.OpenFolder(folder.path());
        before = folder.snapshot();
    }

    // Takes the question's number, from 1, and turns it into the row, from 0. A failing QVERIFY
    // leaves only this helper: the test is marked as failed but runs on.
    void edit(int number, int column, const QString& text) {
        QVERIFY(model().setData(model().index(number - 1, column), text));
    }
    Model& model() { return window.Model(); }

    // The numbers of the files whose bytes differ from those the folder started with.
    std::vector<int> changedFiles() const {
        // The map is walked in key order, so the numbers come out ascending and can be compared
        // with a literal vector. A file that is gone reads as empty bytes and so counts as
        // changed.
        std::vector<int> changed;
        const auto now = folder.snapshot();
        for (const auto& [number, bytes] : before) {
            if (now.at(number) != bytes) {
                changed.push_back(number);
            }
        }
        return changed;
    }

    // Declared before the window, so the window is destroyed first and the temporary folder is
    // removed only after it.
    FixtureFolder folder;
    EditorWindow window;
    std::map<int, QByteArray> before;
};

// Replaces the whole content, as another program would, behind the window's back. The file is
// closed on return, so the new bytes are on disk before the test goes on.
void Overwrite(const std::filesystem::path& path, const QByteArray& bytes) {
    QFile file(QString::fromStdString(path.string()));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

}  // namespace

// Most tests edit through the model, set up the answer to a modal box, call the window and then
// compare the bytes on disk with those from before. The answer must be set up before the call,
// because the box blocks inside it.
class EditorWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        InstallFontSubstitutions();
        // Closing or destroying a test's window must not quit the application that later tests
        // still use.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void saveWritesExactlyTheChangedFiles() {
        WindowFixture fixture;
        QVERIFY(!fixture.window.isWindowModified());
        fixture.edit(2, Model::AnswerColumn, QStringLiteral("take"));
        fixture.edit(9, Model::PromptColumn, QStringLiteral("気楽にね。"));
        fixture.edit(9, Model::PromptColumn, QStringLiteral("問題 9"));  // back as it was: nothing to write
        QVERIFY(fixture.window.isWindowModified());
        // "[*]" is Qt's placeholder, which it shows as an asterisk while the window is modified;
        // windowTitle() returns it unreplaced.
        QVERIFY(fixture.window.windowTitle().contains(QStringLiteral("[*]")));

        QVERIFY(fixture.window.Save());
        QCOMPARE(fixture.changedFiles(), std::vector<int>{2});
        QVERIFY(!fixture.window.isWindowModified());
        // The save marks the stack's present position as clean instead of emptying it, so the undo
        // steps below still exist.
        QVERIFY(fixture.model().UndoStack().isClean());
        // The quiz reads the new text from the file.
        const QuestionSet reread = LoadQuestionSet(fixture.folder.path());
        QCOMPARE(QString::fromStdString(reread[1].record->Answer), QStringLiteral("take"));

        // Undone after the save, the change is unsaved again and the old text is written back.
        fixture.model().UndoStack().undo();
        // There were three edits, so it takes three steps back. The first two concern question 9
        // and cancel each other out; only the third restores question 2, which then differs from
        // the file just saved.
        fixture.model().UndoStack().undo();
        fixture.model().UndoStack().undo();
        QVERIFY(fixture.window.isWindowModified());
        QVERIFY(fixture.window.Save());
        // Compared with the bytes from before the first edit: the old text comes back exactly, not
        // just in meaning.
        QVERIFY(fixture.changedFiles().empty());
    }

    void saveIsRefusedWhileAnErrorStands() {
        WindowFixture fixture;
        fixture.edit(12, Model::AnswerColumn, QStringLiteral("give😀"));
        // A sound edit beside the faulty one. Save takes all or nothing, so question 3 must not be
        // written either.
        fixture.edit(3, Model::PromptColumn, QStringLiteral("変更"));
        SeenBox refused;
        AnswerNextBox("saveRefusedBox", QStringLiteral("OK"), &refused);
        QVERIFY(!fixture.window.Save());
        QVERIFY(refused.shown);
        // The box names the question and the field, and the next check wants the character by its
        // code point.
        QVERIFY2(refused.text.contains(QStringLiteral("12 番の答え")), qPrintable(refused.text));
        QVERIFY2(refused.text.contains(QStringLiteral("U+1F600")), qPrintable(refused.text));
        QVERIFY(fixture.changedFiles().empty());
        QVERIFY(fixture.window.isWindowModified());
    }

    void aFileChangedElsewhereIsNotOverwrittenWithoutAsking_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("written");
        QTest::addRow("cancel keeps the other program's file") << QStringLiteral("キャンセル") << false;
        QTest::addRow("overwrite writes it") << QStringLiteral("上書き保存") << true;
    }
    void aFileChangedElsewhereIsNotOverwrittenWithoutAsking() {
        QFETCH(QString, answer);
        QFETCH(bool, written);
        WindowFixture fixture;
        // Three cases side by side: file 4 is edited here and changed elsewhere, file 5 is only
        // edited here, and file 20 is only changed elsewhere. Only file 4 is a conflict to ask
        // about.
        fixture.edit(4, Model::AnswerColumn, QStringLiteral("mine"));
        fixture.edit(5, Model::AnswerColumn, QStringLiteral("mine too"));
        const QByteArray theirs = "4,\"theirs\",\"a\",\"b\",\"c\",\"a c b\"\r\n";
        Overwrite(fixture.folder.file(4), theirs);
        // Changed elsewhere but not edited here: nothing to ask about.
        Overwrite(fixture.folder.file(20), "20,\"x\",\"y\",\"z\",\"w\",\"y w z\"\r\n");

        SeenBox asked;
        AnswerNextBox("overwriteBox", answer, &asked);
        QCOMPARE(fixture.window.Save(), written);
        QVERIFY(asked.shown);
        QVERIFY2(asked.text.contains(QStringLiteral("4.txt")) && !asked.text.contains(QStringLiteral("20.txt")),
                 qPrintable(asked.text));
        QCOMPARE(fixture.folder.bytes(4) == theirs, !written);
        // Cancelling holds back the whole save, including question 5, which had no conflict.
        QCOMPARE(fixture.folder.bytes(5) == fixture.before.at(5), !written);
        QCOMPARE(fixture.window.isWindowModified(), !written);
    }

    // A file replaced by a folder cannot be renamed over: the write fails after every temporary file is made.
    void aFailedSaveSaysSoAndLeavesTheSetUnsaved() {
        WindowFixture fixture;
        fixture.edit(6, Model::AnswerColumn, QStringLiteral("new"));
        fixture.edit(7, Model::AnswerColumn, QStringLiteral("new"));
        // The file becomes a folder of the same name. That also counts as a change made elsewhere,
        // so the overwrite box comes first and has to be accepted before the write can fail.
        std::filesystem::remove(fixture.folder.file(7));
        std::filesystem::create_directory(fixture.folder.file(7));
        SeenBox overwrite;
        SeenBox failure;
        // Both watches run at the same time without clashing, since each one answers only a box of
        // its own name.
        AnswerNextBox("overwriteBox", QStringLiteral("上書き保存"), &overwrite);
        AnswerNextBox("failureBox", QStringLiteral("OK"), &failure);
        QVERIFY(!fixture.window.Save());
        QVERIFY(failure.shown);
        QVERIFY2(failure.text.contains(QStringLiteral("7.txt")), qPrintable(failure.text));
        QVERIFY(fixture.window.isWindowModified());
        // Question 6 could have been written, but the failure on 7 must leave its old bytes in
        // place.
        QCOMPARE(fixture.folder.bytes(6), fixture.before.at(6));
        // Nothing is left behind beside the question files.
        int entries = 0;
        // Counts 69 question files and the folder that replaced 7.txt, which makes 70; one
        // temporary file left over would make 71.
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(fixture.folder.path())) {
            ++entries;
        }
        QCOMPARE(entries, 70);
    }

    void closingWithUnsavedChangesAsks_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        QTest::addRow("保存: saved, then closed") << QStringLiteral("保存") << true << true;
        QTest::addRow("破棄: closed, nothing written") << QStringLiteral("破棄") << true << false;
        QTest::addRow("キャンセル: stays open with the change") << QStringLiteral("キャンセル") << false << false;
    }
    void closingWithUnsavedChangesAsks() {
        QFETCH(QString, answer);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        WindowFixture fixture;
        fixture.window.show();
        fixture.edit(30, Model::FollowOnColumn, QStringLiteral("after."));
        SeenBox asked;
        AnswerNextBox("unsavedChangesBox", answer, &asked);
        // close() returns false when the window refuses the close event, as it must after キャンセル.
        QCOMPARE(fixture.window.close(), closed);
        QVERIFY(asked.shown);
        // The count together with one match for each text below means these three buttons and no
        // others.
        QCOMPARE(asked.buttons.size(), 3);
        for (const char* button : {"保存", "破棄", "キャンセル"}) {
            QVERIFY2(asked.buttons.filter(QString::fromUtf8(button)).size() == 1, qPrintable(asked.buttons.join(' ')));
        }
        QCOMPARE(fixture.window.isVisible(), !closed);
        QCOMPARE(fixture.changedFiles(), saved ? std::vector<int>{30} : std::vector<int>{});
        // Only 保存 clears the mark. After 破棄 the window is closed but its set was never saved:
        // !true || !false gives true. After キャンセル both parts are true.
        QCOMPARE(fixture.window.isWindowModified(), !closed || !saved);
    }

    void closingASavedSetAsksNothing() {
        WindowFixture fixture;
        fixture.window.show();
        fixture.edit(30, Model::FollowOnColumn, QStringLiteral("after."));
        // Undoing the only edit brings the set back to its saved state. No answer is set up, so a
        // question here would find nobody to answer it.
        fixture.model().UndoStack().undo();
        QVERIFY(fixture.window.close());
    }

    void anImportShowsWhatChangesAndIsOneStep_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("imported");
        QTest::addRow("読み込む") << QStringLiteral("読み込む") << true;
        QTest::addRow("キャンセル") << QStringLiteral("キャンセル") << false;
    }
    void anImportShowsWhatChangesAndIsOneStep() {
        QFETCH(QString, answer);
        QFETCH(bool, imported);
        WindowFixture fixture;
        QuestionSet changed = LoadQuestionSet(fixture.folder.path());
        // Indexes 6, 44 and 50 are questions 7, 45 and 51. The last gets a character that cannot
        // be saved, which the import reports but still allows.
        changed[6].record->Answer = "spreadsheet";
        changed[44].record->Prompt = "表計算で変えた";
        changed[50].record->Answer = "bad😀";
        const QString csv = fixture.folder.dir.filePath(QStringLiteral("set.csv"));
        {
            std::ofstream out(csv.toStdString(), std::ios::binary);
            out << ExportQuestionsCsv(changed);
        }
        SeenBox asked;
        AnswerNextBox("importBox", answer, &asked);
        QCOMPARE(fixture.window.ImportFile(csv), imported);
        QVERIFY(asked.shown);
        QVERIFY2(asked.text.contains(QStringLiteral("7、45、51")), qPrintable(asked.text));
        // The error it brings is named before anything changes, at its line of the file.
        QVERIFY2(asked.text.contains(QStringLiteral("set.csv:52:")), qPrintable(asked.text));
        // Each question that changes, field by field, the text now beside the text it gets, with its problems.
        QVERIFY2(asked.text.contains(QStringLiteral("答え\tanswer7\tspreadsheet")), qPrintable(asked.text));
        QVERIFY2(asked.text.contains(QStringLiteral("問題文\t問題 45\t表計算で変えた")), qPrintable(asked.text));
        QVERIFY2(!asked.text.contains(QStringLiteral("問題文\t問題 7")), qPrintable(asked.text));  // as it was
        // Questions 7 and 51 got a new Answer while their ShownAnswer was left as it was, and the
        // preview warns about that field.
        QVERIFY2(asked.text.contains(QStringLiteral("警告（表示する正解）")), qPrintable(asked.text));
        // Three questions change, yet there is one step, and the single undo below takes them all
        // back.
        QCOMPARE(fixture.model().UndoStack().count(), imported ? 1 : 0);
        QCOMPARE(fixture.model().Record(44)->Prompt == "表計算で変えた", imported);
        if (imported) {
            fixture.model().UndoStack().undo();
            QCOMPARE(fixture.model().Record(44)->Prompt, FixtureQuestion(45).Prompt);
            QVERIFY(!fixture.window.isWindowModified());
        }
        // In both rows: an import changes the table only, and the files wait for Save.
        QVERIFY(fixture.changedFiles().empty());
    }

    void anImportWithProblemsChangesNothing() {
        WindowFixture fixture;
        const QString csv = fixture.folder.dir.filePath(QStringLiteral("bad.csv"));
        {
            std::ofstream out(csv.toStdString(), std::ios::binary);
            out << "番号,問題文,前の英文,後の英文,答え,表示する正解\r\n"
                   "3,a,b,c,d,b d c\r\n"
                   "71,a,b,c,d,b d c\r\n"
                   "3,a,b,c,d,b d c\r\n";
        }
        SeenBox refused;
        AnswerNextBox("importRefusedBox", QStringLiteral("OK"), &refused);
        QVERIFY(!fixture.window.ImportFile(csv));
        QVERIFY(refused.shown);
        QVERIFY2(
            refused.text.contains(QStringLiteral("bad.csv:3:")) && refused.text.contains(QStringLiteral("bad.csv:4:")),
            qPrintable(refused.text));
        QCOMPARE(fixture.model().UndoStack().count(), 0);
        // The sound line is not taken in either: one bad row holds back the whole file.
        QCOMPARE(fixture.model().Record(2)->Prompt, FixtureQuestion(3).Prompt);
    }

    // Past the problems the CSV reader keeps, the box still says how many more there are.
    void anImportWithManyProblemsCountsThemAll() {
        WindowFixture fixture;
        const QString csv = fixture.folder.dir.filePath(QStringLiteral("many.csv"));
        {
            std::ofstream out(csv.toStdString(), std::ios::binary);
            // Each row gives one problem, 150 in all. The box is to say 50 more, so 100 of them
            // are kept and the other 50 only counted.
            for (int row = 0; row < 150; ++row) {
                out << "71,a,b,c,d,b d c\r\n";
            }
        }
        SeenBox refused;
        AnswerNextBox("importRefusedBox", QStringLiteral("OK"), &refused);
        QVERIFY(!fixture.window.ImportFile(csv));
        QVERIFY2(refused.text.contains(QStringLiteral("このほかに 50 件")), qPrintable(refused.text));
        QCOMPARE(fixture.model().UndoStack().count(), 0);
    }

    // The window holds a new set to the command line's rule: a CSV of some questions alone is refused, naming
    // the missing numbers.
    void aPartialImportIntoANewSetIsRefused() {
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("part.csv"));
        {
            QuestionSet some = Model::EmptySet();
            for (int number = 1; number <= QuestionFileCount; ++number) {
                some[number - 1].record = FixtureQuestion(number);
            }
            // Indexes 1 and 69 are numbers 2 and 70, the first just inside the range and the other
            // its very end. A slot without a record is left out of the CSV.
            some[1].record.reset();
            some[69].record.reset();
            std::ofstream out(csv.toStdString(), std::ios::binary);
            out << ExportQuestionsCsv(some);
        }
        // No folder is opened, so there are no questions on disk to stand in for the missing rows.
        EditorWindow window;
        SeenBox refused;
        AnswerNextBox("importRefusedBox", QStringLiteral("OK"), &refused);
        QVERIFY(!window.ImportFile(csv));
        QVERIFY(refused.shown);
        QVERIFY2(refused.text.contains(QStringLiteral("番号 2、70 の行がありません")), qPrintable(refused.text));
        QCOMPARE(window.Model().UndoStack().count(), 0);
    }

    void exportWritesTheSetAsItStandsInTheTable() {
        WindowFixture fixture;
        // Never saved, so the export has to come from the table. The text also looks like a
        // formula: the CSV puts an apostrophe before it, so that a spreadsheet takes it as text.
        fixture.edit(8, Model::AnswerColumn, QStringLiteral("=1+1"));
        const QString csv = fixture.folder.dir.filePath(QStringLiteral("out.csv"));
        QVERIFY(fixture.window.ExportFile(csv));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes, QByteArray::fromStdString(ExportQuestionsCsv(fixture.model().Set())));
        QVERIFY(bytes.contains("'=1+1"));
    }

    void aNewSetIsSavedIntoAFolderThatHasNone() {
        QTemporaryDir dir;
        // This folder does not exist yet. Opening it starts a new set that already knows where it
        // will be saved.
        const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "question";
        EditorWindow window;
        window.OpenFolder(folder);
        QVERIFY(window.windowTitle().contains(QString::fromStdString(folder.string())));
        // Only one cell is filled, yet the loop below wants every question to load: the first save
        // writes the blank ones too.
        window.Model().setData(window.Model().index(0, Model::AnswerColumn), QStringLiteral("first"));
        SeenBox told;
        AnswerNextBox("newSetSavedBox", QStringLiteral("OK"), &told);
        QVERIFY(window.Save());
        // Where to start the quiz: the folder that holds question.
        QVERIFY(told.shown);
        QVERIFY2(told.text.contains(QDir::toNativeSeparators(dir.path())), qPrintable(told.text));
        const QuestionSet saved = LoadQuestionSet(folder);
        for (const QuestionSlot& slot : saved) {
            QVERIFY2(slot.record, slot.loadError.c_str());
        }
        QCOMPARE(saved[0].record->Answer, std::string("first"));
        // Saved once, it is a set on disk: the next import or save takes it as one.
        QVERIFY(!HoldsNoFile(window.Model().Set()));
    }

    // Emptying the cells of a row whose file could not be read changes nothing: no empty question, no step.
    void deleteOrCutOnAnUnreadableRowChangesNothing_data() {
        QTest::addColumn<bool>("cut");
        QTest::addRow("Delete") << false;
        QTest::addRow("Cut") << true;
    }
    void deleteOrCutOnAnUnreadableRowChangesNothing() {
        QFETCH(bool, cut);
        FixtureFolder folder;
        // The quote is never closed, so the row has no record at all. That is different from a
        // question whose fields are empty.
        Overwrite(folder.file(9), "9,\"no end");
        EditorWindow window(folder.path());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.Model().Record(8));
        QuestionTableView& table = window.Table();
        table.setFocus();
        table.setCurrentIndex(window.Model().index(8, Model::PromptColumn));
        // Selects every text cell of the row, so that cut and Delete have the whole question to
        // empty.
        table.selectionModel()->select(QItemSelection(window.Model().index(8, Model::PromptColumn),
                                                      window.Model().index(8, Model::ShownAnswerColumn)),
                                       QItemSelectionModel::ClearAndSelect);
        if (cut) {
            // Cut goes to the window through the platform's own key sequence, while Delete goes
            // straight to the table, which has the focus.
            QTest::keySequence(&window, QKeySequence::Cut);
        } else {
            QTest::keyClick(&table, Qt::Key_Delete);
        }
        QVERIFY(!window.Model().Record(8));
        // A step that changes nothing would still be something to undo and would mark the set as
        // unsaved.
        QCOMPARE(window.Model().UndoStack().count(), 0);
        QVERIFY(!window.isWindowModified());
        QVERIFY(window.Model().UnsavedQuestions().empty());
    }

    // A question typed into such a row replaces the file, and Save says so first, naming it.
    // 名前を付けて保存 onto the set's own folder is Save, and asks the same.
    void savingOverAnUnreadableFileAsks_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<bool>("written");
        QTest::addRow("置き換えて保存") << QStringLiteral("置き換えて保存") << false << true;
        QTest::addRow("キャンセル") << QStringLiteral("キャンセル") << false << false;
        QTest::addRow("Save As onto its folder: 置き換えて保存") << QStringLiteral("置き換えて保存") << true << true;
        QTest::addRow("Save As onto its folder: キャンセル") << QStringLiteral("キャンセル") << true << false;
    }
    void savingOverAnUnreadableFileAsks() {
        QFETCH(QString, answer);
        QFETCH(bool, saveAs);
        QFETCH(bool, written);
        FixtureFolder folder;
        const QByteArray broken = "9,\"no end";
        Overwrite(folder.file(9), broken);
        EditorWindow window(folder.path());
        // Typing into one cell is enough to give the unreadable row a record, and from then on the
        // row counts as something to save.
        QVERIFY(window.Model().setData(window.Model().index(8, Model::PromptColumn), QStringLiteral("新しい問題")));
        SeenBox asked;
        AnswerNextBox("replaceUnreadableBox", answer, &asked);
        QCOMPARE(saveAs ? window.SaveAs(folder.path()) : window.Save(), written);
        QVERIFY(asked.shown);
        QVERIFY2(asked.text.contains(QStringLiteral("9.txt")), qPrintable(asked.text));
        // Until the answer is 置き換えて保存, the broken bytes stay as they are, so that whatever can
        // still be read in them is not lost.
        QCOMPARE(folder.bytes(9) == broken, !written);
    }

    // A file Notepad saved in UTF-8 shows its fields and a warning, counts as unsaved, and Save writes it in code
    // page 932 without asking to replace it: the quiz reads it then.
    void aFileSavedAsUtf8OpensWithItsFieldsAndIsSavedForTheQuiz_data() {
        QTest::addColumn<QByteArray>("prefix");
        QTest::addRow("with a byte order mark") << QByteArray("\xEF\xBB\xBF");
        QTest::addRow("without") << QByteArray();
    }
    void aFileSavedAsUtf8OpensWithItsFieldsAndIsSavedForTheQuiz() {
        QFETCH(QByteArray, prefix);
        FixtureFolder folder;
        Overwrite(
            folder.file(9),
            prefix + QStringLiteral("9,\"気楽にね。\",\"Take it\",\".\",\"easy\",\"Take it easy.\"\r\n").toUtf8());
        EditorWindow window(folder.path());
        QuestionTableModel& model = window.Model();
        // Unlike an unreadable file, this one yields a record, so there is nothing to replace
        // blindly.
        QVERIFY(model.Record(8));
        QCOMPARE(model.data(model.index(8, Model::PromptColumn)).toString(), QStringLiteral("気楽にね。"));
        // The tooltip of the problems column carries the full text of the row's problems.
        const QString problems = model.data(model.index(8, Model::ProblemsColumn), Qt::ToolTipRole).toString();
        QVERIFY2(problems.contains(QStringLiteral("警告: ")) && problems.contains(QStringLiteral("Shift-JIS")),
                 qPrintable(problems));
        // Nothing has been edited. The set is unsaved from the moment it opens, because the file
        // on disk is not in the encoding the quiz reads.
        QVERIFY(window.isWindowModified());
        QCOMPARE(model.UnsavedQuestions().size(), std::size_t{1});

        SeenBox asked;
        // The box is expected not to come. If it did, キャンセル would make Save fail, and `asked`
        // takes the unused watch away when it goes.
        AnswerNextBox("replaceUnreadableBox", QStringLiteral("キャンセル"), &asked);
        QVERIFY(window.Save());
        QVERIFY(!asked.shown);
        QVERIFY(!window.isWindowModified());
        QVERIFY(model.ProblemsOf(8).empty());
        // Read with ReadQuestion, from the file's path alone, and not through the editor's model,
        // so the check covers what really is on disk.
        QuizState state;
        state.QuestionPath = folder.file(9).string();
        QCOMPARE(QString::fromStdString(ReadQuestion(state).Prompt), QStringLiteral("気楽にね。"));
    }

    // What the teacher must mend first keeps Save back with the usual refusal: a field the file lacks, or a
    // character code page 932 has not.
    void aRecoveredFileIsSavedOnceMended_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QVariantMap>("mending");  // column → text
        // Four of the six fields are there: number, prompt, lead-in and follow-on. The missing
        // ones are the answer and the shown answer, columns 4 and 5, which the mending fills in.
        QTest::addRow("short of fields") << QByteArray("9,\"Relax.\",\"Take it\",\".\"\r\n")
                                         << QStringLiteral("9 番の答え")
                                         << QVariantMap{{QStringLiteral("4"), QStringLiteral("easy")},
                                                        {QStringLiteral("5"), QStringLiteral("Take it easy.")}};
        QTest::addRow("UTF-8 beyond code page 932")
            << QStringLiteral("9,\"気楽にね😀\",\"Take it\",\".\",\"easy\",\"Take it easy.\"").toUtf8()
            << QStringLiteral("U+1F600") << QVariantMap{{QStringLiteral("1"), QStringLiteral("気楽にね。")}};
    }
    void aRecoveredFileIsSavedOnceMended() {
        QFETCH(QByteArray, file);
        QFETCH(QString, refusal);
        QFETCH(QVariantMap, mending);
        FixtureFolder folder;
        Overwrite(folder.file(9), file);
        EditorWindow window(folder.path());
        QuestionTableModel& model = window.Model();
        // Both rows have the same lead-in, and seeing it shows that the fields which could be read
        // were kept.
        QCOMPARE(model.data(model.index(8, Model::LeadInColumn)).toString(), QStringLiteral("Take it"));
        SeenBox refused;
        AnswerNextBox("saveRefusedBox", QStringLiteral("OK"), &refused);
        QVERIFY(!window.Save());
        QVERIFY2(refused.text.contains(refusal), qPrintable(refused.text));
        // A refused save leaves the file exactly as it was found, still in its old encoding or
        // short of its fields.
        QCOMPARE(folder.bytes(9), file);

        for (auto cell = mending.cbegin(); cell != mending.cend(); ++cell) {
            // A QVariantMap has text keys, so the column number is turned back into an int here.
            QVERIFY(model.setData(model.index(8, cell.key().toInt()), cell.value()));
        }
        QVERIFY(window.Save());
        QuizState state;
        state.QuestionPath = folder.file(9).string();
        QCOMPARE(QString::fromStdString(ReadQuestion(state).ShownAnswer), QStringLiteral("Take it easy."));
    }

    // The preview shows the store's plan: the warning that a row replaces a file that could not be read.
    void anImportOverAnUnreadableFileSaysSoInThePreview() {
        FixtureFolder folder;
        Overwrite(folder.file(9), "9,\"no end");
        EditorWindow window(folder.path());
        // Put beside the question folder, not in it, so the set itself gains no stray file.
        const QString csv = folder.dir.filePath(QStringLiteral("mend.csv"));
        {
            const QuestionRecord mended = FixtureQuestion(9);
            std::ofstream out(csv.toStdString(), std::ios::binary);
            // The fields go in without quotes, so the fixture's texts must hold no comma, quote or
            // line break. A single row will do here, because the other 69 questions are on disk; a
            // new set would be refused.
            out << "番号,問題文,前の英文,後の英文,答え,表示する正解\r\n9," << mended.Prompt << ',' << mended.LeadIn
                << ',' << mended.FollowOn << ',' << mended.Answer << ',' << mended.ShownAnswer << "\r\n";
        }
        SeenBox asked;
        // Cancelled, since only the preview matters here; row 8 must still have no record
        // afterwards.
        AnswerNextBox("importBox", QStringLiteral("キャンセル"), &asked);
        QVERIFY(!window.ImportFile(csv));
        QVERIFY(asked.shown);
        QVERIFY2(asked.text.contains(QStringLiteral("9 番\t（読めないファイル）")), qPrintable(asked.text));
        QVERIFY2(asked.text.contains(QStringLiteral("読めなかったファイルです。この行の問題で置き換えます")),
                 qPrintable(asked.text));
        QVERIFY(!window.Model().Record(8));
    }

    // The window refuses to export a set with an unreadable file, as the command line does, naming it.
    void exportOfASetWithAnUnreadableFileIsRefused() {
        FixtureFolder folder;
        Overwrite(folder.file(9), "9,\"no end");
        EditorWindow window(folder.path());
        const QString csv = folder.dir.filePath(QStringLiteral("out.csv"));
        SeenBox refused;
        AnswerNextBox("exportRefusedBox", QStringLiteral("OK"), &refused);
        QVERIFY(!window.ExportFile(csv));
        QVERIFY(refused.shown);
        QVERIFY2(refused.text.contains(QStringLiteral("9.txt")), qPrintable(refused.text));
        // The refusal must not leave an empty or partial CSV behind.
        QVERIFY(!QFile::exists(csv));
    }
};

}  // namespace tamvesio

// Supplies main with a QApplication and runs the slots. The moc output is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tamvesio::EditorWindowTest)
#include "editor_window_test.moc"
