#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tamvesio {

// One file to be written whole: its path and all of its bytes.
struct FileToWrite {
    std::filesystem::path path;
    std::string bytes;
};

// Writes every file so that each one is, at any moment, either whole as it was or whole as given, never cut
// short: each goes through a temporary file in its own folder (written, flushed and synced to the disk), every
// temporary file first, then the renames over the old files (MoveFileExW with MOVEFILE_REPLACE_EXISTING |
// MOVEFILE_WRITE_THROUGH on Windows; rename(2) and a sync of the folder elsewhere). A file that is replaced keeps
// its permission bits; a new one gets the usual ones for the user (0666 less the umask).
// REQUIRES: each file's folder exists (it is not created here).
// THROWS RunTimeError(CannotWrite) naming the file and the reason (the disk is full, the folder is read-only or
// missing, permission is denied...). A failure before the renames replaces nothing; whatever fails, no temporary
// file is left behind.
void WriteFilesAtomically(const std::vector<FileToWrite>& files);

}  // namespace tamvesio
