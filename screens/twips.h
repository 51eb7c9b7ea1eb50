#pragma once

#include <QRect>
#include <QSize>

class QPaintDevice;

namespace tamvesio {

// Twips (1/1440 inch) to pixels of `device`, through its own logical DPI: pixels = twips * dpi / 1440, rounded
// to the nearest pixel. Fonts are given in points, which Qt converts through the same DPI, so controls and
// texts keep their proportions at 72, 96, 120 or 144 dpi alike.
int TwipsToPixelsX(const QPaintDevice& device, int twips);
int TwipsToPixelsY(const QPaintDevice& device, int twips);

// A size in twips as pixels of `device`; each edge is converted on its own.
QSize TwipsToPixels(const QPaintDevice& device, int widthTwips, int heightTwips);

// A rectangle given by its left and top edges, then its width and height, all in twips.
QRect TwipsToPixels(const QPaintDevice& device, int leftTwips, int topTwips, int widthTwips, int heightTwips);

}  // namespace tamvesio
