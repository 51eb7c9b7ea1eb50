#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace tamvesio {

// What a file was when it was read, to tell later whether another program has changed, removed or created it:
// its size, its modification time and a hash of its bytes (a copy over it in the same second changes the hash).
struct FileStamp {
    bool exists = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified{};
    std::uint64_t hash = 0;

    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at `path` whose bytes, as just read, are `bytes`.
FileStamp StampOf(const std::filesystem::path& path, std::string_view bytes);

// The stamp of what stands at `path` now: reads the file to hash it. A path where no file can be read gives
// a stamp with `exists` false. Never throws.
FileStamp StampOf(const std::filesystem::path& path);

}  // namespace tamvesio
