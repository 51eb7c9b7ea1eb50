/*
 * Keeps two snapshots of the same rows and hands the model one or the other, so undo and redo are
 * the same operation.
 */
#include "editor/edit_questions_command.h"

#include "editor/question_table_model.h"

namespace tamvesio {

EditQuestionsCommand::EditQuestionsCommand(QuestionTableModel& model, Rows before, Rows after, const QString& what)
    : QUndoCommand(what), m_model(model), m_before(std::move(before)), m_after(std::move(after)) {}

// QUndoStack::push calls this at once, so pushing the command is what first applies the change.
void EditQuestionsCommand::redo() { m_model.ApplyRows(m_after); }

void EditQuestionsCommand::undo() { m_model.ApplyRows(m_before); }

}  // namespace tamvesio
