#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tamvesio {

// The arguments after the program's name, in UTF-8. On Windows they are read again from the process's UTF-16
// command line: `argv` holds them in the ANSI code page, which has no form for most characters (a folder named
// 問題集 on an English system arrives as "???"). Elsewhere `argv`'s bytes as the system gave them.
std::vector<std::string> ProgramArguments(int argc, char* argv[]);

enum class StandardStream { Output, Error };

// Writes the UTF-8 `text` to the standard output or error and flushes it. A Windows console is given it as
// UTF-16, so that it shows whatever the console's code page; anywhere else (a file, a pipe, a terminal) it
// goes as the bytes it is.
void WriteToStandard(StandardStream stream, std::string_view text);

}  // namespace tamvesio
