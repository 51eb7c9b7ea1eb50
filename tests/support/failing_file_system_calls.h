#pragma once

#include <array>
#include <climits>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/file_system_calls.h"

namespace tamvesio::testing {

// The real calls of the safe writer, except those that its faults make fail: they do nothing and give the
// fault's error.
class FailingFileSystemCalls : public FileSystemCalls {
public:
    enum class Call { Rename, Link, SyncFile, SyncFolder };

    // From the `nth` call of one kind on (counted from 1), `count` calls of that kind fail with `error`.
    struct Fault {
        Call call;
        int nth;
        int error;
        int count = 1;
    };
    static constexpr int Ever = INT_MAX;

    explicit FailingFileSystemCalls(std::vector<Fault> faults) : m_faults(std::move(faults)) {}
    FailingFileSystemCalls(Call call, int nth, int error, int count = 1)
        : FailingFileSystemCalls(std::vector<Fault>{{call, nth, error, count}}) {}

    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        const int error = ErrorFor(Call::Rename);
        return error != 0 ? error : FileSystemCalls::Rename(from, to);
    }
    int Link(const std::filesystem::path& existing, const std::filesystem::path& link) override {
        const int error = ErrorFor(Call::Link);
        return error != 0 ? error : FileSystemCalls::Link(existing, link);
    }
    int SyncFile(NativeFile file) override {
        const int error = ErrorFor(Call::SyncFile);
        return error != 0 ? error : FileSystemCalls::SyncFile(file);
    }
    int SyncFolder(const std::filesystem::path& folder) override {
        const int error = ErrorFor(Call::SyncFolder);
        return error != 0 ? error : FileSystemCalls::SyncFolder(folder);
    }

    // How many calls of the kind were made, and how many of them failed.
    int Seen(Call call) const { return m_seen[static_cast<int>(call)]; }
    int Failed(Call call) const { return m_failed[static_cast<int>(call)]; }

private:
    int ErrorFor(Call call) {
        const int seen = ++m_seen[static_cast<int>(call)];
        for (const Fault& fault : m_faults) {
            if (fault.call == call && seen >= fault.nth && seen - fault.nth < fault.count) {
                ++m_failed[static_cast<int>(call)];
                return fault.error;
            }
        }
        return 0;
    }

    std::vector<Fault> m_faults;
    std::array<int, 4> m_seen{};
    std::array<int, 4> m_failed{};
};

}  // namespace tamvesio::testing
