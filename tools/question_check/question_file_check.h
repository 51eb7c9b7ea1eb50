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

// Checks one question file without any window code: that it exists and is a file, that its bytes are code
// page 932 (saying so when they look like UTF-8 or UTF-16), that it yields six fields the way the program
// reads them, that field 1 is the file's own number, and that the answer can be typed on an ordinary
// keyboard. Appends what it finds to `problems` under the name `shownName`; returns the fields when they
// could be read.
std::optional<CheckedRecord> CheckQuestionFile(const std::filesystem::path& path, int number,
                                               const std::string& shownName, Problems& problems);

}  // namespace tamvesio
