/*
 * Walks the text once, keeping the offset of the first telling character while validation
 * continues to the end.
 */
#include "platform/utf8_guess.h"

#include "platform/utf8.h"

namespace tamvesio {

namespace {

bool IsSignOfUtf8(char32_t c) { return (c >= 0x3000 && c <= 0x30FF) || c == 0xFEFF || (c >= 0xFF00 && c <= 0xFFEF); }

}  // namespace

std::optional<std::size_t> FirstSignOfUtf8(std::string_view bytes) {
    std::optional<std::size_t> first;
    for (std::size_t i = 0; i < bytes.size();) {
        const Utf8Character character = FirstCharacter(bytes.substr(i));
        if (!character.valid) {
            // A bad byte anywhere voids an earlier find: a kana at offset 5 counts for nothing if
            // byte 9 is malformed.
            return std::nullopt;
        }
        if (character.length == 3 && !first && IsSignOfUtf8(character.codePoint)) {
            first = i;
        }
        i += character.length;
    }
    return first;
}

}  // namespace tamvesio
