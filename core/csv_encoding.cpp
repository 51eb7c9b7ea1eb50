#include "core/csv_encoding.h"

#include <algorithm>
#include <cstddef>

#include "core/problem_wording.h"
#include "platform/cp932.h"
#include "platform/run_time_error.h"
#include "platform/utf8.h"
#include "platform/utf8_guess.h"

namespace tamvesio {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view ZipSignature = "PK\x03\x04";
constexpr std::string_view CompoundFileSignature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

// The file refused as a whole; `line` 0 when no one line is at fault.
[[noreturn]] void Refuse(ProblemKind kind, const std::string& shownName, int line = 0) {
    std::vector<std::string> arguments{shownName};
    if (line > 0) {
        arguments.push_back(std::to_string(line));
    }
    throw ProblemError(MakeProblem(shownName, line, WholeFile, Severity::Error, kind, std::move(arguments)));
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
        Refuse(ProblemKind::CsvIsWorkbook, shownName);
    }
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") || LooksLikeUtf16(bytes)) {
        Refuse(ProblemKind::CsvIsUtf16, shownName);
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
        Refuse(ProblemKind::CsvLineNotUtf8, shownName, firstOther);
    }
    if (utf8Lines > 0) {
        Refuse(ProblemKind::CsvLineUtf8AmongCp932, shownName, firstUtf8);
    }
    std::string text = DecodeCp932(bytes);
    const std::size_t bad = text.find("\xEF\xBF\xBD");
    if (bad != std::string::npos) {
        const int line = LineOf(text, bad);
        Refuse(ProblemKind::CsvUnreadableBytes, shownName, line);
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
        Refuse(ProblemKind::CsvNul, shownName, line);
    }
    return text;
}

}  // namespace tamvesio
