// Starts a windowed program on an X server and watches what reaches the screen, as a user would see it:
// when its first window is mapped and first painted, its peak memory at that moment, how the three blue title
// letters slide in, and how much processor time it takes while a quiz verdict stands on the screen.
//
// Usage: tamvesio-observer [--slide] [--pause] [--timeout SECONDS] [--cwd DIR] -- COMMAND [ARGUMENTS...]
//
// Prints one line of key=value pairs on success; exits with 1 and a message on standard error otherwise.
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
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace tamvesio {
namespace {

using Steady = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The title window, in pixels at 96 dpi: the band the three letters travel in, and "vesio" below them.
constexpr int LetterTop = 24;
constexpr int LetterHeight = 97;
constexpr int TitleLetterCount = 3;
struct Rect {
    int x, y, width, height;
};
constexpr Rect TitleRest{216, 152, 233, 65};                  // the red rest of the title, shown when the slide is over
constexpr int BeginX = 312 + 129 / 2, BeginY = 280 + 33 / 2;  // "Let's begin !"
constexpr int SubmitX = 272 + 105 / 2, SubmitY = 216 + 33 / 2;  // "Submit !" on the quiz window
constexpr Rect VerdictBand{0, 24, 433, 97};                     // where "正解" or "不正解" stands

// Columns of blue closer together than this belong to one letter; the letters stand 100 px apart at least.
constexpr int LetterGap = 12;

class Failure : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

double Ms(Steady::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Options {
    bool slide = false;
    bool pause = false;
    double timeoutSeconds = 20;
    std::string cwd;
    std::vector<std::string> command;
};

Options ParseOptions(int argc, char* argv[]) {
    Options options;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        } else if (arg == "--slide") {
            options.slide = true;
        } else if (arg == "--pause") {
            options.slide = options.pause = true;  // the quiz starts only once the title has settled
        } else if (arg == "--timeout" && i + 1 < argc) {
            options.timeoutSeconds = std::stod(argv[++i]);
        } else if (arg == "--cwd" && i + 1 < argc) {
            options.cwd = argv[++i];
        } else {
            throw Failure("unknown option " + arg);
        }
    }
    for (; i < argc; ++i) options.command.emplace_back(argv[i]);
    if (options.command.empty()) throw Failure("usage: tamvesio-observer [--slide] [--pause] -- COMMAND...");
    return options;
}

// ---- The process under watch ----------------------------------------------------------------------------

pid_t ParentOf(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name may hold blanks and parentheses; the fields resume after the last ')'.
    const auto close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream rest(text.substr(close + 2));
    char state = 0;
    pid_t parent = 0;
    rest >> state >> parent;
    return parent;
}

// True when `pid` is `ancestor` or was started by it, so that a program run under strace or taskset counts.
bool BelongsTo(pid_t pid, pid_t ancestor) {
    for (int depth = 0; pid > 1 && depth < 16; ++depth, pid = ParentOf(pid)) {
        if (pid == ancestor) return true;
    }
    return false;
}

long StatusKb(pid_t pid, const std::string& key) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
    }
    return -1;
}

// utime + stime of every thread of `pid`, in clock ticks.
long long CpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close == std::string::npos) throw Failure("cannot read /proc/" + std::to_string(pid) + "/stat");
    std::istringstream rest(text.substr(close + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int n = 3; rest >> field; ++n) {  // field 3 is the state
        if (n == 14) utime = std::stoll(field);
        if (n == 15) {
            stime = std::stoll(field);
            break;
        }
    }
    return utime + stime;
}

// Time on the processor of every thread of `pid`, in nanoseconds: finer than the clock ticks of CpuTicks.
long long CpuNanoseconds(pid_t pid) {
    long long sum = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long ns = 0;
        if (schedstat >> ns) sum += ns;
    }
    return sum;
}

class Child {
public:
    Child(const Options& options, const std::string& display) {
        int report[2];
        if (pipe2(report, O_CLOEXEC) != 0) throw Failure("pipe2 failed");
        m_started = Steady::now();
        m_pid = fork();
        if (m_pid < 0) throw Failure("fork failed");
        if (m_pid == 0) {
            close(report[0]);
            setpgid(0, 0);  // its own group, so that stopping it also stops what it started
            setenv("DISPLAY", display.c_str(), 1);
            unsetenv("QT_QPA_PLATFORM");
            int error = 0;
            if (!options.cwd.empty() && chdir(options.cwd.c_str()) != 0) {
                error = errno;
            } else {
                std::vector<char*> args;
                for (const auto& arg : options.command) args.push_back(const_cast<char*>(arg.c_str()));
                args.push_back(nullptr);
                execvp(args[0], args.data());
                error = errno;
            }
            (void)!write(report[1], &error, sizeof error);
            _exit(127);
        }
        close(report[1]);
        int error = 0;
        const bool failed = read(report[0], &error, sizeof error) == sizeof error;
        close(report[0]);
        if (failed) throw Failure("cannot start " + options.command[0] + ": " + std::strerror(error));
    }

    ~Child() { Stop(); }

    pid_t pid() const { return m_pid; }
    Steady::time_point started() const { return m_started; }

    bool Running() {
        if (m_pid <= 0) return false;
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = 0;
            return false;
        }
        return true;
    }

    void Stop() {
        if (m_pid <= 0) return;
        kill(-m_pid, SIGTERM);
        for (int i = 0; i < 200 && Running(); ++i) std::this_thread::sleep_for(10ms);
        if (m_pid > 0) {
            kill(-m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
            m_pid = 0;
        }
    }

private:
    pid_t m_pid = 0;
    Steady::time_point m_started;
};

// Starts a helper such as xdotool with the server's display, without waiting for it.
pid_t Spawn(const std::vector<std::string>& command, const std::string& display) {
    const pid_t pid = fork();
    if (pid < 0) throw Failure("fork failed");
    if (pid == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        std::vector<char*> args;
        for (const auto& arg : command) args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    return pid;
}

void Reap(pid_t pid, const std::string& name) {
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw Failure("'" + name + "' failed");
}

void Run(const std::vector<std::string>& command, const std::string& display) {
    Reap(Spawn(command, display), command[0]);
}

// ---- The X server ---------------------------------------------------------------------------------------

// A grabbed rectangle as 0xRRGGBB values, row by row.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

int Red(std::uint32_t p) { return (p >> 16) & 0xff; }
int Green(std::uint32_t p) { return (p >> 8) & 0xff; }
int Blue(std::uint32_t p) { return p & 0xff; }

// Blue text with some of its anti-aliased rim: clearly more blue than anything grey.
bool IsBlueInk(std::uint32_t p) { return Blue(p) >= 160 && Red(p) <= 110 && Green(p) <= 110; }
bool IsRedInk(std::uint32_t p) { return Red(p) >= 160 && Green(p) <= 110 && Blue(p) <= 110; }

class XServer {
public:
    explicit XServer(const std::string& display) : m_display(display) {
        m_connection = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(m_connection)) throw Failure("cannot connect to X display " + display);
        const xcb_setup_t* setup = xcb_get_setup(m_connection);
        m_screen = xcb_setup_roots_iterator(setup).data;
        m_lsbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
        for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
            m_formats[f.data->depth] = *f.data;
        }
        for (auto d = xcb_screen_allowed_depths_iterator(m_screen); d.rem; xcb_depth_next(&d)) {
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
                m_visuals[v.data->visual_id] = *v.data;
            }
        }
        m_pidAtom = Atom("_NET_WM_PID");

        // Top-level windows are children of the root; without a window manager nobody reparents them.
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_request_check(m_connection,
                          xcb_change_window_attributes_checked(m_connection, m_screen->root, XCB_CW_EVENT_MASK, &mask));
        // What the server shows where nothing has painted yet: the root's background.
        const auto root = Grab(m_screen->root, {0, 0, 16, 16});
        if (!root) throw Failure("cannot read the root window");
        m_unpainted.insert(root->pixels.begin(), root->pixels.end());
    }

    ~XServer() { xcb_disconnect(m_connection); }

    const std::string& display() const { return m_display; }

    // The first top-level window not in `known` that is mapped by `owner` or one of its children.
    // Returns nullopt when `deadline` passes or `alive` turns false.
    template <class Alive>
    std::optional<xcb_window_t> WaitForMap(pid_t owner, const std::set<xcb_window_t>& known,
                                           Steady::time_point deadline, Alive alive) {
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                std::optional<xcb_window_t> mapped;
                if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                    const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                    if (!map->override_redirect && !known.count(map->window)) mapped = map->window;
                }
                std::free(event);
                if (mapped) {
                    const auto pid = WindowPid(*mapped);
                    if (pid && BelongsTo(*pid, owner)) {
                        m_windowPid = *pid;
                        return mapped;
                    }
                }
            }
            if (xcb_connection_has_error(m_connection)) throw Failure("lost the X connection");
            const auto left = deadline - Steady::now();
            if (left <= 0s || !alive()) return std::nullopt;
            pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(std::min<double>(Ms(left), 50.0)) + 1);
        }
    }

    // The process that owns the window found last by WaitForMap.
    pid_t windowPid() const { return m_windowPid; }

    std::optional<Rect> Geometry(xcb_window_t window) {
        auto* reply = xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
        if (!reply) return std::nullopt;
        const Rect rect{reply->x, reply->y, reply->width, reply->height};
        std::free(reply);
        return rect;
    }

    // The pixels of `rect` inside `window`, or nullopt when the window is gone or not viewable.
    std::optional<Image> Grab(xcb_window_t window, Rect rect) {
        auto* reply = xcb_get_image_reply(m_connection,
                                          xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, rect.x, rect.y,
                                                        rect.width, rect.height, ~0u),
                                          nullptr);
        if (!reply) return std::nullopt;
        Image image;
        image.width = rect.width;
        image.height = rect.height;
        image.pixels.resize(static_cast<std::size_t>(rect.width) * rect.height);
        const auto format = m_formats.find(reply->depth);
        const auto visual = m_visuals.find(reply->visual);
        const auto* data = xcb_get_image_data(reply);
        if (format == m_formats.end() || format->second.bits_per_pixel != 32) {
            std::free(reply);
            throw Failure("only 32-bit pixels are understood; start the server with -screen 0 WxHx24");
        }
        const xcb_visualtype_t& v = visual != m_visuals.end() ? visual->second : m_visuals.begin()->second;
        const int stride = rect.width * 4;  // 32-bit pixels are always padded to whole words
        for (int y = 0; y < rect.height; ++y) {
            for (int x = 0; x < rect.width; ++x) {
                const std::uint8_t* b = data + y * stride + x * 4;
                const std::uint32_t raw = m_lsbFirst ? (b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t{b[3]} << 24)
                                                     : (b[3] | b[2] << 8 | b[1] << 16 | std::uint32_t{b[0]} << 24);
                image.pixels[static_cast<std::size_t>(y) * rect.width + x] =
                    Channel(raw, v.red_mask) << 16 | Channel(raw, v.green_mask) << 8 | Channel(raw, v.blue_mask);
            }
        }
        std::free(reply);
        return image;
    }

    // True when most of the image is no longer the root's background.
    bool Painted(const Image& image) const {
        const auto painted = std::count_if(image.pixels.begin(), image.pixels.end(),
                                           [this](std::uint32_t p) { return !m_unpainted.count(p); });
        return painted * 2 > static_cast<long>(image.pixels.size());
    }

private:
    static std::uint32_t Channel(std::uint32_t raw, std::uint32_t mask) {
        if (mask == 0) return 0;
        const int shift = __builtin_ctz(mask);
        const std::uint32_t value = (raw & mask) >> shift;
        const std::uint32_t max = mask >> shift;
        return max == 255 ? value : value * 255 / max;
    }

    xcb_atom_t Atom(const char* name) {
        auto* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr);
        if (!reply) throw Failure(std::string("cannot intern ") + name);
        const xcb_atom_t atom = reply->atom;
        std::free(reply);
        return atom;
    }

    std::optional<pid_t> WindowPid(xcb_window_t window) {
        auto* reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        if (!reply) return std::nullopt;
        std::optional<pid_t> pid;
        if (reply->format == 32 && xcb_get_property_value_length(reply) == 4) {
            pid = static_cast<pid_t>(*static_cast<std::uint32_t*>(xcb_get_property_value(reply)));
        }
        std::free(reply);
        return pid;
    }

    std::string m_display;
    xcb_connection_t* m_connection = nullptr;
    xcb_screen_t* m_screen = nullptr;
    bool m_lsbFirst = true;
    std::map<int, xcb_format_t> m_formats;
    std::map<xcb_visualid_t, xcb_visualtype_t> m_visuals;
    xcb_atom_t m_pidAtom = XCB_ATOM_NONE;
    std::set<std::uint32_t> m_unpainted;
    pid_t m_windowPid = 0;
};

// ---- What is measured -----------------------------------------------------------------------------------

using Report = std::vector<std::pair<std::string, std::string>>;

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string Join(const std::vector<std::string>& parts, char separator) {
    std::string joined;
    for (const auto& part : parts) {
        if (!joined.empty()) joined.push_back(separator);
        joined.append(part);
    }
    return joined;
}

// Waits until `window` shows painted pixels; returns the time the grab that saw them came back.
Steady::time_point WaitForPaint(XServer& x, xcb_window_t window, Rect client, Steady::time_point deadline) {
    while (Steady::now() < deadline) {
        if (const auto image = x.Grab(window, {0, 0, client.width, client.height}); image && x.Painted(*image)) {
            return Steady::now();
        }
    }
    throw Failure("the window was never painted");
}

// The blue letters in the title band, as the left edges of their ink, from left to right.
std::vector<int> LetterEdges(const Image& band) {
    std::vector<int> edges;
    int lastInk = -LetterGap - 1;
    for (int x = 0; x < band.width; ++x) {
        bool ink = false;
        for (int y = 0; y < band.height && !ink; ++y) ink = IsBlueInk(band.at(x, y));
        if (!ink) continue;
        if (x - lastInk > LetterGap) edges.push_back(x);
        lastInk = x;
    }
    return edges;
}

// Follows the slide from the first painted frame: the letter in motion is always the rightmost one, and which
// letter it is follows from how many stand in the band. Grabs as fast as the server answers.
void FollowSlide(XServer& x, xcb_window_t window, Rect client, Steady::time_point painted, Steady::time_point deadline,
                 Report& report) {
    struct Track {
        std::set<int> positions;
        int first = 0, last = 0;
        Steady::time_point seen, settled;
    };
    std::vector<Track> tracks(TitleLetterCount);
    int frames = 0;
    int moving = -1;
    Steady::time_point lastFrame = painted;
    const Rect band{0, LetterTop, client.width, LetterHeight};
    while (Steady::now() < deadline) {
        const auto image = x.Grab(window, band);
        if (!image) throw Failure("the title window went away during the slide");
        const auto now = Steady::now();
        lastFrame = now;
        ++frames;
        const auto edges = LetterEdges(*image);
        if (edges.empty()) continue;
        const int letter = std::min<int>(static_cast<int>(edges.size()), TitleLetterCount) - 1;
        Track& track = tracks[letter];
        if (letter != moving) {
            moving = letter;
            track.seen = track.settled = now;
            track.first = track.last = edges.back();
        }
        if (edges.back() != track.last) track.settled = now;
        track.last = edges.back();
        track.positions.insert(edges.back());
        // The last letter has come to rest once it has stood still for a while.
        if (letter == TitleLetterCount - 1 && now - track.settled > 300ms) break;
    }

    const bool complete = moving == TitleLetterCount - 1;
    const double seconds = std::chrono::duration<double>(lastFrame - painted).count();
    report.emplace_back("slide_complete", complete ? "1" : "0");
    report.emplace_back("slide_ms", complete ? Fixed(Ms(tracks.back().settled - painted), 1) : "nan");
    report.emplace_back("slide_fps", Fixed(frames / std::max(seconds, 1e-3), 0));
    std::vector<std::string> positions, rests, speeds;
    for (const Track& track : tracks) {
        const double travel = std::chrono::duration<double>(track.settled - track.seen).count();
        positions.push_back(std::to_string(track.positions.size()));
        rests.push_back(std::to_string(track.last));
        speeds.push_back(Fixed(travel > 0 ? (track.first - track.last) / travel : 0, 0));
    }
    report.emplace_back("slide_positions", Join(positions, ','));
    report.emplace_back(
        "slide_positions_min",
        std::to_string(std::min_element(tracks.begin(), tracks.end(), [](const Track& a, const Track& b) {
                           return a.positions.size() < b.positions.size();
                       })->positions.size()));
    report.emplace_back("slide_rest_x", Join(rests, ','));
    report.emplace_back("slide_px_per_s", Join(speeds, ','));
}

int CountInk(const Image& image, bool (*ink)(std::uint32_t)) {
    return static_cast<int>(std::count_if(image.pixels.begin(), image.pixels.end(), ink));
}

// Starts a quiz from the settled title window, answers the first question (with an empty box, which is
// simply a wrong answer) and measures the program's processor time while the verdict stands.
void MeasurePause(XServer& x, Child& child, xcb_window_t title, Steady::time_point deadline, Report& report) {
    const pid_t pid = x.windowPid();
    auto alive = [&child] { return child.Running(); };

    // The reveal: the red rest of the title appears with the buttons.
    for (;;) {
        const auto rest = x.Grab(title, TitleRest);
        if (rest && CountInk(*rest, IsRedInk) > 100) break;
        if (Steady::now() > deadline) throw Failure("the title never showed its buttons");
        std::this_thread::sleep_for(5ms);
    }
    std::this_thread::sleep_for(200ms);
    Run({"xdotool", "mousemove", "--window", std::to_string(title), std::to_string(BeginX), std::to_string(BeginY),
         "click", "1"},
        x.display());

    const auto quiz = x.WaitForMap(child.pid(), {title}, deadline, alive);
    if (!quiz) throw Failure("no quiz window after \"Let's begin !\"");
    const auto client = x.Geometry(*quiz);
    if (!client) throw Failure("the quiz window went away");
    WaitForPaint(x, *quiz, *client, deadline);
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

    // For comparison, the same program idle with a question on the screen.
    const long long idleTicks = CpuTicks(pid);
    const auto idleStart = Steady::now();
    std::this_thread::sleep_for(500ms);
    const double idleShare = static_cast<double>(CpuTicks(pid) - idleTicks) / sysconf(_SC_CLK_TCK) /
                             std::chrono::duration<double>(Steady::now() - idleStart).count();

    // xdotool clicks at once but takes a tenth of a second more to exit: watch for the verdict meanwhile.
    const auto clicked = Steady::now();
    const pid_t clicker = Spawn({"xdotool", "mousemove", "--window", std::to_string(*quiz), std::to_string(SubmitX),
                                 std::to_string(SubmitY), "click", "1"},
                                x.display());

    auto verdictShown = [&] {
        const auto band = x.Grab(*quiz, VerdictBand);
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
    report.emplace_back("pause_ms", Fixed(wall * 1000, 0));
    report.emplace_back("verdict_after_click_ms", Fixed(Ms(shown - clicked), 1));
    report.emplace_back("pause_cpu_pct", Fixed(100.0 * ticks / sysconf(_SC_CLK_TCK) / wall, 2));
    report.emplace_back("pause_cpu_ns_pct", Fixed(100.0 * ns / 1e9 / wall, 2));
    report.emplace_back("idle_cpu_pct", Fixed(100.0 * idleShare, 2));
}

int Main(int argc, char* argv[]) {
    const Options options = ParseOptions(argc, argv);
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) throw Failure("DISPLAY is not set");
    XServer x(display);

    const auto deadline = Steady::now() + std::chrono::duration_cast<Steady::duration>(
                                              std::chrono::duration<double>(options.timeoutSeconds));
    Child child(options, display);
    auto alive = [&child] { return child.Running(); };
    const auto window = x.WaitForMap(child.pid(), {}, deadline, alive);
    if (!window) throw Failure(child.Running() ? "no window within the time allowed" : "the program ended");
    const auto mapped = Steady::now();
    const auto client = x.Geometry(*window);
    if (!client) throw Failure("the window went away");
    const auto painted = WaitForPaint(x, *window, *client, deadline);
    const long peak = StatusKb(x.windowPid(), "VmHWM");
    const long long cpu = CpuNanoseconds(x.windowPid());

    Report report;
    report.emplace_back("mapped_ms", Fixed(Ms(mapped - child.started()), 1));
    report.emplace_back("painted_ms", Fixed(Ms(painted - child.started()), 1));
    report.emplace_back("vmhwm_kb", std::to_string(peak));
    report.emplace_back("cpu_ms", Fixed(cpu / 1e6, 1));  // of it on the processor: the rest is waiting
    report.emplace_back("width", std::to_string(client->width));
    report.emplace_back("height", std::to_string(client->height));
    if (options.slide) FollowSlide(x, *window, *client, painted, deadline, report);
    if (options.pause) MeasurePause(x, child, *window, deadline, report);
    child.Stop();

    std::vector<std::string> pairs;
    for (const auto& [key, value] : report) pairs.push_back(key + "=" + value);
    std::puts(Join(pairs, ' ').c_str());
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
