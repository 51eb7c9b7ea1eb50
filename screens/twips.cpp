/*
 * Converts lengths with the device's horizontal or vertical logical DPI, rounding each on its own,
 * so a rectangle's right edge follows from its rounded left and width.
 */
#include "screens/twips.h"

#include <QPaintDevice>
#include <cmath>

namespace tamvesio {

namespace {

constexpr double TwipsPerInch = 1440.0;

// The double divisor keeps the fraction until lround: at 96 dpi, 100 twips give 6.67 and so 7
// pixels.
int Convert(int twips, int dotsPerInch) { return static_cast<int>(std::lround(twips * dotsPerInch / TwipsPerInch)); }

}  // namespace

int TwipsToPixelsX(const QPaintDevice& device, int twips) { return Convert(twips, device.logicalDpiX()); }

int TwipsToPixelsY(const QPaintDevice& device, int twips) { return Convert(twips, device.logicalDpiY()); }

QSize TwipsToPixels(const QPaintDevice& device, int widthTwips, int heightTwips) {
    return {TwipsToPixelsX(device, widthTwips), TwipsToPixelsY(device, heightTwips)};
}

QRect TwipsToPixels(const QPaintDevice& device, int leftTwips, int topTwips, int widthTwips, int heightTwips) {
    return {TwipsToPixelsX(device, leftTwips), TwipsToPixelsY(device, topTwips), TwipsToPixelsX(device, widthTwips),
            TwipsToPixelsY(device, heightTwips)};
}

}  // namespace tamvesio
