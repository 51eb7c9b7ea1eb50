#pragma once

#include <QDialog>
#include <map>

#include "core/problem.h"
#include "core/question_csv.h"
#include "core/question_set.h"

class QTreeWidget;

namespace tamvesio {

// "importBox": what reading a CSV file in changes, before anything changes: each question that changes, field
// by field, its text now beside the text it gets, with the errors and warnings the question will have; and the
// errors that will keep the set from being saved until they are fixed. 読み込む goes on, キャンセル leaves the
// set as it is.
class ImportPreview final : public QDialog {
    Q_OBJECT

public:
    // `changing` (number → record) are the questions of `import` that differ from `set`; `errors` the ones that
    // keep the set from being saved (ImportErrors), each at its line of `file`.
    // REQUIRES: the font substitutions (the checks measure each text in the quiz window's controls).
    ImportPreview(const QString& file, const QuestionSet& set, const std::map<int, QuestionRecord>& changing,
                  const CsvImport& import, const Problems& errors, QWidget* parent = nullptr);

    // Shows the preview and returns whether to read the file in.
    static bool Ask(QWidget* parent, const QString& file, const QuestionSet& set,
                    const std::map<int, QuestionRecord>& changing, const CsvImport& import, const Problems& errors);

private:
    void AddQuestion(int number, const std::optional<QuestionRecord>& now, const QuestionRecord& after,
                     const Problems& problems);

    QTreeWidget* m_changes;
};

}  // namespace tamvesio
