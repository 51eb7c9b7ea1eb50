/*
 * Builds the names of a writer's temporary files and second names, reads the process number back
 * out of such a name, and by that number clears a folder of files whose writer has ended. Builder
 * and parser must keep to one pattern: if only one changes, leftovers stay or other files get
 * removed.
 */
#include "platform/writer_names.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <system_error>
#include <vector>

#include "platform/file_writer.h"
#include "platform/writer_steps.h"

namespace tamvesio {

namespace fs = std::filesystem;

namespace writer_names {

// ".1.txt.tmp-PROCESS-CLOCK-COUNT" and ".1.txt.old-PROCESS-CLOCK-COUNT".
fs::path ForFile(const fs::path& path, Role role) {
    // Shared by the whole process, so names made within one clock tick still differ.
    static std::atomic<unsigned> counter{0};
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    // Appended piece by piece: GCC 12 at -O3 takes "." + a string for an overlapping copy (-Wrestrict).
    std::string name = ".";
    name += path.filename().string();
    name += role == Role::Temporary ? ".tmp-" : ".old-";
    name += std::to_string(writer_steps::CurrentProcess());
    name += '-';
    // The remainder has at most 10 digits, the most ProcessOf accepts in a number.
    name += std::to_string(now % 1000000007);
    name += '-';
    name += std::to_string(counter++);
    return (path.has_parent_path() ? path.parent_path() : fs::path(".")) / name;
}

std::optional<unsigned long> ProcessOf(const std::string& name) {
    // The role's mark is the last one: what follows it is digits and dashes only.
    std::size_t mark = name.rfind(".tmp-");
    const std::size_t second = name.rfind(".old-");
    if (second != std::string::npos && (mark == std::string::npos || second > mark)) {
        mark = second;
    }
    // At least one character must stand between the leading dot and the mark: ".a.tmp-7-12-0" has
    // its mark at 2.
    if (name.size() < 2 || name[0] != '.' || mark == std::string::npos || mark < 2) {
        return std::nullopt;
    }
    std::vector<std::string> numbers{""};
    // Both marks are five characters long; "7-12-0" after one splits into three numbers, and the
    // first, 7, is the process.
    for (const char c : name.substr(mark + 5)) {
        if (c == '-') {
            numbers.emplace_back();
        } else if (c >= '0' && c <= '9') {
            numbers.back() += c;
        } else {
            return std::nullopt;
        }
    }
    const bool wellFormed =
        numbers.size() == 3 &&
        std::all_of(numbers.begin(), numbers.end(), [](const std::string& n) { return !n.empty() && n.size() <= 10; });
    return wellFormed ? std::optional<unsigned long>(std::stoul(numbers[0])) : std::nullopt;
}

}  // namespace writer_names

std::vector<fs::path> RemoveLeftoverTemporaries(const fs::path& folder) {
    std::vector<fs::path> removed;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::optional<unsigned long> process = writer_names::ProcessOf(entry->path().filename().string());
        std::error_code ignored;
        // is_regular_file follows links, so links are ruled out first; removal comes last, once
        // every other test has passed.
        if (process && !entry->is_symlink(ignored) && entry->is_regular_file(ignored) &&
            writer_steps::ProcessHasEnded(*process) && writer_steps::RemoveFile(entry->path()) == 0) {
            removed.push_back(entry->path());
        }
    }
    return removed;
}

}  // namespace tamvesio
