#include <algorithm>

#include "platform/cp932_tables.h"
#include "platform/utf8.h"

namespace tamvesio::cp932_tables {

namespace {

bool IsWrittenAsNothing(char32_t codePoint) {
    const auto ranges = WrittenAsNothing;
    return std::any_of(ranges, ranges + WrittenAsNothingCount,
                       [codePoint](const char32_t* range) { return range[0] <= codePoint && codePoint <= range[1]; });
}

}  // namespace

bool Encode(std::string_view utf8, std::string& out) {
    const char16_t* const end = EncodableCodePoints + EncodableCount;
    for (std::string_view rest = utf8; !rest.empty();) {
        const Utf8Character character = FirstCharacter(rest);
        if (!character.valid) {
            return false;
        }
        rest.remove_prefix(character.length);
        const char16_t* const found =
            std::lower_bound(EncodableCodePoints, end, character.codePoint,
                             [](char16_t entry, char32_t codePoint) { return char32_t{entry} < codePoint; });
        if (found != end && *found == character.codePoint) {
            const std::uint16_t bytes = EncodedBytes[found - EncodableCodePoints];
            if (bytes >= 0x100) {
                out += static_cast<char>(bytes >> 8);
            }
            out += static_cast<char>(bytes & 0xFF);
        } else if (!IsWrittenAsNothing(character.codePoint)) {
            return false;
        }
    }
    return true;
}

}  // namespace tamvesio::cp932_tables
