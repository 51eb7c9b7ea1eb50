#include "platform/writer_steps.h"

#include <algorithm>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#ifdef __linux__
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif
#endif

namespace tamvesio::writer_steps {

namespace fs = std::filesystem;

namespace {

fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

std::string SystemsWords(const std::string& message, int error) {
    return "システムの答え: " + message + "（エラー番号 " + std::to_string(error) + "）";
}

// No file can be made where `path` stands: its folder is missing, or it is there and takes no new file (a system
// folder such as /proc answers "no such file" too).
std::string MissingFolder(const fs::path& path) {
    std::error_code error;
    if (fs::is_directory(FolderOf(path), error)) {
        return "フォルダー「" + FolderOf(path).string() + "」はありますが、その中にファイルを作れません。";
    }
    return "フォルダー「" + FolderOf(path).string() + "」が見つかりません。";
}

}  // namespace

std::error_code CodeOf(int error) {
#ifdef _WIN32
    return {error, std::system_category()};
#else
    return {error, std::generic_category()};
#endif
}

namespace {

const std::string LinkRefusal = "セットのフォルダーの外を書き換えないよう、リンクを通しては保存しません。";
const std::string NotAFile = "その名前で置かれているのはファイルではありません。";

}  // namespace

#ifdef _WIN32

std::string ReasonOf(int error, const fs::path& path) {
    switch (static_cast<DWORD>(error)) {
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return "ディスクの空きが足りません。";
        case ERROR_WRITE_PROTECT:
            return "書き込みが禁止された場所です。";
        case ERROR_ACCESS_DENIED:
            return "書き込みの権限がないか、ファイルが読み取り専用です。";
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return "ほかのプログラムがファイルを開いています。閉じてからもう一度保存してください。";
        case ERROR_PATH_NOT_FOUND:
            return MissingFolder(path);
        case ERROR_TOO_MANY_OPEN_FILES:
            return "開いているファイルが多すぎます。ほかのプログラムを閉じてからもう一度保存してください。";
        case ERROR_CRC:
        case ERROR_IO_DEVICE:
        case ERROR_GEN_FAILURE:
            return "ディスクの読み書きに失敗しました。";
        default:
            return SystemsWords(std::system_category().message(error), error);
    }
}

Target Inspect(const fs::path& path) {
    const DWORD attributes = GetFileAttributesW(path.wstring().c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        // A missing folder is told when the temporary file cannot be made in it.
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
            return {};
        }
        return {true, ReasonOf(static_cast<int>(error), path), {}, CodeOf(static_cast<int>(error))};
    }
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        return {true, "その名前で置かれているのはリンク（リパースポイント）です。" + LinkRefusal};
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        return {true, NotAFile};
    }
    if (attributes & FILE_ATTRIBUTE_READONLY) {
        return {true, "読み取り専用のファイルです。"};
    }
    // A rename over a file fails while any other handle to it is open without FILE_SHARE_DELETE; sharing nothing
    // here tells any handle open at all, before a single file is touched.
    const HANDLE handle = CreateFileW(path.wstring().c_str(), DELETE, 0, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const int error = static_cast<int>(GetLastError());
        return {true, ReasonOf(error, path), {}, CodeOf(error)};
    }
    CloseHandle(handle);
    return {true, ""};
}

int WriteNewFile(const fs::path& path, std::string_view bytes, const fs::path&, FileSystemCalls& calls, bool& made) {
    made = false;
    const HANDLE handle =
        CreateFileW(path.wstring().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return static_cast<int>(GetLastError());
    }
    made = true;
    std::size_t written = 0;
    int error = 0;
    while (written < bytes.size() && error == 0) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1 << 20));
        DWORD done = 0;
        if (!WriteFile(handle, bytes.data() + written, chunk, &done, nullptr)) {
            error = static_cast<int>(GetLastError());
        }
        written += done;
    }
    if (error == 0) {
        error = calls.SyncFile(handle);
    }
    if (!CloseHandle(handle) && error == 0) {
        error = static_cast<int>(GetLastError());
    }
    return error;
}

int RemoveFile(const fs::path& path) {
    if (DeleteFileW(path.wstring().c_str())) {
        return 0;
    }
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND ? 0 : static_cast<int>(error);
}

int MakeFolder(const fs::path& path) {
    return CreateDirectoryW(path.wstring().c_str(), nullptr) ? 0 : static_cast<int>(GetLastError());
}

unsigned long CurrentProcess() { return GetCurrentProcessId(); }

bool ProcessHasEnded(unsigned long process) {
    const HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(process));
    if (handle == nullptr) {
        return GetLastError() == ERROR_INVALID_PARAMETER;
    }
    // A process that has ended lives on as an object while a handle to it is open.
    DWORD code = 0;
    const bool ended = GetExitCodeProcess(handle, &code) && code != STILL_ACTIVE;
    CloseHandle(handle);
    return ended;
}

#else

std::string ReasonOf(int error, const fs::path& path) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return "ディスクの空きが足りません。";
        case EROFS:
            return "読み取り専用の場所です。";
        case EACCES:
        case EPERM:
            return "書き込みの権限がありません。フォルダー「" + FolderOf(path).string() +
                   "」の権限を確かめてください。";
        case ENOENT:
            return MissingFolder(path);
        case ENOTDIR:
            return "途中の名前がフォルダーではなくファイルです。";
        case EBUSY:
            return "ほかのプログラムが使っているか、別の場所がその名前に重ねてつながれています（マウントポイント）。";
        case EIO:
            return "ディスクの読み書きに失敗しました（入出力エラー）。";
        case EMFILE:
        case ENFILE:
            return "開いているファイルが多すぎます。ほかのプログラムを閉じてからもう一度保存してください。";
        default:
            return SystemsWords(std::generic_category().message(error), error);
    }
}

namespace {

// A file marked immutable or append-only (chattr +i, +a) cannot be replaced, even by root: known before any
// file is touched. Where the flags cannot be read there is nothing to tell.
bool CannotBeReplaced([[maybe_unused]] const fs::path& path) {
#ifdef __linux__
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    int flags = 0;
    const bool marked = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
    close(fd);
    return marked;
#else
    return false;
#endif
}

}  // namespace

Target Inspect(const fs::path& path) {
    struct stat status = {};
    if (lstat(path.c_str(), &status) != 0) {
        // A missing folder is told when the temporary file cannot be made in it.
        const int error = errno;
        return error == ENOENT ? Target{} : Target{true, ReasonOf(error, path), {}, CodeOf(error)};
    }
    if (S_ISLNK(status.st_mode)) {
        std::error_code ignored;
        const fs::path to = fs::read_symlink(path, ignored);
        return {true,
                "その名前で置かれているのは「" + to.string() + "」へのシンボリックリンクです。" + LinkRefusal,
                {to.string()}};
    }
    if (!S_ISREG(status.st_mode)) {
        return {true, NotAFile};
    }
    if (CannotBeReplaced(path)) {
        return {true, "書き換えが禁止されたファイルです（変更不可か追記のみの属性）。"};
    }
    return {true, ""};
}

int WriteNewFile(const fs::path& path, std::string_view bytes, const fs::path& permissionsOf, FileSystemCalls& calls,
                 bool& made) {
    made = false;
    // 0666 less the umask, as any new file of the user's; a replaced file's own bits below.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        return errno;
    }
    made = true;
    int error = 0;
    struct stat old = {};
    if (stat(permissionsOf.c_str(), &old) == 0 && fchmod(fd, old.st_mode & 07777) != 0) {
        error = errno;
    }
    for (std::size_t written = 0; error == 0 && written < bytes.size();) {
        const ssize_t done = write(fd, bytes.data() + written, bytes.size() - written);
        if (done < 0 && errno != EINTR) {
            error = errno;
        } else if (done > 0) {
            written += static_cast<std::size_t>(done);
        }
    }
    if (error == 0) {
        error = calls.SyncFile(fd);
    }
    // Some file systems report a write that failed only when the file is closed.
    if (close(fd) != 0 && error == 0) {
        error = errno;
    }
    return error;
}

int RemoveFile(const fs::path& path) { return unlink(path.c_str()) == 0 || errno == ENOENT ? 0 : errno; }

int MakeFolder(const fs::path& path) { return mkdir(path.c_str(), 0777) == 0 ? 0 : errno; }

unsigned long CurrentProcess() { return static_cast<unsigned long>(getpid()); }

bool ProcessHasEnded(unsigned long process) {
    if (process == 0 || process > static_cast<unsigned long>(INT_MAX)) {
        return false;
    }
    return kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH;
}

#endif

}  // namespace tamvesio::writer_steps
