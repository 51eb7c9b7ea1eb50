#include "platform/file_system_calls.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#endif

namespace tamvesio {

#ifdef _WIN32

namespace {

int LastError(BOOL done) { return done ? 0 : static_cast<int>(GetLastError()); }

}  // namespace

int FileSystemCalls::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return LastError(
        MoveFileExW(from.wstring().c_str(), to.wstring().c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
}

int FileSystemCalls::Link(const std::filesystem::path& existing, const std::filesystem::path& link) {
    return LastError(CreateHardLinkW(link.wstring().c_str(), existing.wstring().c_str(), nullptr));
}

int FileSystemCalls::SyncFile(NativeFile file) { return LastError(FlushFileBuffers(static_cast<HANDLE>(file))); }

int FileSystemCalls::SyncFolder(const std::filesystem::path&) { return 0; }

#else

int FileSystemCalls::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int FileSystemCalls::Link(const std::filesystem::path& existing, const std::filesystem::path& link) {
    return ::link(existing.c_str(), link.c_str()) == 0 ? 0 : errno;
}

int FileSystemCalls::SyncFile(NativeFile file) { return fsync(file) == 0 ? 0 : errno; }

int FileSystemCalls::SyncFolder(const std::filesystem::path& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    int error = fsync(fd) == 0 ? 0 : errno;
    close(fd);
    // What a file system says that keeps no folder to sync.
    if (error == EINVAL || error == EOPNOTSUPP) {
        error = 0;
    }
    return error;
}

#endif

FileSystemCalls& RealFileSystemCalls() {
    static FileSystemCalls calls;
    return calls;
}

}  // namespace tamvesio
