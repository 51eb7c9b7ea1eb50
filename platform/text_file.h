#pragma once

#include <filesystem>
#include <fstream>

namespace tamvesio {

// Opens the file at `path` (relative to the working directory, or absolute) for reading its bytes. Taken as a
// path, not a string, so that on Windows a name outside the ANSI code page opens too.
// THROWS RunTimeError naming `path` and saying why, from the system's answer: FileNotFound when nothing is
// there, NotARegularFile for a folder, a pipe, a socket or a device (never opened), CannotRead when it cannot
// be opened (permissions, a loop of links).
std::ifstream OpenForInput(const std::filesystem::path& path);

}  // namespace tamvesio
