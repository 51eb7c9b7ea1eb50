/*
 * Decodes, validates and encodes UTF-8. FirstCharacter decodes the character at the front of a
 * text and gives its length in bytes; IsValidUtf8 drops that many bytes and calls it again until
 * the text is used up or a character is invalid. AppendUtf8 goes the other way, from code point to
 * bytes.
 */
#include "platform/utf8.h"

namespace tamvesio {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

// REQUIRES: `text` is not empty, since its first byte is read before any size check.
Utf8Character FirstCharacter(std::string_view text) {
    // Length 1 even when invalid, so a caller stepping by `length` still moves forward.
    constexpr Utf8Character Bad{0xFFFD, 1, false};
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        return {lead, 1, true};
    }
    std::size_t length = 0;
    char32_t point = 0;
    // The second byte's range, narrowed after four leads so that no character has two forms (E0, F0), no
    // surrogate is encoded (ED) and nothing passes U+10FFFF (F4).
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 are left out: they could only give ASCII characters a second, longer form.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return Bad;
    }
    if (text.size() < length) {
        return Bad;
    }
    const auto second = static_cast<unsigned char>(text[1]);
    if (second < low || second > high) {
        return Bad;
    }
    // Each continuation byte adds six bits: E3 81 82 starts as 3, becomes 0xC1, then 0x3042.
    point = (point << 6) | (second & 0x3F);
    for (std::size_t k = 2; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if (!IsContinuation(next)) {
            return Bad;
        }
        point = (point << 6) | (next & 0x3F);
    }
    return {point, length, true};
}

bool IsValidUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        const Utf8Character character = FirstCharacter(bytes);
        if (!character.valid) {
            return false;
        }
        bytes.remove_prefix(character.length);
    }
    return true;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        // The top four bits go into the lead byte, then six and six: U+3042 gives E3 81 82.
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace tamvesio
