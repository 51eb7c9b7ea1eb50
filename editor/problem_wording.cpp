/*
 * Turns a problem into a sentence in the editor's language. The Japanese pattern for the problem's
 * kind is the translation key; the translated pattern is then filled with the field's name and the
 * problem's arguments. Failures are first turned into problems and take the same path.
 */
#include "editor/problem_wording.h"

#include <QCoreApplication>

#include "core/problem_wording.h"
#include "editor/question_table_model.h"

namespace tamvesio {

namespace {

constexpr char Context[] = "tamvesio::ProblemWording";

// Where no translation is installed for the text, translate gives back the source, so the sentence
// stays Japanese.
std::string Translated(const char* source) { return QCoreApplication::translate(Context, source).toStdString(); }

}  // namespace

QString ProblemSentence(const Problem& problem) {
    if (problem.kind == ProblemKind::Worded) {
        return QString::fromStdString(problem.message);
    }
    const ProblemPattern japanese = JapanesePattern(problem.kind);
    const std::string sentence = Translated(japanese.sentence);
    const std::string item = japanese.item != nullptr ? Translated(japanese.item) : std::string();
    // A field outside the question's own columns gets an empty name and no column title.
    const bool field =
        problem.field >= QuestionTableModel::NumberColumn && problem.field <= QuestionTableModel::ShownAnswerColumn;
    const std::string fieldName = field ? QuestionTableModel::ColumnTitle(problem.field).toStdString() : std::string();
    // The separator of a list of characters, 「、」 in Japanese.
    const std::string separator = Translated("、");
    // The pattern holds bare pointers into `sentence` and `item`, so both must live until
    // FillPattern returns. A kind without an item pattern passes null, not an empty text.
    return QString::fromStdString(FillPattern({sentence.c_str(), japanese.item != nullptr ? item.c_str() : nullptr},
                                              separator, fieldName, problem));
}

QString FailureSentence(const std::exception& error) { return ProblemSentence(FailureProblem(error)); }

}  // namespace tamvesio
