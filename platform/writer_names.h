#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The names the safe writer gives its own files beside the ones it writes.
namespace tamvesio::writer_names {

// A temporary file holds the new bytes until its rename; a second name keeps the old file until all are renamed.
enum class Role { Temporary, SecondName };

// A name in the folder of `path`, so that a rename stays on one file system; hidden on Linux; carrying this
// process's number, so that a later writer can tell when it was left by a process that has ended; that no
// other writer picks at the same time.
std::filesystem::path ForFile(const std::filesystem::path& path, Role role);

// The number of the process that made the file `name` (a file name, no folder), when `name` is exactly such a
// name; otherwise nothing.
std::optional<unsigned long> ProcessOf(const std::string& name);

}  // namespace tamvesio::writer_names
