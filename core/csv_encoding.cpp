#include "core/csv_encoding.h"

#include <algorithm>
#include <cstddef>

#include "platform/cp932.h"
#include "platform/run_time_error.h"
#include "platform/utf8.h"
#include "platform/utf8_guess.h"

namespace tamvesio {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view ZipSignature = "PK\x03\x04";
constexpr std::string_view CompoundFileSignature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

std::string Named(const std::string& shownName) { return "ファイル「" + shownName + "」"; }

std::string AtLine(const std::string& shownName, int line) {
    return Named(shownName) + "の " + std::to_string(line) + " 行目";
}

[[noreturn]] void Refuse(const std::string& message, int line = 0) {
    throw RunTimeError(ErrorCode::BadFileFormat, message, line);
}

// The line (from 1) that byte `offset` of `text` stands on.
int LineOf(std::string_view text, std::size_t offset) {
    int line = 1;
    for (std::size_t at = LineLength(text); at <= offset && at < text.size(); at += LineLength(text.substr(at))) {
        ++line;
    }
    return line;
}

// UTF-16 without its mark: the ASCII of a CSV (digits, commas, quotes, line ends) puts a NUL at every other
// byte. Looked for in the first 4 KiB; a NUL or two in a UTF-8 file are no pattern.
bool LooksLikeUtf16(std::string_view bytes) {
    const std::size_t pairs = std::min<std::size_t>(bytes.size(), 4096) / 2;
    std::size_t even = 0;
    std::size_t odd = 0;
    for (std::size_t i = 0; i < pairs; ++i) {
        even += bytes[2 * i] == '\0';
        odd += bytes[2 * i + 1] == '\0';
    }
    const std::size_t more = std::max(even, odd);
    const std::size_t fewer = std::min(even, odd);
    return more > 0 && more * 8 >= pairs && fewer * 4 <= more;
}

void RefuseOtherFormats(std::string_view bytes, const std::string& shownName) {
    if (bytes.starts_with(ZipSignature) || bytes.starts_with(CompoundFileSignature)) {
        Refuse(Named(shownName) +
               "は CSV ではなく、表計算ソフトのブック（.xlsx、.ods、.xls の形式）です。表計算ソフトで開き、"
               "「名前を付けて保存」で形式を「CSV UTF-8」か「CSV (コンマ区切り)」にして保存し直してください。");
    }
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") || LooksLikeUtf16(bytes)) {
        Refuse(Named(shownName) +
               "は UTF-16（Unicode テキスト）で保存されています。表計算ソフトで「CSV UTF-8」か「CSV (コンマ区切り)」"
               "の形式で保存し直してください。");
    }
}

// The UTF-8 text of a file that is not valid UTF-8 throughout: a UTF-8 file with a line in another code, or
// code page 932 (in which a line may have been pasted as UTF-8).
std::string MixedTextOf(std::string_view bytes, bool markedUtf8, const std::string& shownName) {
    int utf8Lines = 0;
    int otherLines = 0;
    int firstUtf8 = 0;
    int firstOther = 0;
    int number = 1;
    for (std::string_view rest = bytes; !rest.empty(); ++number) {
        const std::string_view line = rest.substr(0, LineLength(rest));
        rest.remove_prefix(line.size());
        if (!IsValidUtf8(line)) {
            firstOther = firstOther == 0 ? number : firstOther;
            ++otherLines;
        } else if (FirstSignOfUtf8(line)) {
            firstUtf8 = firstUtf8 == 0 ? number : firstUtf8;
            ++utf8Lines;
        }
    }
    if (markedUtf8 || utf8Lines >= otherLines) {
        Refuse(AtLine(shownName, firstOther) +
                   "は UTF-8 として読めません。ファイルは UTF-8 なのに、この行はシフト JIS（CP932）など別の"
                   "文字コードで書かれているようです。この行を表計算ソフトで入力し直し、「CSV UTF-8」で保存し直して"
                   "ください。",
               firstOther);
    }
    if (utf8Lines > 0) {
        Refuse(AtLine(shownName, firstUtf8) +
                   "は UTF-8 で書かれているようですが、ほかの行はシフト JIS（CP932）です。この行を表計算ソフトで"
                   "入力し直し、ファイル全体を一つの形式で保存し直してください。",
               firstUtf8);
    }
    std::string text = DecodeCp932(bytes);
    const std::size_t bad = text.find("\xEF\xBF\xBD");
    if (bad != std::string::npos) {
        const int line = LineOf(text, bad);
        Refuse(AtLine(shownName, line) + "に、UTF-8 としてもシフト JIS（CP932）としても読めないバイトがあります。",
               line);
    }
    return text;
}

}  // namespace

std::size_t LineLength(std::string_view text) {
    const std::size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos) {
        return text.size();
    }
    return end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
}

std::string CsvTextOf(std::string_view bytes, const std::string& shownName) {
    RefuseOtherFormats(bytes, shownName);
    const bool markedUtf8 = bytes.starts_with(ByteOrderMark);
    if (markedUtf8) {
        bytes.remove_prefix(ByteOrderMark.size());
    }
    std::string text = IsValidUtf8(bytes) ? std::string(bytes) : MixedTextOf(bytes, markedUtf8, shownName);
    const std::size_t nul = text.find('\0');
    if (nul != std::string::npos) {
        const int line = LineOf(text, nul);
        Refuse(AtLine(shownName, line) +
                   "に NUL 文字（U+0000）があります。テキストには入らない文字なので、消してから保存し直してください。",
               line);
    }
    return text;
}

}  // namespace tamvesio
