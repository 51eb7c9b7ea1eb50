#include "platform/utf8_guess.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tamvesio {
namespace {

struct GuessCase {
    const char* name;
    std::string bytes;
    std::optional<std::size_t> sign;
};

void PrintTo(const GuessCase& guess, std::ostream* out) { *out << guess.name; }

class FirstSignOfUtf8In : public ::testing::TestWithParam<GuessCase> {};

TEST_P(FirstSignOfUtf8In, TellsUtf8FromCodePage932) { EXPECT_EQ(FirstSignOfUtf8(GetParam().bytes), GetParam().sign); }

// Japanese text saved as UTF-8: refused, at the first kana, punctuation mark or full-width form.
INSTANTIATE_TEST_SUITE_P(
    Utf8Text, FirstSignOfUtf8In,
    ::testing::Values(GuessCase{"kana_first", "\xE3\x81\x82\xE3\x82\x8A\xE3\x81\x8C\xE3\x81\xA8\xE3\x81\x86", 0},
                      // 気楽にね: the ideographs are no sign, に is.
                      GuessCase{"ideographs_then_kana", "\xE6\xB0\x97\xE6\xA5\xBD\xE3\x81\xAB\xE3\x81\xAD", 6},
                      // 了解。
                      GuessCase{"ideographs_then_full_stop", "\xE4\xBA\x86\xE8\xA7\xA3\xE3\x80\x82", 6},
                      // ＯＫ！
                      GuessCase{"full_width_letters", "\xEF\xBC\xAF\xEF\xBC\xAB\xEF\xBC\x81", 0},
                      // ﾃｽﾄ, which in code page 932 takes one byte a character.
                      GuessCase{"half_width_katakana_in_utf8", "ab \xEF\xBE\x83\xEF\xBD\xBD\xEF\xBE\x84", 3},
                      GuessCase{"byte_order_mark_before_ascii",
                                "\xEF\xBB\xBF"
                                "7,\"Take care\"",
                                0}),
    [](const auto& info) { return std::string(info.param.name); });

// Text that is not Japanese UTF-8: read as code page 932, whether or not it would also be valid UTF-8.
INSTANTIATE_TEST_SUITE_P(
    OtherText, FirstSignOfUtf8In,
    ::testing::Values(GuessCase{"ascii_is_both", "Take care.", std::nullopt}, GuessCase{"empty", "", std::nullopt},
                      // 気楽 in code page 932: 0x8B is a continuation byte, never a lead.
                      GuessCase{"cp932_kanji", "\x8B\x43\x8A\x79", std::nullopt},
                      // ﾂｱ is C2 B1, ± in UTF-8; ﾃｽﾄ is C3 BD C4, invalid.
                      GuessCase{"cp932_half_width_pair_valid_as_utf8", "\xC2\xB1", std::nullopt},
                      GuessCase{"cp932_half_width_word", "\xC3\xBD\xC4", std::nullopt},
                      // 閾値 is E8 87 92 6C, in UTF-8 the ideograph U+81D2 and an l: valid, but no sign.
                      GuessCase{"cp932_kanji_valid_as_utf8", "\xE8\x87\x92\x6C", std::nullopt},
                      // ﾝの大き reads as UTF-8 U+0742, U+0311 and the ideograph U+50AB.
                      GuessCase{"cp932_mixed_valid_as_utf8", "\xDD\x82\xCC\x91\xE5\x82\xAB", std::nullopt},
                      // Ideographs and ASCII alone are no sign either: that is what keeps 閾値 readable.
                      GuessCase{"utf8_ideographs_alone", "\xE4\xB8\x80\xE7\x9F\xB3", std::nullopt},
                      GuessCase{"utf8_kana_then_a_cp932_byte", "\xE3\x81\x82\xB1", std::nullopt},
                      GuessCase{"cut_off_sequence", "\xE3\x81\x82\xE3\x81", std::nullopt},
                      GuessCase{"overlong_two_byte_lead", "\xC0\xAF\xE3\x81\x82", std::nullopt},
                      GuessCase{"overlong_three_byte_form", "\xE0\x80\x80\xE3\x81\x82", std::nullopt},
                      GuessCase{"encoded_surrogate", "\xED\xA0\x80\xE3\x81\x82", std::nullopt},
                      GuessCase{"beyond_unicode", "\xF4\x90\x80\x80\xE3\x81\x82", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Half-width katakana are the code page 932 text that most often passes for UTF-8 (C2 to DF lead two-byte
// sequences, A1 to BF continue them). Every text of up to three of them, with a blank and a letter among
// them, stays code page 932.
TEST(FirstSignOfUtf8, NeverTakesHalfWidthKatakanaForUtf8) {
    std::vector<char> alphabet{' ', 'a'};
    for (int byte = 0xA1; byte <= 0xDF; ++byte) {
        alphabet.push_back(static_cast<char>(byte));
    }
    std::string text(3, ' ');
    for (const char first : alphabet) {
        for (const char second : alphabet) {
            for (const char third : alphabet) {
                text = {first, second, third};
                ASSERT_EQ(FirstSignOfUtf8(text), std::nullopt)
                    << std::hex << +static_cast<unsigned char>(first) << ' ' << +static_cast<unsigned char>(second)
                    << ' ' << +static_cast<unsigned char>(third);
            }
        }
    }
}

}  // namespace
}  // namespace tamvesio
