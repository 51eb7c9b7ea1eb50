#include "platform/utf8_guess.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tamvesio {
namespace {

struct GuessCase {
    const char* name;
    std::string bytes;
    std::optional<std::size_t> first;
};

class FirstUtf8SequenceOf : public ::testing::TestWithParam<GuessCase> {};

TEST_P(FirstUtf8SequenceOf, TellsUtf8FromCodePage932) {
    EXPECT_EQ(FirstUtf8Sequence(GetParam().bytes), GetParam().first);
}

INSTANTIATE_TEST_SUITE_P(Texts, FirstUtf8SequenceOf,
                         ::testing::Values(GuessCase{"ascii_is_both", "Take care.", std::nullopt},
                                           GuessCase{"empty", "", std::nullopt},
                                           GuessCase{"utf8_japanese", "ab\xE6\xB0\x97\xE6\xA5\xBD", 2},
                                           GuessCase{"utf8_byte_order_mark",
                                                     "\xEF\xBB\xBF"
                                                     "7",
                                                     0},
                                           // 気楽 in code page 932: 0x8B is a continuation byte, never a lead.
                                           GuessCase{"cp932_japanese", "\x8B\x43\x8A\x79", std::nullopt},
                                           GuessCase{"cp932_half_width_katakana", "\xB1\xB2", std::nullopt},
                                           GuessCase{"utf8_then_a_cp932_byte", "\xE6\xB0\x97\x82\xA0", std::nullopt},
                                           GuessCase{"cut_off_sequence", "a\xE6\xB0", std::nullopt},
                                           GuessCase{"overlong_lead", "\xC0\xAF", std::nullopt},
                                           GuessCase{"beyond_unicode", "\xF5\x80\x80\x80", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tamvesio
