/*
 * Checks the number and text conversions with tables of inputs and exact expected results, plus a
 * few single tests for what a table shows badly. Each table feeds a parameterized fixture, so a
 * row becomes a test of its own and a failing row does not hide the rest. The rows for reading
 * numbers cover where reading stops: what was read up to that point counts, and nothing readable
 * gives 0. The tests share no state that changes, so they run in any order.
 */
#include "platform/number_text.h"

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace tamvesio {
namespace {

// One row of the table below. The text is a std::string rather than a C string, so a row can hold
// a NUL byte and keep its length.
struct NumericCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and made of letters
    // and digits.
    std::string name;
    std::string text;
    double expected;
};

// GoogleTest finds this function by argument-dependent lookup and prints the row with it. Printing
// the name keeps invalid UTF-8 and runs of hundreds of digits out of the parameter's description.
void PrintTo(const NumericCase& c, std::ostream* os) { *os << c.name; }

class NumericValueTest : public ::testing::TestWithParam<NumericCase> {};

// The comparison is exact, with no tolerance. That also works for the infinite rows, as infinity
// equals itself; a NaN result would fail every row.
TEST_P(NumericValueTest, ReadsTheLeadingNumber) {
    EXPECT_EQ(NumericValue(GetParam().text), GetParam().expected) << "text: " << GetParam().text;
}

// About 7.8e399, beyond the largest double (about 1.8e308), so as a whole number it must become
// infinity. Behind "0." the same digits are an ordinary fraction.
const std::string FourHundredDigits = std::string(400, '7');
// A 1 and 299 zeros, 300 digits in all: long, yet still in range as 1e299.
const std::string ThreeHundredDigits = "1" + std::string(299, '0');

// A hex escape takes in every hex digit that follows it, so an ASCII digit right after one is
// itself written as an escape: "\x92\x33" is two bytes, where "\x923" would be one escape too
// large for a char. The row with a NUL passes its length, 3, because construction from a plain
// literal would end at the NUL. TinyFraction is 1e-401, below the smallest subnormal double (about
// 4.9e-324), and so gives 0, while 1e-311 is still representable.
INSTANTIATE_TEST_SUITE_P(
    Table, NumericValueTest,
    ::testing::Values(
        // The worked values of the count box.
        NumericCase{"Twenty", "20", 20}, NumericCase{"Empty", "", 0}, NumericCase{"Letters", "abc", 0},
        NumericCase{"TwoAndAHalf", "2.5", 2.5}, NumericCase{"ThreeAndAHalf", "3.5", 3.5},
        NumericCase{"LeadingSpace", " 7", 7}, NumericCase{"Negative", "-3", -3},
        NumericCase{"TrailingLetter", "12x", 12},
        // No exponents, no radix prefixes, no grouping.
        NumericCase{"NoExponent", "1e9", 1}, NumericCase{"NoExponentUpper", "2E3", 2},
        NumericCase{"NoHexPrefix", "&HFF", 0}, NumericCase{"NoHexPrefixSmall", "&H10", 0},
        NumericCase{"NoCHex", "0x1F", 0}, NumericCase{"NoGrouping", "1,0", 1}, NumericCase{"NoInfinity", "inf", 0},
        NumericCase{"NoNaN", "nan", 0},
        // Signs, points and blanks.
        NumericCase{"Blanks", "   ", 0}, NumericCase{"Plus", "+5", 5}, NumericCase{"PointFirst", ".5", 0.5},
        NumericCase{"MinusPointFirst", "-.25", -0.25}, NumericCase{"PointLast", "5.", 5},
        NumericCase{"SecondPointStops", "3.5.1", 3.5}, NumericCase{"SignAlone", "-", 0},
        NumericCase{"PlusAlone", "+", 0}, NumericCase{"PointAlone", ".", 0}, NumericCase{"TwoSigns", "+-5", 0},
        NumericCase{"BlankAfterSign", "- 5", 0}, NumericCase{"BlankInside", "1 2", 1},
        NumericCase{"LeadingZeros", "00012", 12}, NumericCase{"Zero", "0", 0}, NumericCase{"Tab", "\t42", 42},
        NumericCase{"MixedBlanks", " \t\xE3\x80\x80 8", 8}, NumericCase{"Fraction", "0.125", 0.125},
        NumericCase{"NegativeFraction", "-2.5", -2.5}, NumericCase{"BlankBeforeMinus", "  -7.5kg", -7.5},
        // Full-width forms, as a Japanese input method types them.
        NumericCase{"FullWidthNine", "\xEF\xBC\x99", 9},                             // ９
        NumericCase{"FullWidthTwenty", "\xEF\xBC\x92\xEF\xBC\x90", 20},              // ２０
        NumericCase{"FullWidthMinusThree", "\xEF\xBC\x8D\xEF\xBC\x93", -3},          // －３
        NumericCase{"FullWidthPlusFive", "\xEF\xBC\x8B\xEF\xBC\x95", 5},             // ＋５
        NumericCase{"FullWidthPoint", "\xEF\xBC\x91\xEF\xBC\x8E\xEF\xBC\x95", 1.5},  // １．５
        NumericCase{"MixedWidths", "1\xEF\xBC\x92\x33", 123},                        // 1２3
        NumericCase{"IdeographicSpace", "\xE3\x80\x80\x37", 7},                      // U+3000 then 7
        NumericCase{"FullWidthLetterStops", "\xEF\xBC\x91\xEF\xBD\x98", 1},          // １ｘ
        NumericCase{"MathMinusIsNoSign", "\xE2\x88\x92\x33", 0},                     // U+2212 is not listed
        NumericCase{"ArabicIndicDigitIsNoDigit", "\xD9\xA3", 0},                     // U+0663
        // Long digit runs.
        NumericCase{"ThreeHundredDigits", ThreeHundredDigits, 1e299},
        NumericCase{"FourHundredDigits", FourHundredDigits, std::numeric_limits<double>::infinity()},
        NumericCase{"FourHundredFractionDigits", "0." + FourHundredDigits, 0.7777777777777778},
        NumericCase{"TinyFraction", "0." + std::string(400, '0') + "1", 0},
        NumericCase{"SubnormalFraction", "0." + std::string(310, '0') + "1", 1e-311},  // below DBL_MIN, above 0
        NumericCase{"NegativeFourHundredDigits", "-" + FourHundredDigits, -std::numeric_limits<double>::infinity()},
        NumericCase{"ManyLeadingZeros", std::string(1000, '0') + "42", 42},
        // Bytes that are no UTF-8: reading stops there.
        NumericCase{"InvalidByteAfterDigits", "12\xFF\x33", 12}, NumericCase{"InvalidByteFirst", "\xFF\x31\x32", 0},
        NumericCase{"OverlongOne", "\xC0\xB1", 0}, NumericCase{"LoneContinuation", "\x80\x35", 0},
        NumericCase{"CutOffFullWidthDigit", "1\xEF\xBC", 1}, NumericCase{"CutOffIdeographicSpace", "\xE3\x80", 0},
        NumericCase{"CutOffLeadByte", "7\xEF", 7}, NumericCase{"Cp932Bytes", "\x82\x50", 0},
        NumericCase{"NulInside", std::string("4\0\x35", 3), 4}),
    [](const ::testing::TestParamInfo<NumericCase>& info) { return info.param.name; });

// The length rules out one level of recursion per digit and a fixed buffer. 3.999... with a
// million nines lies far closer to 4 than to the double just below it, so the nearest double is
// exactly 4.0. The last check leaves a tolerance of a few rounding steps.
TEST(NumericValueLongTest, AMillionDigitsDoNotCrash) {
    const std::string digits(1'000'000, '9');
    EXPECT_EQ(NumericValue(digits), std::numeric_limits<double>::infinity());
    EXPECT_EQ(NumericValue("3." + digits), 4.0);
    EXPECT_NEAR(NumericValue("0." + digits), 1.0, 1e-15);
}

// -0.0 == 0.0 holds for doubles, so this passes with either sign of zero.
TEST(NumericValueLongTest, NegativeZeroIsZero) { EXPECT_EQ(NumericValue("-0"), 0.0); }

struct NumberTextCase {
    // Wide enough for the LLONG_MIN and LLONG_MAX rows.
    long long number;
    std::string expected;
};

void PrintTo(const NumberTextCase& c, std::ostream* os) { *os << c.number; }

class NumberTextTest : public ::testing::TestWithParam<NumberTextCase> {};

// The first character is the sign's place: 20 gives " 20" and -20 gives "-20". Zero counts as not
// negative and gets the blank.
TEST_P(NumberTextTest, HasABlankOrAMinusInFront) { EXPECT_EQ(NumberText(GetParam().number), GetParam().expected); }

// LLONG_MIN is the row that catches negating the number before writing its digits: its positive
// counterpart does not fit in a long long.
INSTANTIATE_TEST_SUITE_P(Table, NumberTextTest,
                         ::testing::Values(NumberTextCase{20, " 20"}, NumberTextCase{0, " 0"}, NumberTextCase{-5, "-5"},
                                           NumberTextCase{7, " 7"}, NumberTextCase{70, " 70"},
                                           NumberTextCase{75, " 75"}, NumberTextCase{-20, "-20"},
                                           NumberTextCase{32767, " 32767"}, NumberTextCase{-32768, "-32768"},
                                           NumberTextCase{2147483647, " 2147483647"},
                                           NumberTextCase{LLONG_MAX, " 9223372036854775807"},
                                           NumberTextCase{LLONG_MIN, "-9223372036854775808"}));

// Here a blank is U+0020 alone. A tab or an ideographic space in front stays, although
// NumericValue skips both, and blanks inside or at the end stay too.
TEST(RemoveLeadingBlanksTest, RemovesLeadingSpacesOnly) {
    EXPECT_EQ(RemoveLeadingBlanks(" 7"), "7");
    EXPECT_EQ(RemoveLeadingBlanks(" 7.txt"), "7.txt");
    EXPECT_EQ(RemoveLeadingBlanks("   a b "), "a b ");
    EXPECT_EQ(RemoveLeadingBlanks("-5"), "-5");
    EXPECT_EQ(RemoveLeadingBlanks(""), "");
    EXPECT_EQ(RemoveLeadingBlanks("    "), "");
    EXPECT_EQ(RemoveLeadingBlanks("\tx"), "\tx");
    EXPECT_EQ(RemoveLeadingBlanks("\xE3\x80\x80x"), "\xE3\x80\x80x");
    // Removing twice gives the same as removing once: " 7" becomes "7", which has nothing left to
    // remove.
    EXPECT_EQ(RemoveLeadingBlanks(RemoveLeadingBlanks(NumberText(7))), "7");
}

// The negative values tell rounding down from cutting off the fraction: -2.5 gives -3 where
// cutting off would give -2, and -0.1 gives -1, not 0.
TEST(WholePartTest, IsTheLargestWholeNumberNotAbove) {
    EXPECT_EQ(WholePart(2.7), 2.0);
    EXPECT_EQ(WholePart(2.0), 2.0);
    EXPECT_EQ(WholePart(-2.5), -3.0);
    EXPECT_EQ(WholePart(-0.1), -1.0);
    EXPECT_EQ(WholePart(0.0), 0.0);
    EXPECT_EQ(WholePart(69.99999), 69.0);
    // The largest draw below 1, times 70, stays below 70.
    EXPECT_EQ(WholePart(double{1.0f - 0x1p-24f} * 70), 69.0);
    // Far beyond the range of long long, so the result cannot be reached by way of an integer
    // type.
    EXPECT_EQ(WholePart(1e300), 1e300);
}

}  // namespace
}  // namespace tamvesio
