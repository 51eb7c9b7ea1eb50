#include "platform/file_writer.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/run_time_error.h"
#include "platform/text_file.h"
#include "platform/writer_names.h"
#include "platform/writer_steps.h"

namespace tamvesio {

namespace {

namespace fs = std::filesystem;
using writer_names::Role;
using writer_steps::ReasonOf;

const std::string NothingChanged = "どのファイルも元のままです。";

std::string Named(const fs::path& path) { return "ファイル「" + path.string() + "」"; }

fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// The file and what the reason names besides it are the message's arguments.
[[noreturn]] void Refuse(const fs::path& path, const std::string& reason, const std::string& state,
                         const std::vector<std::string>& quoted = {}) {
    std::vector<std::string> arguments{path.string()};
    arguments.insert(arguments.end(), quoted.begin(), quoted.end());
    throw RunTimeError(ErrorCode::CannotWrite, Named(path) + "を保存できません。" + reason + state, 0,
                       std::move(arguments));
}

// The same where the system refused with `error`: the file and the Japanese reason are the message's arguments,
// and the error goes with them.
[[noreturn]] void RefuseFor(int error, const fs::path& path, const std::string& failure, const std::string& state) {
    const std::string reason = failure + ReasonOf(error, path);
    throw RunTimeError(ErrorCode::CannotWrite, Named(path) + "を保存できません。" + reason + state, 0,
                       {path.string(), reason}, writer_steps::CodeOf(error));
}

// "フォルダー「q」の 1.txt、2.txt" when all are in one folder, else each path whole; in English
// "1.txt, 2.txt in the folder “q”".
std::string ListOf(const std::vector<fs::path>& paths, bool english = false) {
    const bool oneFolder = std::all_of(paths.begin(), paths.end(),
                                       [&](const fs::path& path) { return FolderOf(path) == FolderOf(paths[0]); });
    std::string list = oneFolder && !english ? "フォルダー「" + FolderOf(paths[0]).string() + "」の " : "";
    for (const fs::path& path : paths) {
        list += (&path == &paths[0] ? ""
                 : english          ? ", "
                                    : "、") +
                (oneFolder ? path.filename().string() : path.string());
    }
    return oneFolder && english ? list + " in the folder “" + FolderOf(paths[0]).string() + "”" : list;
}

// The writer's own files beside the targets, removed again unless a rename took them.
class FilesBeside {
public:
    FilesBeside() = default;
    FilesBeside(const FilesBeside&) = delete;
    FilesBeside& operator=(const FilesBeside&) = delete;
    ~FilesBeside() {
        for (const fs::path::string_type& path : m_paths) {
            writer_steps::RemoveFile(path);
        }
    }
    void Add(const fs::path& path) { m_paths.push_back(path.native()); }
    // Makes the file `path` holding `bytes`, with the permission bits of `target`, and keeps it to be removed.
    int Write(const fs::path& path, std::string_view bytes, const fs::path& target, FileSystemCalls& calls) {
        bool made = false;
        const int error = writer_steps::WriteNewFile(path, bytes, target, calls, made);
        if (made) {
            Add(path);
        }
        return error;
    }
    void Taken(const fs::path& path) { std::erase(m_paths, path.native()); }

private:
    // Kept as the system's strings. As a vector of paths, GCC 14's -O2 build freed one buffer twice once an
    // element was erased as the writer put files back (seen under valgrind; not with GCC 12, nor under ASan).
    std::vector<fs::path::string_type> m_paths;
};

struct Step {
    fs::path target;
    const std::string* bytes = nullptr;
    bool existed = false;
    fs::path temporary;
    std::optional<fs::path> secondName;  // the old file's, while it is kept
};

void WriteTemporary(Step& step, FileSystemCalls& calls, FilesBeside& beside) {
    step.temporary = writer_names::ForFile(step.target, Role::Temporary);
    const int error = beside.Write(step.temporary, *step.bytes, step.target, calls);
    if (error != 0) {
        RefuseFor(error, step.target, "", NothingChanged);
    }
}

// A hard link costs nothing and puts back the very file; where the file system has none (FAT on a memory stick),
// a synced copy with the same permission bits.
void KeepOld(Step& step, FileSystemCalls& calls, FilesBeside& beside) {
    const fs::path second = writer_names::ForFile(step.target, Role::SecondName);
    int error = calls.Link(step.target, second);
    if (error != 0) {
        std::string bytes;
        try {
            bytes = ReadWholeFile(step.target, std::numeric_limits<std::size_t>::max());
        } catch (const RunTimeError& failure) {
            const std::string reason = "元のファイルを読めないため、控えを作れません。" + std::string(failure.what());
            throw RunTimeError(ErrorCode::CannotWrite,
                               Named(step.target) + "を保存できません。" + reason + NothingChanged, 0,
                               {step.target.string(), std::string(failure.what())}, failure.systemError());
        }
        error = beside.Write(second, bytes, step.target, calls);
        if (error != 0) {
            RefuseFor(error, step.target, "元のファイルの控えを作れません。", NothingChanged);
        }
    } else {
        beside.Add(second);
    }
    step.secondName = second;
}

// After the rename of steps[failed] failed with `error`: each file replaced before it gets its old one back, and
// each file made before it is removed again.
[[noreturn]] void PutBack(const std::vector<Step>& steps, std::size_t failed, int error, FileSystemCalls& calls,
                          FilesBeside& beside) {
    std::vector<fs::path> fresh;
    for (std::size_t i = failed; i-- > 0;) {
        const Step& step = steps[i];
        if (step.secondName) {
            if (calls.Rename(*step.secondName, step.target) == 0) {
                beside.Taken(*step.secondName);
            } else {
                fresh.push_back(step.target);
            }
        } else if (writer_steps::RemoveFile(step.target) != 0) {
            fresh.push_back(step.target);
        }
    }
    const fs::path& path = steps[failed].target;
    if (fresh.empty()) {
        RefuseFor(error, path, "", (failed > 0 ? "置き換えたファイルは元に戻しました。" : "") + NothingChanged);
    }
    std::reverse(fresh.begin(), fresh.end());
    std::vector<fs::path> old;
    for (const Step& step : steps) {
        if (std::find(fresh.begin(), fresh.end(), step.target) == fresh.end()) {
            old.push_back(step.target);
        }
    }
    const std::string reason = ReasonOf(error, path);
    throw RunTimeError(ErrorCode::WrittenInPart,
                       Named(path) + "を保存できません。" + reason +
                           "置き換えたファイルを元に戻せませんでした。新しい内容のファイル: " + ListOf(fresh) +
                           "。元のままのファイル: " + ListOf(old) + "。",
                       0, {path.string(), reason, ListOf(fresh), ListOf(old), ListOf(fresh, true), ListOf(old, true)},
                       writer_steps::CodeOf(error));
}

// The first file written into each folder, to name the folder by in a message.
std::map<fs::path, fs::path> FoldersOf(const std::vector<FileToWrite>& files) {
    std::map<fs::path, fs::path> folders;
    for (const FileToWrite& file : files) {
        folders.emplace(FolderOf(file.path), file.path);
    }
    return folders;
}

}  // namespace

void WriteFilesAtomically(const std::vector<FileToWrite>& files, FileSystemCalls& calls) {
    const std::map<fs::path, fs::path> folders = FoldersOf(files);
    for (const auto& folder : folders) {
        RemoveLeftoverTemporaries(folder.first);
    }
    std::vector<Step> steps;
    for (const FileToWrite& file : files) {
        const writer_steps::Target target = writer_steps::Inspect(file.path);
        if (target.error) {
            RefuseFor(target.error.value(), file.path, "", NothingChanged);
        }
        if (!target.refusal.empty()) {
            Refuse(file.path, target.refusal, NothingChanged, target.quoted);
        }
        steps.push_back({file.path, &file.bytes, target.exists, {}, {}});
    }
    FilesBeside beside;
    for (Step& step : steps) {
        WriteTemporary(step, calls, beside);
    }
    for (Step& step : steps) {
        if (step.existed) {
            KeepOld(step, calls, beside);
        }
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const int error = calls.Rename(steps[i].temporary, steps[i].target);
        if (error != 0) {
            PutBack(steps, i, error, calls, beside);
        }
        beside.Taken(steps[i].temporary);
    }
    // Every folder is synced, whichever fails; the second names go with `beside` once the new names stand.
    std::optional<std::pair<fs::path, int>> unsynced;
    for (const auto& [folder, firstFile] : folders) {
        const int error = calls.SyncFolder(folder);
        if (error != 0 && !unsynced) {
            unsynced = {firstFile, error};
        }
    }
    if (unsynced) {
        const std::string folder = FolderOf(unsynced->first).string();
        const std::string reason = ReasonOf(unsynced->second, unsynced->first);
        throw RunTimeError(ErrorCode::WrittenInPart,
                           "フォルダー「" + folder + "」の変更をディスクに書き込めません。" + reason +
                               "ファイルはどれも新しい内容に置き換えましたが、電源が切れると元に戻るものがある"
                               "かもしれません。",
                           0, {folder, reason}, writer_steps::CodeOf(unsynced->second));
    }
}

std::vector<fs::path> CreateFolderDurably(const fs::path& given, FileSystemCalls& calls) {
    const fs::path path = given.has_filename() ? given : given.parent_path();
    std::vector<fs::path> missing;
    for (fs::path folder = path; !folder.empty(); folder = folder.parent_path()) {
        std::error_code error;
        const fs::file_status status = fs::status(folder, error);
        if (fs::is_directory(status)) {
            break;
        }
        if (fs::exists(status)) {
            throw RunTimeError(ErrorCode::CannotWrite,
                               "フォルダー「" + path.string() + "」を作れません。「" + folder.string() +
                                   "」はフォルダーではなくファイルです。",
                               0, {path.string(), folder.string()});
        }
        missing.push_back(folder);
        if (folder == folder.parent_path()) {
            break;
        }
    }
    std::vector<fs::path> made;
    for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
        int error = writer_steps::MakeFolder(*folder);
        std::error_code ignored;
        if (error != 0 && fs::is_directory(*folder, ignored)) {
            continue;  // made by another writer at the same moment
        }
        if (error != 0) {
            const std::string reason = ReasonOf(error, *folder);
            throw RunTimeError(ErrorCode::CannotWrite, "フォルダー「" + folder->string() + "」を作れません。" + reason,
                               0, {folder->string(), reason}, writer_steps::CodeOf(error));
        }
        made.push_back(*folder);
        error = calls.SyncFolder(FolderOf(*folder));
        if (error != 0) {
            const std::string reason = ReasonOf(error, *folder);
            throw RunTimeError(
                ErrorCode::CannotWrite,
                "フォルダー「" + folder->string() + "」を作りましたが、ディスクに書き込めません。" + reason, 0,
                {folder->string(), reason}, writer_steps::CodeOf(error));
        }
    }
    return made;
}

}  // namespace tamvesio
