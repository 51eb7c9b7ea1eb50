#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/file_system_calls.h"

// The system's side of the safe writer: one version for Windows, one for the rest. Each step returns 0 when
// done, or else the system's error number, as FileSystemCalls does.
namespace tamvesio::writer_steps {

// Why the system refused, in the words of one who saves the file at `path`.
std::string ReasonOf(int error, const std::filesystem::path& path);

// A step's error number as the system's error: an errno, or on Windows a system error code.
std::error_code CodeOf(int error);

// What stands at a file to be written, before anything is.
struct Target {
    bool exists = false;
    std::string refusal;                   // why it may not be replaced (a link, a folder, a file held open), or empty
    std::vector<std::string> quoted = {};  // what the refusal names besides the file: a link's target
    std::error_code error = {};            // the system's answer, where it is the reason
};
Target Inspect(const std::filesystem::path& path);

// Makes the new file `path` (never over an existing name) holding `bytes`, with the permission bits of the file
// at `permissionsOf` when there is one, and syncs and closes it. `made` says whether the file is there
// afterwards, whole or not, to be removed by the caller.
int WriteNewFile(const std::filesystem::path& path, std::string_view bytes, const std::filesystem::path& permissionsOf,
                 FileSystemCalls& calls, bool& made);

// Removes the file at `path`; 0 also when nothing is there.
int RemoveFile(const std::filesystem::path& path);

// Makes the one folder `path`, whose parent exists.
int MakeFolder(const std::filesystem::path& path);

unsigned long CurrentProcess();

// True when no process `process` runs any more. A process that runs but belongs to someone else has not ended.
bool ProcessHasEnded(unsigned long process);

}  // namespace tamvesio::writer_steps
