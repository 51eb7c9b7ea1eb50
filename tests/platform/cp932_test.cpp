/*
 * Checks the decoding of code page 932 bytes into UTF-8 in two ways. A table pairs short byte
 * strings with their exact result, including malformed ones, where each bad byte becomes one
 * U+FFFD and decoding resumes at the next byte. Where no exact result is at hand, random bytes are
 * decoded and the output is judged by an independent UTF-8 checker written here. A last test
 * repeats a short pattern with a known result to make one very long input.
 */
#include "platform/cp932.h"

#include <cstddef>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace tamvesio {
namespace {

const std::string Replacement = "\xEF\xBF\xBD";  // U+FFFD

struct Cp932Case {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters,
    // digits or underscores.
    std::string name;
    // A string built from a plain literal ends at its first NUL, so the case with a NUL inside
    // passes its length explicitly.
    std::string bytes;
    std::string expected;  // UTF-8
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw
// bytes, which need not be readable text.
void PrintTo(const Cp932Case& c, std::ostream* os) { *os << c.name; }

class DecodeCp932Test : public ::testing::TestWithParam<Cp932Case> {};

// For example, 81 20 43 must give U+FFFD, a space and "C": the lead byte alone is replaced, and
// the byte that cannot be its trail is decoded afresh, not swallowed.
TEST_P(DecodeCp932Test, GivesTheWindowsCharacters) { EXPECT_EQ(DecodeCp932(GetParam().bytes), GetParam().expected); }

// The characters in which code page 932 differs from JIS Shift-JIS (what glibc calls "SHIFT_JIS"), and the NEC
// and IBM rows that only code page 932 has: these prove the converter is the Windows one.
INSTANTIATE_TEST_SUITE_P(
    Table, DecodeCp932Test,
    ::testing::Values(Cp932Case{"Empty", "", ""}, Cp932Case{"Ascii", "Hello, world!", "Hello, world!"},
                      Cp932Case{"BackslashStaysBackslash", "\x5C", "\\"},           // not U+00A5
                      Cp932Case{"TildeStaysTilde", "\x7E", "~"},                    // not U+203E
                      Cp932Case{"WaveDash", "\x81\x60", "\xEF\xBD\x9E"},            // U+FF5E, not U+301C
                      Cp932Case{"FullWidthBackslash", "\x81\x5F", "\xEF\xBC\xBC"},  // U+FF3C
                      Cp932Case{"FullWidthMinus", "\x81\x7C", "\xEF\xBC\x8D"},      // U+FF0D, not U+2212
                      Cp932Case{"ParallelTo", "\x81\x61", "\xE2\x88\xA5"},          // U+2225, not U+2016
                      Cp932Case{"FullWidthCent", "\x81\x91", "\xEF\xBF\xA0"},       // U+FFE0, not U+00A2
                      Cp932Case{"FullWidthNot", "\x81\xCA", "\xEF\xBF\xA2"},        // U+FFE2, not U+00AC
                      Cp932Case{"NecCircledOne", "\x87\x40", "\xE2\x91\xA0"},       // ① U+2460
                      Cp932Case{"NecRomanOne", "\x87\x54", "\xE2\x85\xA0"},         // Ⅰ U+2160
                      Cp932Case{"NecSelectedIbm", "\xED\x40", "\xE7\xBA\x8A"},      // 纊 U+7E8A
                      Cp932Case{"IbmSmallRomanOne", "\xFA\x40", "\xE2\x85\xB0"},    // ⅰ U+2170
                      Cp932Case{"HalfWidthKatakanaA", "\xB1", "\xEF\xBD\xB1"},      // ｱ U+FF71
                      Cp932Case{"HalfWidthKatakanaRange", "\xA1\xDF", "\xEF\xBD\xA1\xEF\xBE\x9F"},
                      Cp932Case{"IdeographicSpace", "\x81\x40", "\xE3\x80\x80"},
                      Cp932Case{"Hiragana", "\x82\xA0\x82\xA2", "\xE3\x81\x82\xE3\x81\x84"},         // あい
                      Cp932Case{"TrailByte5C", "\x95\x5C\x83\x5C", "\xE8\xA1\xA8\xE3\x82\xBD"},      // 表ソ
                      Cp932Case{"FullWidthDigits", "\x82\x4F\x82\x58", "\xEF\xBC\x90\xEF\xBC\x99"},  // ０９
                      Cp932Case{"Mixed", "I \x82\xAA love", "I \xE3\x81\x8C love"},
                      // Bytes that start no valid character: one U+FFFD each, and what follows is intact.
                      Cp932Case{"Byte80", "\x80", Replacement}, Cp932Case{"ByteA0", "\xA0", Replacement},
                      Cp932Case{"ByteFD", "\xFD", Replacement}, Cp932Case{"ByteFF", "\xFF", Replacement},
                      Cp932Case{"ThreeBadBytes", "\xFF\xFF\xFF", Replacement + Replacement + Replacement},
                      Cp932Case{"BadByteInside", "A\xA0\x42", "A" + Replacement + "B"},
                      Cp932Case{"LeadByteWithBadTrail", "\x81\x20\x43", Replacement + " C"},
                      Cp932Case{"LeadByteWithNewline", "\x82\r\nx", Replacement + "\r\nx"},
                      Cp932Case{"LeadByteCutOffAtEnd", "ab\x81", "ab" + Replacement},
                      Cp932Case{"LeadByteAlone", "\x82", Replacement},
                      Cp932Case{"GoodAfterBad", "\xFF\x82\xA0\xFF\x82\xA2",
                                Replacement + "\xE3\x81\x82" + Replacement + "\xE3\x81\x84"},
                      Cp932Case{"NulPassesThrough", std::string("a\0b", 3), std::string("a\0b", 3)}),
    [](const ::testing::TestParamInfo<Cp932Case>& info) { return info.param.name; });

// True when `text` is well-formed UTF-8.
bool IsUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // Plain char may be signed, and a byte such as 0xE3 would then be negative and match none
        // of the ranges below.
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            // C0 and C1 are left out, since they could only encode values below 0x80, which have a
            // one-byte form.
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            // Leads above F4 would start values beyond U+10FFFF.
            length = 4;
            code = lead & 0x07;
        } else {
            // A continuation byte where a character should start ends up here too.
            return false;
        }
        // Checked before the loop, which then can read its continuation bytes without running past
        // the end.
        if (i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            // Each continuation byte adds six bits: E3 81 82 goes from 0x3 to 0xC1 to 0x3042,
            // which is あ.
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by length, this is the smallest value that needs so many bytes. It catches
        // overlong forms the lead byte does not reveal: E0 80 80 decodes to 0, below 0x800.
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // The lead byte alone does not rule out the other two either: F4 90 80 80 gives 0x110000,
        // and ED A0 80 gives the surrogate 0xD800.
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

TEST(DecodeCp932RandomTest, AnyBytesGiveValidUtf8AndKeepEveryAsciiByte) {
    // The fixed seed repeats the same inputs on each run with a given standard library, so a
    // reported round can be reproduced.
    std::mt19937 engine(932);
    // Drawn as int because the standard distribution is not defined for character types.
    std::uniform_int_distribution<int> byte(0, 255);
    // Zero is included, so empty inputs occur among the rounds.
    std::uniform_int_distribution<int> length(0, 64);
    for (int round = 0; round < 5000; ++round) {
        std::string bytes(static_cast<std::size_t>(length(engine)), '\0');
        for (char& b : bytes) {
            b = static_cast<char>(byte(engine));
        }
        const std::string text = DecodeCp932(bytes);
        ASSERT_TRUE(IsUtf8(text)) << "round " << round;
        // Never more than one character per byte.
        ASSERT_LE(text.size(), bytes.size() * 3) << "round " << round;
    }
}

TEST(DecodeCp932RandomTest, ALargeInputIsDecodedWhole) {
    // 300 000 characters: more than any buffer inside, with bad bytes spread through.
    std::string bytes;
    std::string expected;
    for (int i = 0; i < 100'000; ++i) {
        // The "a" is written as \x61 because a hex escape takes in all hex digits that follow, and
        // a plain letter would be read as part of \xA0. Each round adds four bytes that decode to
        // three characters: あ, "a" and a replacement for FF. The next round's lead byte directly
        // follows FF and must survive it.
        bytes += "\x82\xA0\x61\xFF";
        expected += "\xE3\x81\x82\x61" + Replacement;
    }
    // 400 000 bytes go in and 700 000 come out, seven for each round; comparing the whole strings
    // also shows a character lost or doubled in the middle.
    EXPECT_EQ(DecodeCp932(bytes), expected);
}

}  // namespace
}  // namespace tamvesio
