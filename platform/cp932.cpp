#include "platform/cp932.h"

#include <cstddef>
#include <string>

#include "platform/run_time_error.h"

#if defined(_WIN32)
#include <windows.h>
#elif defined(TAMVESIO_CP932_FROM_TABLES)
#include "platform/cp932_tables.h"
#else
#include <iconv.h>
#include <cerrno>
#endif

namespace tamvesio {

namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

// The one part that differs between systems: turns the longest valid beginning of `bytes` into UTF-8 at the
// end of `out` and returns how many bytes it took. It stops in front of the first byte that starts no valid
// character (or a character cut off by the end of the input), so that byte is then bytes[returned value].
class Cp932Decoder {
public:
    Cp932Decoder();
    ~Cp932Decoder();
    Cp932Decoder(const Cp932Decoder&) = delete;
    Cp932Decoder& operator=(const Cp932Decoder&) = delete;

    std::size_t DecodeValidPrefix(std::string_view bytes, std::string& out);

#if !defined(_WIN32) && !defined(TAMVESIO_CP932_FROM_TABLES)
private:
    iconv_t m_converter;
#endif
};

#if defined(_WIN32) || !defined(TAMVESIO_CP932_FROM_TABLES)
[[noreturn]] void ThrowNoConverter() {
    throw RunTimeError(ErrorCode::CannotRead,
                       "この環境には文字コード CP932（Shift-JIS）の変換機能がないため、問題ファイルを読めません。"
                       "C ライブラリの文字コード変換モジュール（glibc の gconv）が入っているか確かめてください。");
}
#endif

#ifdef _WIN32

// A single byte of code page 932 is ASCII or a half-width katakana. Windows turns the unassigned 0x80 into
// U+0080 (and some versions 0xA0 and 0xFD to 0xFF into private-use characters); they stay bad bytes here, as
// iconv has them, so that a question file reads the same on every system.
bool IsSingleByteCharacter(BYTE byte) { return byte < 0x80 || (byte >= 0xA1 && byte <= 0xDF); }

Cp932Decoder::Cp932Decoder() {
    if (!IsValidCodePage(932)) {
        ThrowNoConverter();
    }
}

Cp932Decoder::~Cp932Decoder() = default;

std::size_t Cp932Decoder::DecodeValidPrefix(std::string_view bytes, std::string& out) {
    // Character by character, so that the first bad one is known exactly.
    std::wstring wide;
    std::size_t used = 0;
    while (used < bytes.size()) {
        const auto lead = static_cast<BYTE>(bytes[used]);
        const int length = IsDBCSLeadByteEx(932, lead) ? 2 : 1;
        if (used + length > bytes.size() || (length == 1 && !IsSingleByteCharacter(lead))) {
            break;
        }
        wchar_t unit[2];
        const int units = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.data() + used, length, unit, 2);
        if (units <= 0) {
            break;
        }
        wide.append(unit, static_cast<std::size_t>(units));
        used += static_cast<std::size_t>(length);
    }
    if (!wide.empty()) {
        const int wideLength = static_cast<int>(wide.size());
        const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
        const std::size_t start = out.size();
        out.resize(start + static_cast<std::size_t>(size));
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, out.data() + start, size, nullptr, nullptr);
    }
    return used;
}

#elif defined(TAMVESIO_CP932_FROM_TABLES)

Cp932Decoder::Cp932Decoder() = default;

Cp932Decoder::~Cp932Decoder() = default;

std::size_t Cp932Decoder::DecodeValidPrefix(std::string_view bytes, std::string& out) {
    return cp932_tables::DecodeValidPrefix(bytes, out);
}

#else

// glibc's "CP932" is code page 932 as Windows has it; its "SHIFT_JIS" is JIS X 0208 Shift-JIS and would turn
// 0x5C into U+00A5 and 0x8160 into U+301C.
Cp932Decoder::Cp932Decoder() : m_converter(iconv_open("UTF-8", "CP932")) {
    if (m_converter == reinterpret_cast<iconv_t>(-1)) {
        ThrowNoConverter();
    }
}

Cp932Decoder::~Cp932Decoder() { iconv_close(m_converter); }

std::size_t Cp932Decoder::DecodeValidPrefix(std::string_view bytes, std::string& out) {
    // iconv takes a non-const input pointer for historical reasons; it does not write through it.
    char* input = const_cast<char*>(bytes.data());
    std::size_t inputLeft = bytes.size();
    char buffer[1024];
    for (;;) {
        char* output = buffer;
        std::size_t outputLeft = sizeof buffer;
        const std::size_t result = iconv(m_converter, &input, &inputLeft, &output, &outputLeft);
        const int error = errno;
        out.append(buffer, static_cast<std::size_t>(output - buffer));
        if (result != static_cast<std::size_t>(-1) || error != E2BIG) {
            // Done, or stopped at a bad byte (EILSEQ) or at a character cut off by the end (EINVAL).
            break;
        }
    }
    return bytes.size() - inputLeft;
}

#endif

}  // namespace

std::string DecodeCp932(std::string_view bytes) {
    Cp932Decoder decoder;
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 2);
    while (!bytes.empty()) {
        bytes.remove_prefix(decoder.DecodeValidPrefix(bytes, text));
        if (!bytes.empty()) {
            // One replacement character for the one byte that starts no valid character; go on after it.
            text += ReplacementCharacter;
            bytes.remove_prefix(1);
        }
    }
    return text;
}

}  // namespace tamvesio
