#include "core/question_csv.h"

#include "core/csv.h"
#include "platform/run_time_error.h"

namespace tamvesio {

std::string ExportQuestionsCsv(const QuestionSet&) { throw RunTimeError(ErrorCode::CannotEncode, "not yet"); }

CsvImport ImportQuestionsCsv(std::string_view bytes, const std::string& shownName) {
    ReadCsv(bytes, shownName);
    return {};
}

}  // namespace tamvesio
