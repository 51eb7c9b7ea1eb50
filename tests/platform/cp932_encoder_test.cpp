#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/cp932.h"

namespace tamvesio {
namespace {

struct EncodeCase {
    std::string name;
    std::string text;  // UTF-8
    std::string bytes;
    std::vector<char32_t> unencodable;
    std::vector<char32_t> substituted;
};

void PrintTo(const EncodeCase& c, std::ostream* os) { *os << c.name; }

class EncodeCp932Test : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeCp932Test, WritesCodePage932AndListsWhatItCannot) {
    const Cp932Encoding encoding = EncodeCp932(GetParam().text);
    EXPECT_EQ(encoding.bytes, GetParam().bytes);
    EXPECT_EQ(encoding.unencodable, GetParam().unencodable);
    EXPECT_EQ(encoding.substituted, GetParam().substituted);
}

// Every class of character a question holds, the look-alikes Linux input methods type, and characters for which
// a converter would write a look-alike of its own (glibc writes ¥ as 0x5C and ‾ as 0x7E, which read back as a
// backslash and a tilde).
INSTANTIATE_TEST_SUITE_P(
    Table, EncodeCp932Test,
    ::testing::Values(EncodeCase{"Empty", "", "", {}, {}},
                      EncodeCase{"AsciiWithBackslashAndTilde", "a,b \\ ~", "a,b \\ ~", {}, {}},
                      EncodeCase{"Hiragana", "あい", "\x82\xA0\x82\xA2", {}, {}},
                      EncodeCase{"HalfWidthKatakana", "ｱﾝ", "\xB1\xDD", {}, {}},
                      EncodeCase{"JisKanji", "漢字", "\x8A\xBF\x8E\x9A", {}, {}},
                      EncodeCase{"NecRow", "①㈱", "\x87\x40\x87\x8A", {}, {}},
                      EncodeCase{"IbmRow", "髙", "\xFB\xFC", {}, {}},
                      EncodeCase{"TrailByte5C", "ソ表能", "\x83\x5C\x95\x5C\x94\x5C", {}, {}},
                      EncodeCase{"FullWidthTildeIsCodePage932Already", "～", "\x81\x60", {}, {}},
                      EncodeCase{"WaveDash", "〜", "\x81\x60", {}, {0x301C}},
                      EncodeCase{"DoubleVerticalLine", "‖", "\x81\x61", {}, {0x2016}},
                      EncodeCase{"MinusSign", "−", "\x81\x7C", {}, {0x2212}},
                      EncodeCase{"CentPoundNot", "¢£¬", "\x81\x91\x81\x92\x81\xCA", {}, {0xA2, 0xA3, 0xAC}},
                      EncodeCase{"EachLookAlikeListedOnce",
                                 "〜a〜",
                                 "\x81\x60"
                                 "a\x81\x60",
                                 {},
                                 {0x301C}},
                      EncodeCase{"Emoji", "a😀b", "ab", {0x1F600}, {}},
                      EncodeCase{"BeyondTheBasicPlane", "𠮷野家", "\x96\xEC\x89\xC6", {0x20BB7}, {}},
                      EncodeCase{"EachUnencodableListedOnceInOrder", "😀x𠮷😀", "x", {0x1F600, 0x20BB7}, {}},
                      EncodeCase{"YenSignIsNoBackslash", "¥100", "100", {0xA5}, {}},
                      EncodeCase{"OverlineIsNoTilde", "‾", "", {0x203E}, {}},
                      EncodeCase{"AccentedLetterIsNoPlainOne", "café", "caf", {0xE9}, {}},
                      EncodeCase{"ReplacementCharacter", "a\xEF\xBF\xBD", "a", {0xFFFD}, {}},
                      EncodeCase{"BytesThatAreNoUtf8", "a\xFF\xC3", "a", {0xFFFD}, {}},
                      EncodeCase{"LookAlikeBesideUnencodable", "〜😀", "\x81\x60", {0x1F600}, {0x301C}},
                      EncodeCase{"LineBreaksAndTabs", "a\r\nb\n\tc", "a\r\nb\n\tc", {}, {}}),
    [](const ::testing::TestParamInfo<EncodeCase>& info) { return info.param.name; });

// Every character of code page 932, decoded and encoded again, reads back as itself: no class of it is lost. (Some
// characters have two codes, the NEC-selected and the IBM row; either comes back as the same character.)
TEST(EncodeCp932, EveryCodePage932CharacterComesBack) {
    std::vector<std::string> sequences;
    for (int byte = 0x20; byte <= 0xDF; ++byte) {
        if (byte < 0x7F || byte >= 0xA1) {
            sequences.emplace_back(1, static_cast<char>(byte));
        }
    }
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead >= 0xA0 && lead < 0xE0) {
            continue;
        }
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail != 0x7F) {
                sequences.push_back({static_cast<char>(lead), static_cast<char>(trail)});
            }
        }
    }
    int characters = 0;
    for (const std::string& sequence : sequences) {
        const std::string text = DecodeCp932(sequence);
        if (text.find("\xEF\xBF\xBD") != std::string::npos) {
            continue;  // not a character of code page 932
        }
        ++characters;
        const Cp932Encoding encoding = EncodeCp932(text);
        EXPECT_TRUE(encoding.unencodable.empty()) << text;
        EXPECT_EQ(DecodeCp932(encoding.bytes), text) << text;
    }
    // The JIS rows, the NEC and IBM rows, the user-defined area and the single bytes.
    EXPECT_GT(characters, 9000);
}

// Each look-alike's code page 932 form, as Cp932FormOf names it, is what the written bytes read back as.
TEST(Cp932FormOf, IsWhatTheWrittenLookAlikeReadsBackAs) {
    struct LookAlike {
        char32_t typed;
        std::string typedText;
        char32_t stored;
        std::string storedText;
    };
    const std::vector<LookAlike> lookAlikes{{0x301C, "〜", 0xFF5E, "～"}, {0x2016, "‖", 0x2225, "∥"},
                                            {0x2212, "−", 0xFF0D, "－"},  {0xA2, "¢", 0xFFE0, "￠"},
                                            {0xA3, "£", 0xFFE1, "￡"},    {0xAC, "¬", 0xFFE2, "￢"}};
    for (const LookAlike& c : lookAlikes) {
        EXPECT_EQ(Cp932FormOf(c.typed), c.stored) << c.typedText;
        EXPECT_EQ(DecodeCp932(EncodeCp932(c.typedText).bytes), c.storedText) << c.typedText;
    }
    EXPECT_EQ(Cp932FormOf(U'あ'), U'あ');
}

struct NameCase {
    std::string name;
    char32_t codePoint;
    std::string expected;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class CharacterNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(CharacterNameTest, ShowsTheCharacterAndItsCodePoint) {
    EXPECT_EQ(CharacterName(GetParam().codePoint), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CharacterNameTest,
    ::testing::Values(NameCase{"Emoji", 0x1F600, "😀 (U+1F600)"},
                      NameCase{"BeyondTheBasicPlane", 0x20BB7, "𠮷 (U+20BB7)"}, NameCase{"Ascii", 'A', "A (U+0041)"},
                      NameCase{"WaveDash", 0x301C, "〜 (U+301C)"}, NameCase{"LatinOne", 0xA5, "¥ (U+00A5)"},
                      // A control character by its number alone: it would break the line or show as nothing.
                      NameCase{"LineFeed", '\n', "U+000A"}, NameCase{"EndOfFileMark", 0x1A, "U+001A"},
                      NameCase{"Delete", 0x7F, "U+007F"}, NameCase{"C1Control", 0x85, "U+0085"},
                      NameCase{"LineSeparator", 0x2028, "U+2028"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tamvesio
