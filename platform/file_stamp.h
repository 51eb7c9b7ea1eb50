#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tamvesio {

// What a file was when it was read, to tell later whether another program has changed, removed or created it:
// its size, its modification time and a hash of its first StampedBytes bytes (so a copy over it within the same
// second, of the same size, still shows).
struct FileStamp {
    bool exists = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified{};
    std::uint64_t hash = 0;

    bool operator==(const FileStamp&) const = default;
};

// How much of a file a stamp hashes: far more than any question file holds, and a bound on what a stamp of a
// runaway file costs.
inline constexpr std::size_t StampedBytes = 1 << 20;

// The stamp of the file at `path` whose first bytes, as just read, are `firstBytes`: all of it, or its first
// StampedBytes bytes at least (more are not hashed).
FileStamp StampOf(const std::filesystem::path& path, std::string_view firstBytes);

// The first StampedBytes bytes of the regular file at `path` (all of it when shorter), or nothing when no
// regular file can be read there. Never throws.
std::optional<std::string> ReadStampedBytes(const std::filesystem::path& path);

// The stamp of what stands at `path` now: reads the file to hash it. A path where no regular file can be read
// gives a stamp with `exists` false. Never throws.
FileStamp StampOf(const std::filesystem::path& path);

}  // namespace tamvesio
