// Starts a windowed program on an X server and watches what reaches the screen, as a user would see it:
// when its first window is mapped and first painted, its peak memory at that moment, how the three blue title
// letters slide in, and how much processor time it takes while a quiz verdict stands on the screen.
//
// Usage: tamvesio-observer --places FILE [--slide] [--pause] [--timeout SECONDS] [--cwd DIR] -- COMMAND [ARGS...]
//
// FILE is the table of the windows' designed places (tests/system/designed_places.txt). Prints one line of
// key=value pairs on success; exits with 1 and a message on standard error otherwise.
//   always    mapped_ms, painted_ms (from just before the fork), vmhwm_kb and cpu_ms of the program then,
//             width and height of its first window
//   --slide   slide_complete, slide_ms (first paint to the last letter at rest), slide_fps (our grabs),
//             and for T, a, m in turn: slide_positions (distinct positions seen), slide_rest_x, slide_px_per_s;
//             slide_positions_min is the fewest of the three
//   --pause   pause_ms (verdict on the screen), pause_cpu_pct (utime + stime over it, % of one core),
//             pause_cpu_ns_pct (the same from the scheduler's nanoseconds), idle_cpu_pct (before the answer),
//             verdict_after_click_ms (from starting xdotool)
// The program is started in its own process group, with DISPLAY set and QT_QPA_PLATFORM unset; a program run
// through a wrapper (strace, taskset, valgrind) is found by its _NET_WM_PID. All positions are in device
// pixels of a 96 dpi server, measured in the window's client area; there must be no window manager.
#include <cstdio>
#include <cstdlib>

#include "observer/failure.h"
#include "observer/options.h"
#include "observer/pause_meter.h"
#include "observer/places.h"
#include "observer/proc_stats.h"
#include "observer/process.h"
#include "observer/report.h"
#include "observer/slide_tracker.h"
#include "observer/x_server.h"

namespace tamvesio {

namespace {

int Main(int argc, char* argv[]) {
    const Options options = ParseOptions(argc, argv);
    const Places places = Places::Read(options.places);
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) throw Failure("DISPLAY is not set");
    XServer x(display);

    const auto deadline = Steady::now() + std::chrono::duration_cast<Steady::duration>(
                                              std::chrono::duration<double>(options.timeoutSeconds));
    Child child(options.command, options.cwd, display);
    auto alive = [&child] { return child.Running(); };
    const auto window = x.WaitForMap(child.pid(), {}, deadline, alive);
    if (!window) throw Failure(child.Running() ? "no window within the time allowed" : "the program ended");
    const auto mapped = Steady::now();
    const auto client = x.Geometry(*window);
    if (!client) throw Failure("the window went away");
    const auto painted = x.WaitForPaint(*window, *client, deadline);
    const long peak = StatusKb(x.windowPid(), "VmHWM");
    const long long cpu = CpuNanoseconds(x.windowPid());

    Report report;
    report.Add("mapped_ms", Fixed(Ms(mapped - child.started()), 1));
    report.Add("painted_ms", Fixed(Ms(painted - child.started()), 1));
    report.Add("vmhwm_kb", std::to_string(peak));
    report.Add("cpu_ms", Fixed(cpu / 1e6, 1));  // of it on the processor: the rest is waiting
    report.Add("width", std::to_string(client->width));
    report.Add("height", std::to_string(client->height));
    if (options.slide) FollowSlide(x, *window, places["Form1.letters"], painted, deadline, report);
    if (options.pause) MeasurePause(x, child, places, *window, deadline, report);
    child.Stop();

    std::puts(report.Line().c_str());
    return 0;
}

}  // namespace

}  // namespace tamvesio

int main(int argc, char* argv[]) {
    try {
        return tamvesio::Main(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tamvesio-observer: %s\n", error.what());
        return 1;
    }
}
