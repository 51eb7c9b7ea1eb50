#include "question_file_check.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "core/question_files.h"
#include "platform/cp932.h"
#include "platform/field_reader.h"
#include "platform/number_text.h"
#include "platform/run_time_error.h"
#include "platform/text_file.h"
#include "platform/utf8_guess.h"

namespace tamvesio {
namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

// The line (from 1) on which byte `offset` stands; CRLF, LF and CR each end a line.
int LineOf(std::string_view bytes, std::size_t offset) {
    int line = 1;
    for (std::size_t i = 0; i < offset && i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) {
            ++line;
        }
    }
    return line;
}

// Problems with the encoding; true when the bytes are code page 932 text worth reading further.
bool CheckEncoding(std::string_view bytes, const std::string& name, Problems& problems) {
    const bool utf16Mark = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
    if (const auto nul = bytes.find('\0'); utf16Mark || nul != std::string_view::npos) {
        problems.push_back(
            {name, utf16Mark ? 1 : LineOf(bytes, nul),
             "UTF-16 で保存されているようです（NUL バイトがあります）。シフト JIS（CP932）で保存してください。"});
        return false;
    }
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        problems.push_back(
            {name, 1, "UTF-8 で保存されているようです（BOM があります）。シフト JIS（CP932）で保存してください。"});
        return false;
    }
    if (const auto utf8 = FirstUtf8Sequence(bytes)) {
        problems.push_back(
            {name, LineOf(bytes, *utf8), "UTF-8 で保存されているようです。シフト JIS（CP932）で保存してください。"});
        return false;
    }
    bool valid = true;
    std::size_t lineStart = 0;
    for (int line = 1; lineStart < bytes.size(); ++line) {
        const std::size_t end = bytes.find_first_of("\r\n", lineStart);
        const std::string_view text = bytes.substr(lineStart, end == std::string_view::npos ? end : end - lineStart);
        if (DecodeCp932(text).find(ReplacementCharacter) != std::string::npos) {
            problems.push_back({name, line, "シフト JIS（CP932）として読めないバイトがあります。"});
            valid = false;
        }
        if (end == std::string_view::npos) {
            break;
        }
        lineStart = end + ((bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ? 2 : 1);
    }
    return valid;
}

// An answer must be typeable on an ordinary keyboard, without an input method: printable ASCII. The wave
// dashes in particular come out as U+301C from an input method where the file holds U+FF5E.
void CheckAnswer(const CheckedField& answer, const std::string& name, Problems& problems) {
    if (answer.text.empty()) {
        problems.push_back({name, answer.line, "答え（5 番目の項目）が空です。"});
        return;
    }
    for (const char c : answer.text) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) {
            problems.push_back(
                {name, answer.line,
                 "答え「" + answer.text +
                     "」に半角英数字以外の文字があります（キーボードでそのまま打てる文字だけにしてください）。"});
            return;
        }
    }
    if (answer.text.front() == ' ' || answer.text.back() == ' ') {
        problems.push_back({name, answer.line, "答え「" + answer.text + "」の前後に空白があります。"});
    }
}

}  // namespace

std::optional<CheckedRecord> CheckQuestionFile(const std::filesystem::path& path, int number,
                                               const std::string& shownName, Problems& problems) {
    std::string bytes;
    try {
        std::ifstream file = OpenForInput(path.string());
        bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    } catch (const RunTimeError& error) {
        problems.push_back({shownName, 0, error.what()});
        return std::nullopt;
    }
    if (!CheckEncoding(bytes, shownName, problems)) {
        return std::nullopt;
    }

    CheckedRecord record;
    try {
        std::istringstream input(bytes);
        FieldReader reader(input, shownName);
        for (CheckedField& field : record) {
            field.text = DecodeCp932(reader.ReadField());
            field.line = reader.FieldLine();
        }
        // The program's own reading, for what the fields alone do not show (a question number out of range).
        std::istringstream again(bytes);
        ParseQuestion(again, shownName);
    } catch (const RunTimeError& error) {
        problems.push_back({shownName, 1, error.what()});
        return std::nullopt;
    }

    if (NumericValue(record[0].text) != number) {
        problems.push_back(
            {shownName, record[0].line,
             "問題番号「" + record[0].text + "」がファイル名の番号 " + std::to_string(number) + " と違います。"});
    }
    CheckAnswer(record[4], shownName, problems);
    return record;
}

}  // namespace tamvesio
