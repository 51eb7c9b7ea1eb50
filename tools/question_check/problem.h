#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tamvesio {

// One thing wrong with a question file, printed as "FILE:LINE: message" so editors can jump to it; LINE is 0
// when it concerns the file as a whole.
struct Problem {
    std::string file;
    int line = 0;
    std::string message;
};

inline std::ostream& operator<<(std::ostream& out, const Problem& problem) {
    return out << problem.file << ':' << problem.line << ": " << problem.message;
}

using Problems = std::vector<Problem>;

}  // namespace tamvesio
