#pragma once

#include <QCoreApplication>
#include <QString>
#include <exception>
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

    // "saveRefusedBox": nothing was written, because of these errors; the cells are named.
    static void TellSaveRefused(QWidget* parent, const std::vector<QuestionProblem>& errors);

    // "failureBox": `what` failed with `error`; nothing of it was done.
    static void TellFailure(QWidget* parent, const QString& what, const std::exception& error);

    // "importBox": which questions reading `file` changes, and the errors they will have; whether to go on.
    static bool AskToImport(QWidget* parent, const QString& file, const std::map<int, QuestionRecord>& changing,
                            const Problems& errors);

    // "importRefusedBox": `file` cannot be read in, for these problems; nothing changed.
    static void TellImportRefused(QWidget* parent, const QString& file, const Problems& problems);

    // "nothingToImportBox": `file` holds the set as it is.
    static void TellNothingToImport(QWidget* parent, const QString& file);

    // "unexpectedErrorBox": what the editor was doing stopped on `error`; the set is still in the window, with
    // its unsaved changes, and can be saved.
    static void TellUnexpectedError(QWidget* parent, const std::exception& error);
};

}  // namespace tamvesio
