#include "screens/question_check.h"

#include "core/question_checks.h"
#include "screens/label_fit_check.h"

namespace tamvesio {

Problems CheckQuestion(const QuestionRecord& record, int number, const std::string& shownName,
                       const FieldLines& lines) {
    Problems problems = CheckRecord(record, number, shownName, lines);
    CheckLabelFit(record, lines, shownName, problems);
    return problems;
}

}  // namespace tamvesio
