#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace tamvesio {

// Which file stands at a path: its device and inode (on Windows the volume and file ID). A file replaced by a
// rename gets another one, a file written in place keeps its own, whatever the clock says: time stamps are too
// coarse to tell two writes apart, as a new file can carry the same one as a file made just before it.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t file = 0;
    bool operator==(const FileIdentity&) const = default;
};

inline std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path) {
#ifdef _WIN32
    const HANDLE handle = CreateFileW(path.wstring().c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = GetFileInformationByHandle(handle, &information);
    CloseHandle(handle);
    if (!known) {
        return std::nullopt;
    }
    return FileIdentity{information.dwVolumeSerialNumber,
                        (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow};
#else
    struct stat status = {};
    if (stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return FileIdentity{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
#endif
}

// The identity of each of the files `pathOf(1)`..`pathOf(count)`.
template <typename PathOf>
std::map<int, std::optional<FileIdentity>> IdentitiesOf(int count, PathOf pathOf) {
    std::map<int, std::optional<FileIdentity>> identities;
    for (int number = 1; number <= count; ++number) {
        identities[number] = IdentityOf(pathOf(number));
    }
    return identities;
}

}  // namespace tamvesio
