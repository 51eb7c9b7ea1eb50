#include "platform/cp932_tables.h"
#include "platform/utf8.h"

namespace tamvesio::cp932_tables {

std::size_t DecodeValidPrefix(std::string_view bytes, std::string& out) {
    std::size_t used = 0;
    while (used < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[used]);
        if (SingleByte[lead] != NoCharacter) {
            AppendUtf8(out, SingleByte[lead]);
            used += 1;
            continue;
        }
        if (LeadRow[lead] == 0 || used + 1 == bytes.size()) {
            break;
        }
        const char16_t character = Pairs[LeadRow[lead] - 1][static_cast<unsigned char>(bytes[used + 1])];
        if (character == NoCharacter) {
            break;
        }
        AppendUtf8(out, character);
        used += 2;
    }
    return used;
}

}  // namespace tamvesio::cp932_tables
