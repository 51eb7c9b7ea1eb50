/*
 * Builds a FileStamp from a file's metadata and a hash of its leading bytes. The StampOf that
 * takes only a path gets those bytes from ReadStampedBytes and passes them to the other StampOf,
 * which a caller already holding the bytes can use without a second read.
 */
#include "platform/file_stamp.h"

#include <fstream>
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

FileStamp StampOf(const std::filesystem::path& path, std::string_view firstBytes) {
    FileStamp stamp;
    std::error_code error;
    stamp.modified = std::filesystem::last_write_time(path, error);
    stamp.exists = !error;
    // `exists` is settled above, because this call overwrites `error` with its own result.
    stamp.size = std::filesystem::file_size(path, error);
    if (error) {
        stamp.size = firstBytes.size();
    }
    stamp.hash = HashOf(firstBytes.substr(0, StampedBytes));
    return stamp;
}

std::optional<std::string> ReadStampedBytes(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::in | std::ios::binary);
    std::string bytes(StampedBytes, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer sets eofbit and failbit but not badbit, so it passes; an
    // empty file gives an empty string, not nothing.
    if (!file.is_open() || file.bad()) {
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

FileStamp StampOf(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = ReadStampedBytes(path);
    return bytes ? StampOf(path, *bytes) : FileStamp{};
}

}  // namespace tamvesio
