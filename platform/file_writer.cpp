#include "platform/file_writer.h"

#include <atomic>
#include <chrono>
#include <set>
#include <string>
#include <system_error>

#include "platform/run_time_error.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#endif

namespace tamvesio {

namespace {

namespace fs = std::filesystem;

std::string Named(const fs::path& path) { return "ファイル「" + path.string() + "」"; }

fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// A name in the file's own folder, so that the rename stays on one file system, hidden on Linux, that no other
// writer picks at the same time.
fs::path TemporaryPathFor(const fs::path& path) {
    static std::atomic<unsigned> counter{0};
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
#ifdef _WIN32
    const unsigned long process = GetCurrentProcessId();
#else
    const unsigned long process = static_cast<unsigned long>(getpid());
#endif
    const std::string suffix =
        ".tmp-" + std::to_string(process) + "-" + std::to_string(now % 1000000007) + "-" + std::to_string(counter++);
    std::string name = ".";
    name += path.filename().string();
    return FolderOf(path) / (name + suffix);
}

// A failure of the system, in the words of one who saves a file; the reason as the system gave it.
struct Failure {
    std::string reason;
};

// Whatever fails, what `path` is about, with what is left as it was.
[[noreturn]] void Refuse(const fs::path& path, const Failure& failure, bool nothingReplaced) {
    throw RunTimeError(ErrorCode::CannotWrite, Named(path) + "を保存できません。" + failure.reason +
                                                   (nothingReplaced ? "どのファイルも元のままです。" : ""));
}

// No file can be made where `path` stands: its folder is missing, or it is there and takes no new file (a system
// folder such as /proc answers "no such file" too).
Failure MissingFolder(const fs::path& path) {
    std::error_code error;
    if (fs::is_directory(FolderOf(path), error)) {
        return {"フォルダー「" + FolderOf(path).string() + "」はありますが、その中にファイルを作れません。"};
    }
    return {"フォルダー「" + FolderOf(path).string() + "」が見つかりません。"};
}

#ifdef _WIN32

Failure FailureOf(DWORD error, const fs::path& path) {
    switch (error) {
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return {"ディスクの空きが足りません。"};
        case ERROR_WRITE_PROTECT:
            return {"書き込みが禁止された場所です。"};
        case ERROR_ACCESS_DENIED:
            return {"書き込みの権限がないか、ファイルが読み取り専用です。"};
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return {"ほかのプログラムがファイルを開いています。閉じてからもう一度保存してください。"};
        case ERROR_PATH_NOT_FOUND:
            return MissingFolder(path);
        default:
            return {"システムの答え: " + std::system_category().message(static_cast<int>(error)) + "（エラー番号 " +
                    std::to_string(error) + "）"};
    }
}

// The temporary files written so far, removed again unless the renames took them.
class Temporaries {
public:
    ~Temporaries() {
        for (const fs::path& temporary : m_paths) {
            DeleteFileW(temporary.wstring().c_str());
        }
    }
    void Add(const fs::path& temporary) { m_paths.push_back(temporary); }
    void Taken(std::size_t count) { m_paths.erase(m_paths.begin(), m_paths.begin() + count); }

private:
    std::vector<fs::path> m_paths;
};

void WriteTemporary(const FileToWrite& file, const fs::path& temporary, Temporaries& temporaries) {
    const HANDLE handle =
        CreateFileW(temporary.wstring().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        Refuse(file.path, FailureOf(GetLastError(), file.path), true);
    }
    temporaries.Add(temporary);
    std::size_t written = 0;
    DWORD error = ERROR_SUCCESS;
    while (written < file.bytes.size() && error == ERROR_SUCCESS) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(file.bytes.size() - written, 1 << 20));
        DWORD done = 0;
        if (!WriteFile(handle, file.bytes.data() + written, chunk, &done, nullptr)) {
            error = GetLastError();
        }
        written += done;
    }
    if (error == ERROR_SUCCESS && !FlushFileBuffers(handle)) {
        error = GetLastError();
    }
    if (!CloseHandle(handle) && error == ERROR_SUCCESS) {
        error = GetLastError();
    }
    if (error != ERROR_SUCCESS) {
        Refuse(file.path, FailureOf(error, file.path), true);
    }
}

void Replace(const fs::path& temporary, const fs::path& path, bool first) {
    if (!MoveFileExW(temporary.wstring().c_str(), path.wstring().c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        Refuse(path, FailureOf(GetLastError(), path), first);
    }
}

// MOVEFILE_WRITE_THROUGH has put each rename on the disk already.
void SyncFolders(const std::set<fs::path>&) {}

#else

Failure FailureOf(int error, const fs::path& path) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return {"ディスクの空きが足りません。"};
        case EROFS:
            return {"読み取り専用の場所です。"};
        case EACCES:
        case EPERM:
            return {"書き込みの権限がありません。フォルダー「" + FolderOf(path).string() +
                    "」の権限を確かめてください。"};
        case ENOENT:
            return MissingFolder(path);
        case ENOTDIR:
            return {"途中の名前がフォルダーではなくファイルです。"};
        default:
            return {"システムの答え: " + std::generic_category().message(error) + "（エラー番号 " +
                    std::to_string(error) + "）"};
    }
}

class Temporaries {
public:
    ~Temporaries() {
        for (const fs::path& temporary : m_paths) {
            unlink(temporary.c_str());
        }
    }
    void Add(const fs::path& temporary) { m_paths.push_back(temporary); }
    void Taken(std::size_t count) { m_paths.erase(m_paths.begin(), m_paths.begin() + count); }

private:
    std::vector<fs::path> m_paths;
};

void WriteTemporary(const FileToWrite& file, const fs::path& temporary, Temporaries& temporaries) {
    // 0666 less the umask, as any new file of the user's; a replaced file's own bits below.
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        Refuse(file.path, FailureOf(errno, file.path), true);
    }
    temporaries.Add(temporary);
    int error = 0;
    struct stat old = {};
    if (stat(file.path.c_str(), &old) == 0 && fchmod(fd, old.st_mode & 07777) != 0) {
        error = errno;
    }
    for (std::size_t written = 0; error == 0 && written < file.bytes.size();) {
        const ssize_t done = write(fd, file.bytes.data() + written, file.bytes.size() - written);
        if (done < 0 && errno != EINTR) {
            error = errno;
        } else if (done > 0) {
            written += static_cast<std::size_t>(done);
        }
    }
    if (error == 0 && fsync(fd) != 0) {
        error = errno;
    }
    // Some file systems report a write that failed only when the file is closed.
    if (close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        Refuse(file.path, FailureOf(error, file.path), true);
    }
}

void Replace(const fs::path& temporary, const fs::path& path, bool first) {
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        Refuse(path, FailureOf(errno, path), first);
    }
}

// A rename is on the disk only once its folder is: synced, so that after a power cut the new name stands.
// A file system that cannot sync a folder has nothing to sync; its refusal changes nothing.
void SyncFolders(const std::set<fs::path>& folders) {
    for (const fs::path& folder : folders) {
        const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            fsync(fd);
            close(fd);
        }
    }
}

#endif

// Where each file is written: through a symbolic link to the file it names, so the link stays. What stands there
// must be a file or nothing: a rename over a folder would fail only after the files before it were replaced.
std::vector<FileToWrite> Targets(const std::vector<FileToWrite>& files) {
    std::vector<FileToWrite> targets;
    for (const FileToWrite& file : files) {
        std::error_code error;
        fs::path path = file.path;
        if (fs::is_symlink(path, error)) {
            const fs::path resolved = fs::weakly_canonical(path, error);
            if (!error) {
                path = resolved;
            }
        }
        const fs::file_type type = fs::status(path, error).type();
        if (type != fs::file_type::not_found && type != fs::file_type::regular && type != fs::file_type::none) {
            Refuse(file.path, {"その名前で置かれているのはファイルではありません。"}, true);
        }
        targets.push_back({path, file.bytes});
    }
    return targets;
}

}  // namespace

void WriteFilesAtomically(const std::vector<FileToWrite>& files) {
    const std::vector<FileToWrite> targets = Targets(files);
    Temporaries temporaries;
    std::vector<fs::path> paths;
    std::set<fs::path> folders;
    for (const FileToWrite& file : targets) {
        paths.push_back(TemporaryPathFor(file.path));
        WriteTemporary(file, paths.back(), temporaries);
        folders.insert(FolderOf(file.path));
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        Replace(paths[i], targets[i].path, i == 0);
        temporaries.Taken(1);
    }
    SyncFolders(folders);
}

}  // namespace tamvesio
