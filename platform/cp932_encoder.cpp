#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/cp932.h"
#include "platform/run_time_error.h"
#include "platform/utf8.h"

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

// What Japanese input methods on Linux type, against the character of code page 932 that looks the same and
// that every Japanese converter writes for it. Decoding the written byte gives the second code point.
constexpr std::array<std::pair<char32_t, char32_t>, 6> LookAlikes{{
    {0x301C, 0xFF5E},  // 〜 WAVE DASH → ～ FULLWIDTH TILDE (81 60)
    {0x2016, 0x2225},  // ‖ DOUBLE VERTICAL LINE → ∥ PARALLEL TO (81 61)
    {0x2212, 0xFF0D},  // − MINUS SIGN → － FULLWIDTH HYPHEN-MINUS (81 7C)
    {0x00A2, 0xFFE0},  // ¢ → ￠ (81 91)
    {0x00A3, 0xFFE1},  // £ → ￡ (81 92)
    {0x00AC, 0xFFE2},  // ¬ → ￢ (81 CA)
}};

#if defined(_WIN32) || !defined(TAMVESIO_CP932_FROM_TABLES)
[[noreturn]] void ThrowNoConverter() {
    throw RunTimeError(ErrorCode::CannotRead,
                       "この環境には文字コード CP932（Shift-JIS）の変換機能がないため、問題ファイルを書けません。"
                       "C ライブラリの文字コード変換モジュール（glibc の gconv）が入っているか確かめてください。");
}
#endif

// The one part that differs between systems: converts UTF-8 to code page 932 with the system's converter,
// never writing a substitute. Convert appends to `out` and returns false when some character had no form
// (what was written is then incomplete). It does not tell a best-fit mapping: the caller reads the bytes back
// to catch those.
class SystemEncoder {
public:
    SystemEncoder();
    ~SystemEncoder();
    SystemEncoder(const SystemEncoder&) = delete;
    SystemEncoder& operator=(const SystemEncoder&) = delete;

    bool Convert(std::string_view utf8, std::string& out);

#if !defined(_WIN32) && !defined(TAMVESIO_CP932_FROM_TABLES)
private:
    iconv_t m_converter;
#endif
};

#ifdef _WIN32

SystemEncoder::SystemEncoder() {
    if (!IsValidCodePage(932)) {
        ThrowNoConverter();
    }
}

SystemEncoder::~SystemEncoder() = default;

bool SystemEncoder::Convert(std::string_view utf8, std::string& out) {
    if (utf8.empty()) {
        return true;
    }
    const int length = static_cast<int>(utf8.size());
    const int units = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, nullptr, 0);
    if (units <= 0) {
        return false;
    }
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, wide.data(), units);
    // Without WC_NO_BEST_FIT_CHARS Windows writes look-alikes silently; with it, a character that has no form
    // becomes the default character and the flag tells so.
    BOOL usedDefault = FALSE;
    const int size =
        WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide.data(), units, nullptr, 0, nullptr, &usedDefault);
    if (size <= 0) {
        return false;
    }
    const std::size_t start = out.size();
    out.resize(start + static_cast<std::size_t>(size));
    WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide.data(), units, out.data() + start, size, nullptr, &usedDefault);
    return usedDefault == FALSE;
}

#elif defined(TAMVESIO_CP932_FROM_TABLES)

SystemEncoder::SystemEncoder() = default;

SystemEncoder::~SystemEncoder() = default;

bool SystemEncoder::Convert(std::string_view utf8, std::string& out) { return cp932_tables::Encode(utf8, out); }

#else

// Plain "CP932": no //TRANSLIT, which writes a look-alike, and no //IGNORE, which drops the character.
SystemEncoder::SystemEncoder() : m_converter(iconv_open("CP932", "UTF-8")) {
    if (m_converter == reinterpret_cast<iconv_t>(-1)) {
        ThrowNoConverter();
    }
}

SystemEncoder::~SystemEncoder() { iconv_close(m_converter); }

bool SystemEncoder::Convert(std::string_view utf8, std::string& out) {
    // iconv takes a non-const input pointer for historical reasons; it does not write through it.
    char* input = const_cast<char*>(utf8.data());
    std::size_t inputLeft = utf8.size();
    char buffer[1024];
    for (;;) {
        char* output = buffer;
        std::size_t outputLeft = sizeof buffer;
        const std::size_t result = iconv(m_converter, &input, &inputLeft, &output, &outputLeft);
        const int error = errno;
        out.append(buffer, static_cast<std::size_t>(output - buffer));
        if (result != static_cast<std::size_t>(-1)) {
            // Back to the initial state; code page 932 has no shift states, but the call is cheap.
            iconv(m_converter, nullptr, nullptr, nullptr, nullptr);
            return true;
        }
        if (error != E2BIG) {
            iconv(m_converter, nullptr, nullptr, nullptr, nullptr);
            return false;  // EILSEQ: a character code page 932 lacks; EINVAL: a sequence cut short
        }
    }
}

#endif

void AddOnce(std::vector<char32_t>& list, char32_t c) {
    if (std::find(list.begin(), list.end(), c) == list.end()) {
        list.push_back(c);
    }
}

}  // namespace

char32_t Cp932FormOf(char32_t codePoint) {
    for (const auto& [typed, stored] : LookAlikes) {
        if (typed == codePoint) {
            return stored;
        }
    }
    return codePoint;
}

Cp932Encoding EncodeCp932(std::string_view utf8) {
    Cp932Encoding encoding;
    // The look-alikes replaced first, on every system, so that what is written does not hang on a converter's
    // table; bytes that are no UTF-8 are left out.
    std::string mapped;
    mapped.reserve(utf8.size());
    for (std::string_view rest = utf8; !rest.empty();) {
        const Utf8Character character = FirstCharacter(rest);
        rest.remove_prefix(character.length);
        if (!character.valid) {
            AddOnce(encoding.unencodable, 0xFFFD);
            continue;
        }
        const char32_t form = Cp932FormOf(character.codePoint);
        if (form != character.codePoint) {
            AddOnce(encoding.substituted, character.codePoint);
        }
        AppendUtf8(mapped, form);
    }

    SystemEncoder encoder;
    // Most texts convert whole; reading the bytes back proves that no character was written as a look-alike
    // (glibc writes ¥ as 0x5C, which reads back as a backslash, and ‾ as 0x7E).
    if (encoding.unencodable.empty() && encoder.Convert(mapped, encoding.bytes) &&
        DecodeCp932(encoding.bytes) == mapped) {
        return encoding;
    }
    // Otherwise character by character, keeping those that come back as themselves.
    encoding.bytes.clear();
    for (std::string_view rest = mapped; !rest.empty();) {
        const Utf8Character character = FirstCharacter(rest);
        const std::string_view one = rest.substr(0, character.length);
        rest.remove_prefix(character.length);
        std::string bytes;
        if (encoder.Convert(one, bytes) && DecodeCp932(bytes) == one) {
            encoding.bytes += bytes;
        } else {
            AddOnce(encoding.unencodable, character.codePoint);
        }
    }
    return encoding;
}

std::string CharacterName(char32_t codePoint) {
    char number[16];
    std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(codePoint));
    // Control characters would break the message's line or show as nothing.
    const bool control = codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0) || codePoint == 0x2028 ||
                         codePoint == 0x2029 || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint < 0xE000);
    if (control) {
        return number;
    }
    std::string name;
    AppendUtf8(name, codePoint);
    return name + " (" + number + ")";
}

}  // namespace tamvesio
