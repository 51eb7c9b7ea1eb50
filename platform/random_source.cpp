#include "platform/random_source.h"

#include <bit>
#include <cstdint>

namespace tamvesio {

void StandardRandomSource::Reseed(float seed) {
    // The whole bit pattern, so that seeds one fraction apart (100.25 and 100.5) start different sequences.
    m_engine.seed(std::bit_cast<std::uint32_t>(seed));
}

float StandardRandomSource::Next() {
    // The top 24 bits of one 32-bit draw, scaled by 2^-24: exact in a float and at most 1 - 2^-24, never 1.
    const auto draw = static_cast<std::uint32_t>(m_engine());
    return static_cast<float>(draw >> 8) * 0x1p-24f;
}

}  // namespace tamvesio
