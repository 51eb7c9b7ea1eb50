#pragma once

#include <cstdint>
#include <vector>

namespace tamvesio {

// An area of a window, in pixels inside its client area.
struct Rect {
    int x, y, width, height;
};

// A grabbed area as 0xRRGGBB values, row by row.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Blue text with some of its anti-aliased rim: clearly more blue than anything grey.
bool IsBlueInk(std::uint32_t pixel);
// The same for red text.
bool IsRedInk(std::uint32_t pixel);

// How many pixels of `image` are `ink`.
int CountInk(const Image& image, bool (*ink)(std::uint32_t));

}  // namespace tamvesio
