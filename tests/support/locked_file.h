#pragma once

#ifdef _WIN32

#include <windows.h>

#include <filesystem>
#include <stdexcept>

namespace tamvesio::testing {

// Holds a file open with no sharing, as a program that is writing it does on Windows. Until this object goes,
// every other attempt to open the file fails, whatever the account may otherwise do.
class LockedFile {
public:
    explicit LockedFile(const std::filesystem::path& path)
        : m_handle(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr)) {
        if (m_handle == INVALID_HANDLE_VALUE) {
            throw std::runtime_error("could not lock " + path.string());
        }
    }
    ~LockedFile() { CloseHandle(m_handle); }
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

private:
    HANDLE m_handle;
};

}  // namespace tamvesio::testing

#endif
