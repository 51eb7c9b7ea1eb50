#include "platform/utf8_guess.h"

namespace tamvesio {

namespace {

// The length of the UTF-8 sequence that `lead` starts, or 0 when no sequence starts with it. Overlong
// two-byte forms (0xC0, 0xC1) and leads beyond U+10FFFF (0xF5 and up) start none.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

// Whether `byte` may follow `lead` as the second byte of a sequence. Four leads narrow the range, so that no
// character has two forms (E0, F0), no surrogate is encoded (ED) and nothing passes U+10FFFF (F4).
bool CanBeSecond(unsigned char lead, unsigned char byte) {
    switch (lead) {
        case 0xE0:
            return byte >= 0xA0 && byte <= 0xBF;
        case 0xED:
            return byte >= 0x80 && byte <= 0x9F;
        case 0xF0:
            return byte >= 0x90 && byte <= 0xBF;
        case 0xF4:
            return byte >= 0x80 && byte <= 0x8F;
        default:
            return (byte & 0xC0) == 0x80;
    }
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The code point of a well-formed three-byte sequence.
char32_t ThreeByteCodePoint(std::string_view sequence) {
    return (char32_t{static_cast<unsigned char>(sequence[0])} & 0x0F) << 12 |
           (char32_t{static_cast<unsigned char>(sequence[1])} & 0x3F) << 6 |
           (char32_t{static_cast<unsigned char>(sequence[2])} & 0x3F);
}

bool IsSignOfUtf8(char32_t c) { return (c >= 0x3000 && c <= 0x30FF) || c == 0xFEFF || (c >= 0xFF00 && c <= 0xFFEF); }

}  // namespace

std::optional<std::size_t> FirstSignOfUtf8(std::string_view bytes) {
    std::optional<std::size_t> first;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(bytes[i]));
        if (length == 0 || length > bytes.size() - i) {
            return std::nullopt;
        }
        const auto lead = static_cast<unsigned char>(bytes[i]);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if (k == 1 ? !CanBeSecond(lead, next) : !IsContinuation(next)) {
                return std::nullopt;
            }
        }
        if (length == 3 && !first && IsSignOfUtf8(ThreeByteCodePoint(bytes.substr(i, 3)))) {
            first = i;
        }
        i += length;
    }
    return first;
}

}  // namespace tamvesio
