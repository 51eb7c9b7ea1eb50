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

}  // namespace

std::optional<std::size_t> FirstUtf8Sequence(std::string_view bytes) {
    std::optional<std::size_t> first;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(bytes[i]));
        if (length == 0 || length > bytes.size() - i) {
            return std::nullopt;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) {
                return std::nullopt;
            }
        }
        if (length > 1 && !first) {
            first = i;
        }
        i += length;
    }
    return first;
}

}  // namespace tamvesio
