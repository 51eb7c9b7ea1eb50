/*
 * Sorts 0xRRGGBB pixels into ink or not by fixed channel limits, and counts the matches in an
 * image.
 */
#include "observer/image.h"

#include <algorithm>

namespace tamvesio {

namespace {

int Red(std::uint32_t p) { return (p >> 16) & 0xff; }
int Green(std::uint32_t p) { return (p >> 8) & 0xff; }
int Blue(std::uint32_t p) { return p & 0xff; }

}  // namespace

// 0x6e6ea0 just passes; a grey, its channels equal, cannot meet both limits.
bool IsBlueInk(std::uint32_t p) { return Blue(p) >= 160 && Red(p) <= 110 && Green(p) <= 110; }

bool IsRedInk(std::uint32_t p) { return Red(p) >= 160 && Green(p) <= 110 && Blue(p) <= 110; }

int CountInk(const Image& image, bool (*ink)(std::uint32_t)) {
    // An image without pixels gives 0.
    return static_cast<int>(std::count_if(image.pixels.begin(), image.pixels.end(), ink));
}

}  // namespace tamvesio
