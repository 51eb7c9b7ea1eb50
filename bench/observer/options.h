#pragma once

#include <string>
#include <vector>

namespace tamvesio {

// The observer's command line.
struct Options {
    bool slide = false;
    bool pause = false;
    double timeoutSeconds = 20;
    std::string cwd;
    std::string places;
    std::vector<std::string> command;
};

// Reads `argv`. Throws Failure on an unknown option, a missing value, or no command.
Options ParseOptions(int argc, char* argv[]);

}  // namespace tamvesio
