#pragma once

#include <QUndoCommand>
#include <map>
#include <optional>

#include "core/question_files.h"

namespace tamvesio {

class QuestionTableModel;

// One step of the editor's undo history: the records of some rows before and after a change (a cell edited,
// a range pasted or cut, a CSV imported). An empty record is a row whose file could not be read.
class EditQuestionsCommand final : public QUndoCommand {
public:
    using Rows = std::map<int, std::optional<QuestionRecord>>;  // row → record

    // REQUIRES: `before` and `after` name the same rows; `model` outlives the command.
    EditQuestionsCommand(QuestionTableModel& model, Rows before, Rows after, const QString& what);

    void redo() override;
    void undo() override;

private:
    QuestionTableModel& m_model;
    Rows m_before;
    Rows m_after;
};

}  // namespace tamvesio
