#include "observer/pause_meter.h"

#include <unistd.h>

#include <optional>
#include <string>
#include <thread>

#include "observer/proc_stats.h"

namespace tamvesio {

namespace {

using namespace std::chrono_literals;

// The share of one core that `pid` takes while nothing is asked of it.
double IdleShare(pid_t pid) {
    const long long ticks = CpuTicks(pid);
    const auto start = Steady::now();
    std::this_thread::sleep_for(500ms);
    return static_cast<double>(CpuTicks(pid) - ticks) / sysconf(_SC_CLK_TCK) /
           std::chrono::duration<double>(Steady::now() - start).count();
}

std::vector<std::string> ClickCommand(xcb_window_t window, Rect place) {
    return {"xdotool",
            "mousemove",
            "--window",
            std::to_string(window),
            std::to_string(MiddleX(place)),
            std::to_string(MiddleY(place)),
            "click",
            "1"};
}

}  // namespace

void MeasurePause(XServer& x, Child& child, const Places& places, xcb_window_t title, Steady::time_point deadline,
                  Report& report) {
    const pid_t pid = x.windowPid();
    auto alive = [&child] { return child.Running(); };

    // The reveal: the red rest of the title appears with the buttons.
    for (;;) {
        const auto rest = x.Grab(title, places["Form1.Label4"]);
        if (rest && CountInk(*rest, IsRedInk) > 100) break;
        if (Steady::now() > deadline) throw Failure("the title never showed its buttons");
        std::this_thread::sleep_for(5ms);
    }
    std::this_thread::sleep_for(200ms);
    Run(ClickCommand(title, places["Form1.Command1"]), x.display());

    const auto quiz = x.WaitForMap(child.pid(), {title}, deadline, alive);
    if (!quiz) throw Failure("no quiz window after \"Let's begin !\"");
    const auto client = x.Geometry(*quiz);
    if (!client) throw Failure("the quiz window went away");
    x.WaitForPaint(*quiz, *client, deadline);
    // Let the first question settle: two grabs in a row alike.
    std::optional<Image> previous;
    for (;;) {
        std::this_thread::sleep_for(150ms);
        auto image = x.Grab(*quiz, {0, 0, client->width, client->height});
        if (!image) throw Failure("the quiz window went away");
        if (previous && previous->pixels == image->pixels) break;
        previous = std::move(image);
        if (Steady::now() > deadline) throw Failure("the quiz window never settled");
    }

    const double idleShare = IdleShare(pid);

    // xdotool clicks at once but takes a tenth of a second more to exit: watch for the verdict meanwhile.
    const auto clicked = Steady::now();
    const pid_t clicker = Spawn(ClickCommand(*quiz, places["Form2.Command1"]), x.display());
    const Rect verdicts = places["Form2.verdicts"];
    auto verdictShown = [&] {
        const auto band = x.Grab(*quiz, verdicts);
        if (!band) throw Failure("the quiz window went away during the pause");
        return CountInk(*band, IsRedInk) + CountInk(*band, IsBlueInk) > 300;
    };
    while (!verdictShown()) {
        if (Steady::now() > deadline) throw Failure("no verdict after \"Submit !\"");
        std::this_thread::sleep_for(2ms);
    }
    const auto shown = Steady::now();
    const long long ticksShown = CpuTicks(pid);
    const long long nsShown = CpuNanoseconds(pid);
    Reap(clicker, "xdotool");
    // Look rarely: the grabs cost the server time, not the program, but the pause is what is measured.
    while (verdictShown()) {
        if (Steady::now() > deadline) throw Failure("the verdict never went away");
        std::this_thread::sleep_for(10ms);
    }
    const auto hidden = Steady::now();
    const long long ticks = CpuTicks(pid) - ticksShown;
    const long long ns = CpuNanoseconds(pid) - nsShown;
    const double wall = std::chrono::duration<double>(hidden - shown).count();
    report.Add("pause_ms", Fixed(wall * 1000, 0));
    report.Add("verdict_after_click_ms", Fixed(Ms(shown - clicked), 1));
    report.Add("pause_cpu_pct", Fixed(100.0 * ticks / sysconf(_SC_CLK_TCK) / wall, 2));
    report.Add("pause_cpu_ns_pct", Fixed(100.0 * ns / 1e9 / wall, 2));
    report.Add("idle_cpu_pct", Fixed(100.0 * idleShare, 2));
}

}  // namespace tamvesio
