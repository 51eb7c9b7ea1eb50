#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tamvesio {

// One thing wrong with a question file, printed as "FILE:LINE: message" so editors can jump to it, or as
// "FILE: message" when it concerns the file as a whole.
struct Problem {
    std::string file;
    int line = 0;  // from 1; 0 for the file as a whole
    std::string message;
};

inline std::ostream& operator<<(std::ostream& out, const Problem& problem) {
    out << problem.file << ':';
    if (problem.line > 0) {
        out << problem.line << ':';
    }
    return out << ' ' << problem.message;
}

using Problems = std::vector<Problem>;

}  // namespace tamvesio
