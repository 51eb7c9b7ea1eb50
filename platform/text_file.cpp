#include "platform/text_file.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/run_time_error.h"

namespace tamvesio {

namespace {

namespace fs = std::filesystem;

// Why the system would not give us the file, in the learner's words; `error` is what the system answered.
std::string Reason(const std::error_code& error) {
    const std::error_condition condition = error.default_error_condition();
    if (condition == std::errc::permission_denied || condition == std::errc::operation_not_permitted) {
        return "読み取りの権限がありません。ファイルと、そこまでのフォルダーの権限を確かめてください。";
    }
    if (condition == std::errc::too_many_symbolic_link_levels) {
        return "シンボリックリンクがループしています（たどると元のリンクに戻ってきます）。";
    }
    if (condition == std::errc::not_a_directory) {
        return "途中の名前がフォルダーではなくファイルです。";
    }
    if (condition == std::errc::filename_too_long) {
        return "名前が長すぎます。";
    }
    if (condition == std::errc::too_many_files_open || condition == std::errc::too_many_files_open_in_system) {
        return "開いているファイルが多すぎます。";
    }
    if (condition == std::errc::io_error) {
        return "ディスクや接続先から読み出せませんでした（入出力エラー）。媒体と接続を確かめてください。";
    }
    return "システムの答え: " + error.message() + "（エラー番号 " + std::to_string(error.value()) + "）";
}

// What stands at the path instead of a file, in Japanese and in English.
struct StandingKind {
    const char* japanese;
    const char* english;
};

StandingKind KindOf(fs::file_type type) {
    switch (type) {
        case fs::file_type::directory:
            return {"フォルダー", "a folder"};
        case fs::file_type::fifo:
            return {"名前付きパイプ", "a named pipe"};
        case fs::file_type::socket:
            return {"ソケット", "a socket"};
        case fs::file_type::character:
        case fs::file_type::block:
            return {"デバイス", "a device"};
        default:
            return {"通常のファイルではないもの", "something other than a regular file"};
    }
}

std::string Named(const fs::path& path) { return "ファイル「" + path.string() + "」"; }

// A size as a reader counts it, with thousands marked: "1,048,576".
std::string Grouped(std::uintmax_t bytes) {
    std::string digits = std::to_string(bytes);
    for (std::size_t at = digits.size(); at > 3; at -= 3) {
        digits.insert(at - 3, ",");
    }
    return digits;
}

// The file's size, when it told one, comes before the limit among the arguments.
RunTimeError TooLarge(const fs::path& path, const std::string& size, std::vector<std::string> arguments,
                      std::size_t limit) {
    arguments.insert(arguments.begin(), path.string());
    arguments.push_back(Grouped(limit));
    return RunTimeError(
        ErrorCode::FileTooLarge,
        Named(path) + "は " + size + "、大きすぎます。読み込めるのは " + Grouped(limit) + " バイトまでです。", 0,
        std::move(arguments));
}

// The system would not give us the file: `failure` says what of it, `error` why.
RunTimeError Refused(ErrorCode code, const fs::path& path, const std::string& failure, const std::error_code& error) {
    const std::string reason = Reason(error);
    return RunTimeError(code, Named(path) + failure + reason, 0, {path.string(), reason}, error);
}

}  // namespace

std::ifstream OpenForInput(const fs::path& path) {
    const std::string named = Named(path);

    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    switch (status.type()) {
        case fs::file_type::regular:
            break;
        case fs::file_type::not_found:
            if (error.default_error_condition() == std::errc::not_a_directory) {
                throw Refused(ErrorCode::FileNotFound, path, "が見つかりません。", error);
            }
            throw RunTimeError(ErrorCode::FileNotFound, named + "が見つかりません。", 0, {path.string()});
        case fs::file_type::none:
        case fs::file_type::unknown:
            // The status itself could not be read: a loop of links, a folder on the way that may not be entered.
            throw Refused(ErrorCode::CannotRead, path, "を開けません。", error);
        default: {
            // Never opened: a pipe or a device could keep the read waiting for ever.
            const StandingKind kind = KindOf(status.type());
            throw RunTimeError(ErrorCode::NotARegularFile,
                               named + "を開けません。その名前で置かれているのは" + kind.japanese + "です。", 0,
                               {path.string(), kind.japanese, kind.english});
        }
    }

    // Binary: the bytes as they are; the field reader itself knows CRLF, LF and CR.
    errno = 0;
    std::ifstream file(path, std::ios::in | std::ios::binary);
    if (!file.is_open()) {
        // The stream keeps no error of its own; the C library's, left by the failed open, says why.
        const int cause = errno != 0 ? errno : EIO;
        throw Refused(ErrorCode::CannotRead, path, "を開けません。", std::error_code(cause, std::generic_category()));
    }
    return file;
}

std::string ReadWholeFile(const fs::path& path, std::size_t limit) {
    std::ifstream file = OpenForInput(path);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && size > limit) {
        throw TooLarge(path, Grouped(size) + " バイトあり", {Grouped(size)}, limit);
    }
    std::string bytes;
    // On the heap: the browser build's whole stack is 64 KiB.
    std::vector<char> buffer(64 * 1024);
    while (bytes.size() <= limit) {
        errno = 0;
        // read() turns the stream buffer's own exception for a failed read into badbit, and errno keeps the
        // system's reason.
        file.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        if (file.bad()) {
            const int cause = errno != 0 ? errno : EIO;
            throw Refused(ErrorCode::CannotRead, path, "を読み取る途中で失敗しました。",
                          std::error_code(cause, std::generic_category()));
        }
        bytes.append(buffer.data(), static_cast<std::size_t>(file.gcount()));
        if (file.eof()) {
            break;
        }
    }
    if (bytes.size() > limit) {
        throw TooLarge(path, Grouped(limit) + " バイトを超えていて", {}, limit);
    }
    return bytes;
}

}  // namespace tamvesio
