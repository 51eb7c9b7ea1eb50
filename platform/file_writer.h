#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_system_calls.h"

namespace tamvesio {

// One file to be written whole: its path and all of its bytes.
struct FileToWrite {
    std::filesystem::path path;
    std::string bytes;
};

// Writes every file, all or nothing: when anything fails, every file is as it was, unless putting back failed
// too or only the last sync did (see THROWS, and the message says which). At any moment, even after a power cut
// or a kill, each file is whole as it was or whole as given, never cut short.
//
// How: first the leftovers of writers that ended part way are removed from each folder written
// (RemoveLeftoverTemporaries). Then each target is checked: a symbolic link (on Windows any reparse point) or
// anything but a regular file is refused, so that nothing is ever written outside the file's own folder; so is
// what cannot be replaced where that is known in advance: on Linux a file marked immutable or append-only, on
// Windows a file that is read-only or that another program holds open. Then each file goes to a
// temporary file in its own folder (written, flushed and synced to the disk), each file about to be replaced
// gets a second name beside it (a hard link, or a synced copy where the file system has none), and only then
// are the temporary files renamed over the targets, one by one. When a rename fails, the files replaced so far
// are put back from their second names and the new files made so far removed. Last the folders are synced and
// the second names removed. A file that is replaced keeps its permission bits; a new one gets the usual ones
// for the user (0666 less the umask).
//
// REQUIRES: each file's folder exists (CreateFolderDurably makes a missing one).
// THROWS RunTimeError naming the file and the reason, and saying what is on disk:
//   - CannotWrite, every file as it was, on a failure before the renames (a link, a file held open, a full disk,
//     a failed sync of a temporary file, a missing or read-only folder; the message says
//     "どのファイルも元のままです。") and on a failed rename whose files were all put back (the same, and the
//     message says that they were put back);
//   - WrittenInPart on a failed rename where putting back failed too: the message lists exactly which files are
//     new and which are as they were; each file is still whole, old or new;
//   - WrittenInPart on a failed sync of a folder after the renames: every file is new, but the system did not
//     confirm that the new names will stand a power cut; the message says so.
// Whatever fails, the temporary files and second names are removed; any that cannot be are removed by the next
// write into that folder. The second names never hold anything the caller asked to write.
void WriteFilesAtomically(const std::vector<FileToWrite>& files, FileSystemCalls& calls = RealFileSystemCalls());

// Removes from `folder` the files that WriteFilesAtomically leaves only when its process ends part way (killed,
// a power cut): its temporary files and second names, known by their exact name pattern, whose writing process
// has ended. A process still running, this one included, keeps its files; nothing else is touched. Returns the
// names removed. Never throws: a folder that cannot be read, or a file that cannot be removed, is left.
// WriteFilesAtomically calls it for each folder it writes into; a save or import that finds nothing to write
// calls it itself, since a writer killed after its last rename leaves second names beside files that are new.
std::vector<std::filesystem::path> RemoveLeftoverTemporaries(const std::filesystem::path& folder);

// Makes the folder `path` and any missing folders above it, each synced into its parent so that it stands after
// a power cut. Returns the folders made, the outermost first (none when `path` is a folder already).
// THROWS RunTimeError(CannotWrite) naming the folder that cannot be made and the reason (a file in the way, no
// permission, a read-only place, a failed sync); the folders made before it stay.
std::vector<std::filesystem::path> CreateFolderDurably(const std::filesystem::path& path,
                                                       FileSystemCalls& calls = RealFileSystemCalls());

}  // namespace tamvesio
