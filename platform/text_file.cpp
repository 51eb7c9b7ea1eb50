#include "platform/text_file.h"

#include <filesystem>
#include <system_error>

#include "platform/run_time_error.h"

namespace tamvesio {

std::ifstream OpenForInput(const std::string& path) {
    namespace fs = std::filesystem;
    const std::string named = "ファイル「" + path + "」";

    std::error_code error;
    const fs::file_status status = fs::status(fs::path(path), error);
    switch (status.type()) {
        case fs::file_type::regular:
            break;
        case fs::file_type::not_found:
            throw RunTimeError(ErrorCode::FileNotFound, named + "が見つかりません。");
        case fs::file_type::none:
            // The status itself could not be read, most often for want of permission on a folder on the way.
            throw RunTimeError(
                ErrorCode::CannotRead,
                named + "を開けません。ファイルとそのフォルダーに読み取りの権限があるか確かめてください。");
        case fs::file_type::directory:
            throw RunTimeError(ErrorCode::NotARegularFile,
                               named + "を開けません。その名前で置かれているのはフォルダーです。");
        default:
            throw RunTimeError(ErrorCode::NotARegularFile,
                               named + "を開けません。その名前で置かれているのは通常のファイルではありません。");
    }

    // Binary: the bytes as they are; the field reader itself knows CRLF, LF and CR.
    std::ifstream file(fs::path(path), std::ios::in | std::ios::binary);
    if (!file.is_open()) {
        throw RunTimeError(ErrorCode::CannotRead,
                           named + "を開けません。ファイルに読み取りの権限があるか確かめてください。");
    }
    return file;
}

}  // namespace tamvesio
