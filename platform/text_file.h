#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

namespace tamvesio {

// Opens the file at `path` (relative to the working directory, or absolute) for reading its bytes. Taken as a
// path, not a string, so that on Windows a name outside the ANSI code page opens too.
// THROWS RunTimeError naming `path` and saying why, from the system's answer: FileNotFound when nothing is
// there, NotARegularFile for a folder, a pipe, a socket or a device (never opened), CannotRead when it cannot
// be opened (permissions, a loop of links).
std::ifstream OpenForInput(const std::filesystem::path& path);

// The bytes of the file at `path`, all of them, when there are at most `limit`. A larger file is refused by
// its size before a byte is read; one that grows while it is read (or tells no size, as some system files) is
// refused as soon as byte `limit` + 1 comes, so neither time nor memory grows past the bound.
// THROWS RunTimeError naming `path`: what OpenForInput throws; FileTooLarge over `limit`; CannotRead when
// reading fails part way (an I/O error), saying why in Japanese.
std::string ReadWholeFile(const std::filesystem::path& path, std::size_t limit);

}  // namespace tamvesio
