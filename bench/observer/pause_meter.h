#pragma once

#include <xcb/xcb.h>

#include "observer/failure.h"
#include "observer/places.h"
#include "observer/process.h"
#include "observer/report.h"
#include "observer/x_server.h"

namespace tamvesio {

// Starts a quiz from the settled `title` window, answers the first question (with an empty box, which is
// simply a wrong answer) and measures the program's processor time while the verdict stands, against the
// same program idle with a question on the screen. Adds pause_ms, verdict_after_click_ms, pause_cpu_pct,
// pause_cpu_ns_pct and idle_cpu_pct to `report`. Throws Failure when a step does not come by `deadline`.
void MeasurePause(XServer& x, Child& child, const Places& places, xcb_window_t title, Steady::time_point deadline,
                  Report& report);

}  // namespace tamvesio
