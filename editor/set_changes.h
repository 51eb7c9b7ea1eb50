#pragma once

#include <map>
#include <string>

#include "core/problem.h"
#include "core/question_csv.h"
#include "core/question_files.h"
#include "core/question_set.h"

namespace tamvesio {

// Whether two records hold the same six fields.
bool SameQuestion(const QuestionRecord& a, const QuestionRecord& b);

// The questions of `imported` (number → record) that are not in `set` as they stand: different from the set's
// record, or for a question the set holds no record of (its file missing or unreadable).
std::map<int, QuestionRecord> DifferingQuestions(const QuestionSet& set, const std::map<int, QuestionRecord>& imported);

// Everything that keeps `import` from being written as question files, in the order of the CSV's lines: the
// problems the CSV reader found and the errors CheckRecord finds in each of its records, each at its line of
// the CSV named `shownName`. Warnings are left out: they do not stop a question from being written.
Problems ImportErrors(const CsvImport& import, const std::string& shownName);

}  // namespace tamvesio
