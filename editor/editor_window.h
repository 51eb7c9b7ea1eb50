#pragma once

#include <QMainWindow>
#include <QModelIndex>
#include <filesystem>
#include <map>
#include <optional>

#include "core/question_files.h"

class QAction;
class QMenu;
class QSplitter;
class QToolButton;

namespace tamvesio {

class EditorSettings;
class FindBar;
class GuideWindow;
class LearnerView;
class ProblemRowFilter;
class QuestionTableModel;
class QuestionTableView;

// The question editor's window: the set as a table, the selected question as the learner sees it beside it, a
// find bar under the table, the menus and the toolbar. The caption names the folder and marks unsaved changes,
// which the model's undo stack tells.
class EditorWindow final : public QMainWindow {
    Q_OBJECT

public:
    // On the set in `folder` (OpenFolder), or on a new, empty set without one.
    // REQUIRES: a QApplication and the font substitutions.
    explicit EditorWindow(const std::optional<std::filesystem::path>& folder = std::nullopt, QWidget* parent = nullptr);
    ~EditorWindow() override;

    // Opens the set in `folder` (a question folder); a folder that holds none of the 70 files, or none at all,
    // gives a new set that is saved there. Asks nothing: unsaved changes are dropped.
    void OpenFolder(const std::filesystem::path& folder);
    // A new, empty set with no folder yet. Asks nothing.
    void NewSet();

    // Saves the questions that changed. Refuses while any question has an error, asks before writing over a
    // file that another program changed, and tells of a failure, which leaves the set unsaved. Returns whether
    // the set is saved.
    bool Save();
    // Writes the whole set into `folder` (a question folder, made if missing), which it then belongs to. Refuses
    // while any question has an error, asks before replacing another set's files there, says where to start the
    // quiz for a set new there, and tells of a failure, which leaves the set as it was. Questions whose files
    // could not be read are not written, and the status bar says so; onto the set's own folder it is Save.
    // Returns whether the set was written.
    bool SaveAs(const std::filesystem::path& folder);
    // Reads the CSV file at `path` into the set as one undo step, after showing what will change and asking.
    // Returns whether anything changed.
    bool ImportFile(const QString& path);
    // Writes the set as CSV to `path`. Returns whether it was written.
    bool ExportFile(const QString& path);

    // Moves to the next cell with a problem (the previous, `backwards`), errors before warnings.
    void GoToNextProblem(bool backwards);

    // Puts back the window's place, splitter and column widths kept in `settings`, and from now on keeps them
    // there at closing, with each folder opened or saved to. Without it the window remembers nothing.
    // REQUIRES: `settings` outlives the window.
    void RememberIn(EditorSettings& settings);

    QuestionTableModel& Model() { return *m_model; }
    QuestionTableView& Table() { return *m_table; }
    LearnerView& Learner() { return *m_learner; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* AddAction(const char* name, const QString& text, const char* icon, int fallbackIcon);
    void MakeActions();
    void MakeMenusAndToolBar();
    void UpdateTitle();
    void UpdateCounts();
    void GoToCell(const QModelIndex& cell);
    void RememberFolder();
    bool ConfirmLeavingChanges();
    void ChooseAndOpen();
    void ChooseAndSaveAs();
    bool RefuseWhileErrors();
    std::optional<int> WriteQuestions(const std::filesystem::path& folder,
                                      const std::map<int, QuestionRecord>& questions, bool newSet);
    void ShowCellMenu(const QPoint& at);
    void OpenGuide();
    void FillRecentMenu();
    void ChooseAndImport();
    void ChooseAndExport();
    void Find(bool backwards);
    void ReplaceAndFindNext();
    void ReplaceAll();
    void CloseFind();
    void Cut();
    void Copy();
    void Paste();
    void About();

    QuestionTableModel* m_model;
    QuestionTableView* m_table;
    LearnerView* m_learner;
    FindBar* m_findBar;
    QSplitter* m_splitter;
    QToolButton* m_counts;
    ProblemRowFilter* m_problemFilter;
    EditorSettings* m_settings = nullptr;
    GuideWindow* m_guideWindow = nullptr;

    QAction* m_new;
    QAction* m_open;
    QAction* m_save;
    QAction* m_saveAs;
    QAction* m_export;
    QAction* m_import;
    QAction* m_quit;
    QAction* m_undo;
    QAction* m_redo;
    QAction* m_cut;
    QAction* m_copy;
    QAction* m_paste;
    QAction* m_delete;
    QAction* m_find;
    QAction* m_findNext;
    QAction* m_findPrevious;
    QAction* m_replace;
    QAction* m_nextProblem;
    QAction* m_previousProblem;
    QAction* m_problemRowsOnly;
    QAction* m_guide;
    QAction* m_about;
    QMenu* m_recent;
};

}  // namespace tamvesio
