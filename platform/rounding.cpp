#include "platform/rounding.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "platform/run_time_error.h"

namespace tamvesio {

namespace {

// `value` as a learner reads it: the shortest decimal text that gives it back ("1e+09", "32767.5").
std::string ValueText(double value) {
    if (std::isnan(value)) {
        return "数ではない値（NaN）";
    }
    if (std::isinf(value)) {
        return value > 0 ? "無限大" : "マイナス無限大";
    }
    char buffer[64];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (result.ec != std::errc{}) {
        return std::to_string(value);
    }
    return std::string(buffer, result.ptr);
}

[[noreturn]] void ThrowOverflow(double value, long long low, long long high) {
    throw RunTimeError(ErrorCode::Overflow, "オーバーフローしました: " + ValueText(value) + " は " +
                                                std::to_string(low) + " から " + std::to_string(high) +
                                                " の範囲にありません。");
}

// The whole number nearest to a finite `value`, halves to the even neighbour, whatever the floating-point
// rounding mode is.
double NearestHalfEven(double value) {
    const double below = std::floor(value);
    const double above = below + 1.0;
    // Both distances are exact whenever a tie is possible; where one is not, the comparison still comes out right.
    const double fromBelow = value - below;
    const double fromAbove = above - value;
    if (fromBelow < fromAbove) {
        return below;
    }
    if (fromAbove < fromBelow) {
        return above;
    }
    return std::fmod(below, 2.0) == 0.0 ? below : above;
}

template <typename Int>
Int RoundTo(double value) {
    constexpr double low = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double high = static_cast<double>(std::numeric_limits<Int>::max());
    // First a coarse check that also turns away NaN, the infinities and 1e300, so that nothing below converts
    // a value that does not fit; then the exact check on the rounded value (32767.5 rounds to 32768).
    if (!(value >= low - 1.0 && value <= high + 1.0)) {
        ThrowOverflow(value, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max());
    }
    const double nearest = NearestHalfEven(value);
    if (!(nearest >= low && nearest <= high)) {
        ThrowOverflow(value, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max());
    }
    return static_cast<Int>(nearest);
}

}  // namespace

std::int16_t RoundToInt16(double value) { return RoundTo<std::int16_t>(value); }

std::int32_t RoundToInt32(double value) { return RoundTo<std::int32_t>(value); }

}  // namespace tamvesio
