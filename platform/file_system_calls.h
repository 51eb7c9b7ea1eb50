#pragma once

#include <filesystem>

namespace tamvesio {

// An open file as the system knows it: a descriptor, or a HANDLE on Windows.
#ifdef _WIN32
using NativeFile = void*;
#else
using NativeFile = int;
#endif

// The steps of writing files that can fail after the bytes are on disk. The member functions are the real
// system calls; a test derives from it to make one of them fail. Each returns 0 when done, or else the system's
// error number (errno; GetLastError() on Windows).
class FileSystemCalls {
public:
    virtual ~FileSystemCalls() = default;

    // rename(2); MoveFileExW with MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH on Windows.
    virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    // A second name for an existing file: link(2); CreateHardLinkW on Windows.
    virtual int Link(const std::filesystem::path& existing, const std::filesystem::path& link);
    // fsync(2); FlushFileBuffers on Windows.
    virtual int SyncFile(NativeFile file);
    // Opens the folder and syncs it, so that its new names stand after a power cut. A file system that cannot
    // sync a folder has nothing to sync: that is 0. On Windows, where each rename is written through and a
    // folder cannot be synced, always 0.
    virtual int SyncFolder(const std::filesystem::path& folder);
};

// The real calls, shared: the class holds no state.
FileSystemCalls& RealFileSystemCalls();

}  // namespace tamvesio
