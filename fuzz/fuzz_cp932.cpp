// Raw bytes through the code page 932 decoder.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "platform/cp932.h"
#include "utf8.h"

namespace tamvesio::fuzz {
namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsLeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

// No trail byte lies below 0x40, so such a byte is always a character of its own and decoding starts afresh
// after it: that is what lets the field reader cut fields at commas and line ends before decoding.
bool NeverTrails(unsigned char byte) { return byte < 0x40; }

// What the bytes must give whatever the table says about the pairs: each byte that cannot be the second half
// of a pair starts a character, and some of those have only one reading. An ASCII byte stays itself (0x5C a
// backslash, 0x7E a tilde), a half-width katakana byte gives its U+FF61 block letter, and a lead byte with no
// possible trail after it gives U+FFFD. These must turn up in this order in the output.
std::vector<char32_t> FixedCharacters(std::string_view bytes) {
    std::vector<char32_t> fixed;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const bool startsCharacter = i == 0 || !IsLeadByte(static_cast<unsigned char>(bytes[i - 1]));
        if (!startsCharacter && !NeverTrails(byte)) {
            continue;
        }
        if (byte < 0x80) {
            fixed.push_back(byte);
        } else if (byte >= 0xA1 && byte <= 0xDF) {
            fixed.push_back(0xFF61 + (byte - 0xA1));
        } else if (IsLeadByte(byte) &&
                   (i + 1 == bytes.size() || NeverTrails(static_cast<unsigned char>(bytes[i + 1])))) {
            fixed.push_back(Replacement);
        }
    }
    return fixed;
}

bool InOrderWithin(const std::vector<char32_t>& wanted, const std::vector<char32_t>& points) {
    std::size_t next = 0;
    for (const char32_t point : points) {
        if (next < wanted.size() && point == wanted[next]) {
            ++next;
        }
    }
    return next == wanted.size();
}

}  // namespace
}  // namespace tamvesio::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tamvesio::fuzz;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = tamvesio::DecodeCp932(bytes);

    const auto points = CodePoints(text);
    TAMVESIO_FUZZ_CHECK(points.has_value(), "the output is well-formed UTF-8");
    // One or two bytes make each character, and no character takes more than three bytes of UTF-8.
    TAMVESIO_FUZZ_CHECK(points->size() <= bytes.size() && 2 * points->size() >= bytes.size(),
                        "every character comes from one or two bytes");
    TAMVESIO_FUZZ_CHECK(text.size() <= 3 * bytes.size(), "UTF-8 needs at most three bytes per input byte");

    std::size_t asciiIn = 0;
    for (const char byte : bytes) {
        asciiIn += static_cast<unsigned char>(byte) < 0x80 ? 1 : 0;
    }
    std::size_t asciiOut = 0;
    for (const char32_t point : *points) {
        asciiOut += point < 0x80 ? 1 : 0;
    }
    TAMVESIO_FUZZ_CHECK(asciiOut <= asciiIn, "ASCII comes only from ASCII bytes");
    if (asciiIn == bytes.size()) {
        TAMVESIO_FUZZ_CHECK(text == bytes, "ASCII text passes unchanged");
    }
    TAMVESIO_FUZZ_CHECK(InOrderWithin(FixedCharacters(bytes), *points),
                        "bytes with only one reading give it, in order");

    std::string pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (static_cast<unsigned char>(bytes[i]) < 0x40) {
            pieces += tamvesio::DecodeCp932(bytes.substr(start, i + 1 - start));
            start = i + 1;
        }
    }
    pieces += tamvesio::DecodeCp932(bytes.substr(start));
    TAMVESIO_FUZZ_CHECK(pieces == text, "decoding cut after any byte below 0x40 gives the same text");
    return 0;
}
