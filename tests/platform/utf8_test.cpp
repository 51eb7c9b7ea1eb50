/*
 * Tests UTF-8 in both directions: a table fixes what FirstCharacter and IsValidUtf8 make of good
 * and malformed bytes, and a loop sends every scalar value through AppendUtf8 and back through
 * FirstCharacter. Malformed input gives U+FFFD with length 1 and valid false, so a caller that
 * steps by length moves on one byte and tries again.
 */
#include "platform/utf8.h"

#include <string>

#include <gtest/gtest.h>

namespace tamvesio {
namespace {

struct Utf8Case {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    std::string name;
    std::string bytes;
    char32_t codePoint;
    std::size_t length;
    bool valid;
};

void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }

class FirstCharacterTest : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(FirstCharacterTest, ReadsOneCharacterOrOneBadByte) {
    const Utf8Character character = FirstCharacter(GetParam().bytes);
    EXPECT_EQ(character.codePoint, GetParam().codePoint);
    EXPECT_EQ(character.length, GetParam().length);
    EXPECT_EQ(character.valid, GetParam().valid);
    // No row holds more than one character, so the whole string is valid just when the first
    // character is valid and uses up every byte.
    EXPECT_EQ(IsValidUtf8(GetParam().bytes), GetParam().valid && GetParam().length == GetParam().bytes.size());
}

// Decoded without checks, the three overlong rows would all give 0x2F, a slash; the surrogate row
// would give 0xD800 and F4 90 80 80 would give 0x110000, one past the end of Unicode.
INSTANTIATE_TEST_SUITE_P(Table, FirstCharacterTest,
                         ::testing::Values(Utf8Case{"Ascii", "a", 'a', 1, true},
                                           Utf8Case{"TwoBytes", "\xC2\xA5", 0xA5, 2, true},
                                           Utf8Case{"ThreeBytes", "\xE3\x81\x82", 0x3042, 3, true},
                                           Utf8Case{"FourBytes", "\xF0\x9F\x98\x80", 0x1F600, 4, true},
                                           Utf8Case{"Highest", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4, true},
                                           Utf8Case{"OverlongTwo", "\xC0\xAF", 0xFFFD, 1, false},
                                           Utf8Case{"OverlongThree", "\xE0\x80\xAF", 0xFFFD, 1, false},
                                           Utf8Case{"OverlongFour", "\xF0\x80\x80\xAF", 0xFFFD, 1, false},
                                           Utf8Case{"Surrogate", "\xED\xA0\x80", 0xFFFD, 1, false},
                                           Utf8Case{"PastTheLastCodePoint", "\xF4\x90\x80\x80", 0xFFFD, 1, false},
                                           Utf8Case{"CutShort", "\xE3\x81", 0xFFFD, 1, false},
                                           Utf8Case{"LoneContinuation", "\x80", 0xFFFD, 1, false},
                                           Utf8Case{"BadThirdByte", "\xE3\x81\x41", 0xFFFD, 1, false},
                                           Utf8Case{"CodePage932Kanji", "\x8A\xBF", 0xFFFD, 1, false}),
                         [](const ::testing::TestParamInfo<Utf8Case>& info) { return info.param.name; });

TEST(AppendUtf8, EveryScalarValueReadsBack) {
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        // Surrogates are not scalar values and have no valid UTF-8 form, so they can't read back.
        if (c >= 0xD800 && c <= 0xDFFF) {
            continue;
        }
        // AppendUtf8 adds to what is there, so the string has to start empty each time for its
        // size to equal the character's length.
        std::string text;
        AppendUtf8(text, c);
        const Utf8Character character = FirstCharacter(text);
        ASSERT_TRUE(character.valid && character.codePoint == c && character.length == text.size())
            << static_cast<unsigned>(c);
    }
}

}  // namespace
}  // namespace tamvesio
