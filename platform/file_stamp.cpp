#include "platform/file_stamp.h"

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace tamvesio {

namespace {

// FNV-1a, 64 bits: a change of any byte changes it, and it is the same on every run and every system.
std::uint64_t HashOf(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    }
    return hash;
}

}  // namespace

FileStamp StampOf(const std::filesystem::path& path, std::string_view bytes) {
    FileStamp stamp;
    std::error_code error;
    stamp.modified = std::filesystem::last_write_time(path, error);
    stamp.exists = !error;
    stamp.size = bytes.size();
    stamp.hash = HashOf(bytes);
    return stamp;
}

FileStamp StampOf(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return {};
    }
    std::ifstream file(path, std::ios::in | std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!file.is_open() || file.bad()) {
        return {};
    }
    return StampOf(path, bytes);
}

}  // namespace tamvesio
