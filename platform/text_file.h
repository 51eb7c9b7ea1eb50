#pragma once

#include <fstream>
#include <string>

namespace tamvesio {

// Opens the file at `path` (relative to the working directory, or absolute) for reading its bytes.
// THROWS RunTimeError naming `path` and saying why, from the system's answer: FileNotFound when nothing is
// there, NotARegularFile for a folder, a pipe, a socket or a device (never opened), CannotRead when it cannot
// be opened (permissions, a loop of links).
std::ifstream OpenForInput(const std::string& path);

}  // namespace tamvesio
