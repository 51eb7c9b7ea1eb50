#pragma once

#include <fstream>
#include <string>

namespace tamvesio {

// Opens the file at `path` (relative to the working directory, or absolute) for reading its bytes.
// THROWS RunTimeError naming `path`: FileNotFound when nothing is there, NotARegularFile for a folder or
// device, CannotRead when it cannot be opened (permissions).
std::ifstream OpenForInput(const std::string& path);

}  // namespace tamvesio
