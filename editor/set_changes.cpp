/*
 * Compares questions by their fields and sifts an import: which of its questions would change the
 * set, and which errors it has.
 */
#include "editor/set_changes.h"

#include <algorithm>
#include <tuple>

#include "core/question_checks.h"

namespace tamvesio {

namespace {

// Ties references, so no text is copied, and the record must outlive the result. A field left out
// here would make its changes invisible to undo and saving.
auto Fields(const QuestionRecord& record) {
    return std::tie(record.Number, record.Prompt, record.LeadIn, record.FollowOn, record.Answer, record.ShownAnswer);
}

}  // namespace

bool SameQuestion(const QuestionRecord& a, const QuestionRecord& b) { return Fields(a) == Fields(b); }

std::map<int, QuestionRecord> DifferingQuestions(const QuestionSet& set,
                                                 const std::map<int, QuestionRecord>& imported) {
    std::map<int, QuestionRecord> differing;
    for (const auto& [number, record] : imported) {
        const std::optional<QuestionRecord>& held = set.at(number - 1).record;
        // A question the set has no record for always counts as differing.
        if (!held || !SameQuestion(*held, record)) {
            differing.emplace(number, record);
        }
    }
    return differing;
}

Problems ImportErrors(const CsvImport& import, const std::string& shownName) {
    Problems errors = import.problems;
    for (const auto& [number, record] : import.questions) {
        const auto lines = import.lines.find(number);
        // A question without known lines is checked with default ones.
        const FieldLines at = lines != import.lines.end() ? lines->second : FieldLines{};
        for (Problem& problem : CheckRecord(record, number, shownName, at)) {
            if (problem.severity == Severity::Error) {
                errors.push_back(std::move(problem));
            }
        }
    }
    // Stable, so on the same line the import's own problems stay ahead of the check's errors.
    std::stable_sort(errors.begin(), errors.end(), [](const Problem& a, const Problem& b) { return a.line < b.line; });
    return errors;
}

}  // namespace tamvesio
