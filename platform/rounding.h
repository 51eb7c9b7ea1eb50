#pragma once

#include <cstdint>

namespace tamvesio {

// The whole number nearest to `value`; halves go to the even neighbour (2.5 gives 2, 3.5 gives 4, -2.5 gives -2).
// THROWS RunTimeError(Overflow) naming the value when the result lies outside the type, or `value` is NaN.
std::int16_t RoundToInt16(double value);
std::int32_t RoundToInt32(double value);

}  // namespace tamvesio
