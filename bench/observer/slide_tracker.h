#pragma once

#include <xcb/xcb.h>

#include <vector>

#include "observer/failure.h"
#include "observer/image.h"
#include "observer/report.h"
#include "observer/x_server.h"

namespace tamvesio {

// The blue letters in the title band, as the left edges of their ink, from left to right.
std::vector<int> LetterEdges(const Image& band);

// Follows the slide of the three title letters through `band` of the title `window` from its first painted
// frame at `painted`, until the last letter has come to rest or `deadline` passes. Adds slide_complete,
// slide_ms, slide_fps, slide_positions, slide_positions_min, slide_rest_x and slide_px_per_s to `report`.
void FollowSlide(XServer& x, xcb_window_t window, Rect band, Steady::time_point painted, Steady::time_point deadline,
                 Report& report);

}  // namespace tamvesio
