/*
 * Runs RoundToInt16 and RoundToInt32 over tables of doubles, one pair of suites for results and
 * one for overflow. Halves go to the even neighbour, and the range applies to the rounded value,
 * not to the input. Values close to each limit are therefore split between the tables: 32767.4
 * rounds to 32767 and passes, while 32767.5 rounds to 32768 and must throw RunTimeError with code
 * Overflow. The tests at the end fix the message text and show that the floating-point rounding
 * mode has no influence.
 */
#include "platform/rounding.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/run_time_error.h"

namespace tamvesio {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
const double NotANumber = std::nan("");

struct RoundingCase {
    double value;
    // Wide enough for the results of both functions, so one struct serves both tables.
    long long expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RoundingCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const RoundingCase& c, std::ostream* os) { *os << c.value << " -> " << c.expected; }

class RoundToInt16Test : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(RoundToInt16Test, GivesTheNearestWholeNumberHalvesToEven) {
    EXPECT_EQ(RoundToInt16(GetParam().value), GetParam().expected);
}

// 2.4999999999999996 and 2.5000000000000004 are the doubles next to 2.5 and go to 2 and 3, so only
// an exact half counts as a tie. At the lower limit -32768.5 is still in range, because its even
// neighbour is -32768.
INSTANTIATE_TEST_SUITE_P(Table, RoundToInt16Test,
                         ::testing::Values(RoundingCase{2.5, 2}, RoundingCase{3.5, 4}, RoundingCase{-2.5, -2},
                                           RoundingCase{-3.5, -4}, RoundingCase{0.5, 0}, RoundingCase{1.5, 2},
                                           RoundingCase{-0.5, 0}, RoundingCase{-1.5, -2}, RoundingCase{12.5, 12},
                                           RoundingCase{37.5, 38}, RoundingCase{2.4999999999999996, 2},
                                           RoundingCase{2.5000000000000004, 3}, RoundingCase{75.0, 75},
                                           RoundingCase{0.0, 0}, RoundingCase{-0.0, 0}, RoundingCase{1e-300, 0},
                                           RoundingCase{-1e-20, 0}, RoundingCase{32767.4, 32767},
                                           RoundingCase{32766.5, 32766}, RoundingCase{-32768.4, -32768},
                                           RoundingCase{-32768.5, -32768}, RoundingCase{-32767.5, -32768}));

class RoundToInt32Test : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(RoundToInt32Test, GivesTheNearestWholeNumberHalvesToEven) {
    EXPECT_EQ(RoundToInt32(GetParam().value), GetParam().expected);
}

// 32767.5 gives 32768 here, where the 16-bit function has to throw. A double holds halves exactly
// even near 2^31, so 2147483646.5 is a true tie and goes down to the even 2147483646.
INSTANTIATE_TEST_SUITE_P(Table, RoundToInt32Test,
                         ::testing::Values(RoundingCase{2.5, 2}, RoundingCase{3.5, 4}, RoundingCase{-2.5, -2},
                                           RoundingCase{102.5, 102}, RoundingCase{103.5, 104},
                                           RoundingCase{32767.5, 32768}, RoundingCase{-32768.5, -32768},
                                           RoundingCase{86399.5, 86400}, RoundingCase{2147483647.4, 2147483647},
                                           RoundingCase{2147483646.5, 2147483646},
                                           RoundingCase{-2147483648.5, -2147483648LL},
                                           RoundingCase{-2147483647.5, -2147483648LL}));

class RoundToInt16OverflowTest : public ::testing::TestWithParam<double> {};

TEST_P(RoundToInt16OverflowTest, ThrowsOverflow) {
    // Written out rather than left to EXPECT_THROW, so that the code and the text of the error can
    // be checked too.
    try {
        RoundToInt16(GetParam());
        FAIL() << "no error for " << GetParam();
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.code(), ErrorCode::Overflow);
        EXPECT_NE(std::string(error.what()).find("-32768 から 32767 の範囲にありません"), std::string::npos)
            << error.what();
    }
}

// -32768.6 rounds to -32769, one below the range. NaN compares false with everything, so a check
// that only asks whether the value is too small or too large would let it through to the integer
// conversion, which is undefined for it.
INSTANTIATE_TEST_SUITE_P(Table, RoundToInt16OverflowTest,
                         ::testing::Values(32767.5, 32768.0, -32768.6, -32769.5, 40000.0, 1e9, -1e9, 1e300, -1e300,
                                           Infinity, -Infinity, NotANumber, std::numeric_limits<double>::max()));

class RoundToInt32OverflowTest : public ::testing::TestWithParam<double> {};

TEST_P(RoundToInt32OverflowTest, ThrowsOverflow) {
    try {
        RoundToInt32(GetParam());
        FAIL() << "no error for " << GetParam();
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.code(), ErrorCode::Overflow);
        EXPECT_NE(std::string(error.what()).find("-2147483648 から 2147483647 の範囲にありません"), std::string::npos)
            << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RoundToInt32OverflowTest,
                         ::testing::Values(2147483647.5, 2147483648.0, -2147483648.6, -2147483649.0, 1e300, -1e300,
                                           Infinity, -Infinity, NotANumber));

std::string OverflowMessage16(double value) {
    try {
        RoundToInt16(value);
    } catch (const RunTimeError& error) {
        return error.what();
    }
    // Matches no expected message and contains no "NaN", so a missing error fails each of the
    // checks below.
    return "(no error)";
}

TEST(RoundingMessageTest, NamesTheValueAndTheRange) {
    EXPECT_EQ(OverflowMessage16(1e9), "オーバーフローしました: 1e+09 は -32768 から 32767 の範囲にありません。");
    // The message shows the value as passed in, not the 32768 it rounds to.
    EXPECT_EQ(OverflowMessage16(32767.5), "オーバーフローしました: 32767.5 は -32768 から 32767 の範囲にありません。");
    EXPECT_EQ(OverflowMessage16(-40000), "オーバーフローしました: -40000 は -32768 から 32767 の範囲にありません。");
    EXPECT_EQ(OverflowMessage16(Infinity), "オーバーフローしました: 無限大 は -32768 から 32767 の範囲にありません。");
    EXPECT_NE(OverflowMessage16(NotANumber).find("NaN"), std::string::npos);
}

TEST(RoundingModeTest, HalvesGoToEvenWhateverTheRoundingMode) {
    const int saved = std::fegetround();
    for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(std::fesetround(mode), 0);
        // volatile keeps the compiler from working out the results beforehand under the default
        // mode. A function that followed the current mode would give 3, -3 and 3 under FE_UPWARD,
        // and -3 for -3.5 under FE_TOWARDZERO; FE_DOWNWARD alone would give the expected results
        // anyway.
        volatile double half = 2.5;
        volatile double negativeHalf = -3.5;
        volatile double below = 2.4;
        EXPECT_EQ(RoundToInt16(half), 2);
        EXPECT_EQ(RoundToInt16(negativeHalf), -4);
        EXPECT_EQ(RoundToInt32(below), 2);
    }
    // The mode belongs to the thread and outlives the test, so without this later tests would run
    // under FE_TOWARDZERO.
    std::fesetround(saved);
}

}  // namespace
}  // namespace tamvesio
