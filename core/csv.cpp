#include "core/csv.h"

#include "platform/run_time_error.h"

namespace tamvesio {

std::vector<CsvRow> ReadCsv(std::string_view, const std::string& shownName) {
    throw RunTimeError(ErrorCode::CannotRead, "not yet: " + shownName);
}

std::string WriteCsv(const std::vector<std::vector<std::string>>&, char) {
    throw RunTimeError(ErrorCode::CannotEncode, "not yet");
}

std::vector<std::vector<std::string>> ReadTabSeparated(std::string_view) { return {}; }

std::string WriteTabSeparated(const std::vector<std::vector<std::string>>& rows) { return WriteCsv(rows, '\t'); }

}  // namespace tamvesio
