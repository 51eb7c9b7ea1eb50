#pragma once

#include <QCoreApplication>
#include <QString>
#include <exception>
#include <filesystem>
#include <map>
#include <vector>

#include "core/problem.h"
#include "core/question_files.h"
#include "editor/question_table_model.h"

class QWidget;

namespace tamvesio {

// What the editor asks and tells in message boxes, each box named for tests by its object name.
class Prompts {
    Q_DECLARE_TR_FUNCTIONS(tamvesio::Prompts)

public:
    enum class UnsavedAnswer { Save, Discard, Cancel };

    // "unsavedChangesBox": 保存 / 破棄 / キャンセル, before the set is closed, replaced or left.
    static UnsavedAnswer AskAboutUnsavedChanges(QWidget* parent);

    // "overwriteBox": whether to write over question files that another program changed since they were read.
    static bool AskToOverwrite(QWidget* parent, const std::vector<int>& numbers);

    // "replaceUnreadableBox": whether to replace the files of `folder` with these numbers, which are there but
    // could not be read, with the questions typed into their rows.
    static bool AskToReplaceUnreadable(QWidget* parent, const std::filesystem::path& folder,
                                       const std::vector<int>& numbers);

    // "newSetSavedBox": the new set is in `folder`; the quiz is started in `quizFolder` (empty: the folder is not
    // named question, so the quiz will not find it there).
    static void TellNewSetSaved(QWidget* parent, const QString& folder, const QString& quizFolder);

    // "saveRefusedBox": nothing was written, because of these errors; the cells are named.
    static void TellSaveRefused(QWidget* parent, const std::vector<QuestionProblem>& errors);

    // "failureBox": `what` failed with `error`; nothing of it was done.
    static void TellFailure(QWidget* parent, const QString& what, const std::exception& error);

    // "importRefusedBox": `file` cannot be read in, for these problems and `unkept` more that the CSV reader only
    // counted; nothing changed.
    static void TellImportRefused(QWidget* parent, const QString& file, const Problems& problems, std::size_t unkept);

    // "exportRefusedBox": the set was not written to `file`, for these problems.
    static void TellExportRefused(QWidget* parent, const QString& file, const Problems& problems);

    // "replaceSetBox": whether to write this set over the question files already in `folder`.
    static bool AskToReplaceSet(QWidget* parent, const QString& folder);

    // "cannotSaveAsBox": the set is not written into `folder`, since `unreadable` of its questions could not be
    // read: their files would be missing there, or another set's files of them would stay.
    static void TellCannotSaveAs(QWidget* parent, const QString& folder, int unreadable);

    // "nothingToImportBox": `file` holds the set as it is.
    static void TellNothingToImport(QWidget* parent, const QString& file);

    // "unexpectedErrorBox": what the editor was doing stopped on `error`; the set is still in the window, with
    // its unsaved changes, and can be saved.
    static void TellUnexpectedError(QWidget* parent, const std::exception& error);
};

}  // namespace tamvesio
