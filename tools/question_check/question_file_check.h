#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "problem.h"

namespace tamvesio {

// A question file's six fields as the program reads them, with the line each one begins on.
struct CheckedField {
    std::string text;  // UTF-8
    int line = 0;
};
using CheckedRecord = std::array<CheckedField, 6>;

// Checks one question file without any window code. It is read by the program's own reader, whose refusals
// (missing file, fields missing, a quote left open, UTF-16 or UTF-8 instead of code page 932...) are reported
// in the program's words at the line they are about. A file the program reads is then held to what makes a
// fair question: field 1 is the file's own number, no byte is lost in decoding, the answer can be typed on an
// ordinary keyboard and does not open the sentence with a capital, and the shown answer is the completed
// sentence or a phrase of it holding the answer.
// Appends what it finds to `problems` under the name `shownName`; returns the fields when they could be read.
std::optional<CheckedRecord> CheckQuestionFile(const std::filesystem::path& path, int number,
                                               const std::string& shownName, Problems& problems);

}  // namespace tamvesio
