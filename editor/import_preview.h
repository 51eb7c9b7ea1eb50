#pragma once

#include <QDialog>
#include <map>

#include "core/problem.h"
#include "core/question_set.h"
#include "core/set_store.h"

class QTreeWidget;

namespace tamvesio {

// "importBox": what reading a CSV file in changes, before anything changes: each question that changes, field
// by field, its text now beside the text it gets, with the errors and warnings the question will have; and the
// errors that will keep the set from being saved until they are fixed. 読み込む goes on, キャンセル leaves the
// set as it is.
class ImportPreview final : public QDialog {
    Q_OBJECT

public:
    // `plan` is what PlanImport says reading `file` into `set` does (nothing refuses it, something changes): each
    // question of plan.changing is shown with the errors and warnings the plan gives it at its lines, and whether
    // it fits the quiz window's controls; plan.recordErrors, which keep the set from being saved until they are
    // fixed, are listed below.
    // REQUIRES: the font substitutions (the fit is measured in the quiz window's controls).
    ImportPreview(const QString& file, const QuestionSet& set, const ImportPlan& plan, QWidget* parent = nullptr);

    // Shows the preview and returns whether to read the file in.
    static bool Ask(QWidget* parent, const QString& file, const QuestionSet& set, const ImportPlan& plan);

private:
    void AddQuestion(int number, const std::optional<QuestionRecord>& now, const QuestionRecord& after,
                     const Problems& problems);

    QTreeWidget* m_changes;
};

}  // namespace tamvesio
