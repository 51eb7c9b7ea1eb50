/*
 * Finds the watched program's window on an X display, reads its pixels back and tells when it has
 * been painted. The constructor first collects the pixel formats, visuals, pid atom and root
 * colours that the other methods rely on. WaitForMap then yields a window, and WaitForPaint
 * samples it through GrabRows until Painted sees mostly colours the bare root does not have. Grab
 * and GrabRows share Decoded, which turns server replies into 0xRRGGBB values. A request that gets
 * no reply for a window comes back as nullopt, leaving the caller to decide.
 */
#include "observer/x_server.h"

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "observer/proc_stats.h"

namespace tamvesio {

namespace {

using namespace std::chrono_literals;

// One colour channel of a raw pixel, scaled to 0..255.
std::uint32_t Channel(std::uint32_t raw, std::uint32_t mask) {
    // __builtin_ctz is undefined for 0.
    if (mask == 0) return 0;
    const int shift = __builtin_ctz(mask);
    const std::uint32_t value = (raw & mask) >> shift;
    const std::uint32_t max = mask >> shift;
    // Narrower channels are stretched to the full range: with mask 0xf800 `max` is 31, so 31
    // becomes 255 and 16 becomes 131.
    return max == 255 ? value : value * 255 / max;
}

// A Z-pixmap of 32-bit pixels, as the server sends it back, turned into 0xRRGGBB values.
Image Decode(const std::uint8_t* data, Rect rect, bool lsbFirst, const xcb_visualtype_t& visual) {
    Image image;
    image.width = rect.width;
    image.height = rect.height;
    image.pixels.resize(static_cast<std::size_t>(rect.width) * rect.height);
    const int stride = rect.width * 4;  // 32-bit pixels are always padded to whole words
    for (int y = 0; y < rect.height; ++y) {
        for (int x = 0; x < rect.width; ++x) {
            const std::uint8_t* b = data + y * stride + x * 4;
            // Put together byte by byte, so the result does not depend on the observer's own byte
            // order: 56 34 12 00 (hex) sent least significant byte first gives 0x00123456.
            const std::uint32_t raw = lsbFirst ? (b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t{b[3]} << 24)
                                               : (b[3] | b[2] << 8 | b[1] << 16 | std::uint32_t{b[0]} << 24);
            image.pixels[static_cast<std::size_t>(y) * rect.width + x] = Channel(raw, visual.red_mask) << 16 |
                                                                         Channel(raw, visual.green_mask) << 8 |
                                                                         Channel(raw, visual.blue_mask);
        }
    }
    return image;
}

}  // namespace

XServer::XServer(const std::string& display) : m_display(display) {
    m_connection = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(m_connection)) {
        // xcb_connect returns an object even when it fails, and that object still has to be
        // released.
        xcb_disconnect(m_connection);
        throw Failure("cannot connect to X display " + display);
    }
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    // Points into memory the connection owns, so it is valid only until xcb_disconnect; formats
    // and visuals are copied below.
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
    // Waiting for the server's answer makes sure the event selection is in force before the
    // constructor returns, so a window mapped later is reported.
    xcb_request_check(m_connection,
                      xcb_change_window_attributes_checked(m_connection, m_screen->root, XCB_CW_EVENT_MASK, &mask));
    // What the server shows where nothing has painted yet: the root's background.
    const auto root = Grab(m_screen->root, {0, 0, 16, 16});
    if (!root) throw Failure("cannot read the root window");
    // A set, because a patterned background has several colours. The Grab above already needs
    // m_formats and m_visuals filled.
    m_unpainted.insert(root->pixels.begin(), root->pixels.end());
}

XServer::~XServer() { xcb_disconnect(m_connection); }

std::optional<xcb_window_t> XServer::WaitForMap(pid_t owner, const std::set<xcb_window_t>& known,
                                                Steady::time_point deadline, const std::function<bool()>& alive) {
    for (;;) {
        // Empty the queue before sleeping: events that xcb read from the socket along with a reply
        // would not wake poll.
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            std::optional<xcb_window_t> mapped;
            // The top bit only marks events sent by another client, so it is masked off.
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                // Override-redirect windows, such as menus and tooltips, are passed over.
                if (!map->override_redirect && !known.count(map->window)) mapped = map->window;
            }
            std::free(event);
            if (mapped) {
                const auto pid = WindowPid(*mapped);
                // The window may belong to a descendant of `owner`, as under a wrapper, so the pid
                // that the window itself names is the one kept.
                if (pid && BelongsTo(*pid, owner)) {
                    m_windowPid = *pid;
                    return mapped;
                }
            }
        }
        // xcb_poll_for_event returns null for a broken connection as well as for an empty queue.
        if (xcb_connection_has_error(m_connection)) throw Failure("lost the X connection");
        const auto left = deadline - Steady::now();
        if (left <= 0s || !alive()) return std::nullopt;
        pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        // Sleeps 51 ms at most, so that `alive` is asked again soon. The added 1 keeps a remainder
        // such as 0.4 ms from becoming a zero timeout and a busy loop.
        poll(&fd, 1, static_cast<int>(std::min<double>(Ms(left), 50.0)) + 1);
    }
}

std::optional<Rect> XServer::Geometry(xcb_window_t window) {
    auto* reply = xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
    if (!reply) return std::nullopt;
    const Rect rect{reply->x, reply->y, reply->width, reply->height};
    std::free(reply);
    return rect;
}

std::optional<Image> XServer::Grab(xcb_window_t window, Rect rect) {
    auto* reply = xcb_get_image_reply(
        m_connection,
        xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, rect.x, rect.y, rect.width, rect.height, ~0u),
        nullptr);
    // The server refuses the request when the window is gone or not viewable, or when `rect`
    // reaches outside it.
    if (!reply) return std::nullopt;
    return Decoded(reply, rect.width, rect.height);
}

// Takes over `reply` and frees it, also before refusing the format, so callers must not touch it
// afterwards.
Image XServer::Decoded(xcb_get_image_reply_t* reply, int width, int height) {
    const auto format = m_formats.find(reply->depth);
    if (format == m_formats.end() || format->second.bits_per_pixel != 32) {
        std::free(reply);
        throw Failure("only 32-bit pixels are understood; start the server with -screen 0 WxHx24");
    }
    const auto visual = m_visuals.find(reply->visual);
    // A visual the screen does not list falls back on the first known one, whose masks then decide
    // the colours.
    const xcb_visualtype_t& v = visual != m_visuals.end() ? visual->second : m_visuals.begin()->second;
    Image image = Decode(xcb_get_image_data(reply), {0, 0, width, height}, m_lsbFirst, v);
    std::free(reply);
    return image;
}

bool XServer::Painted(const Image& image) const {
    const auto painted = std::count_if(image.pixels.begin(), image.pixels.end(),
                                       [this](std::uint32_t p) { return !m_unpainted.count(p); });
    // Strictly more than half: of 100 pixels 51 must differ from the root's colours. An empty
    // image does not count as painted.
    return painted * 2 > static_cast<long>(image.pixels.size());
}

std::optional<Image> XServer::GrabRows(xcb_window_t window, Rect client, int count) {
    // All requests go out before the first reply is read, so the rows are read back in one round trip.
    std::vector<xcb_get_image_cookie_t> cookies;
    for (int i = 0; i < count; ++i) {
        // The middle of each of `count` equal strips: 32 rows of a window 320 high lie at 5, 15
        // and so on to 315.
        const int y = static_cast<int>((2 * i + 1) * static_cast<long>(client.height) / (2 * count));
        cookies.push_back(xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0,
                                        static_cast<std::int16_t>(y), client.width, 1, ~0u));
    }
    Image rows;
    rows.width = client.width;
    bool whole = true;
    for (const auto cookie : cookies) {
        auto* reply = xcb_get_image_reply(m_connection, cookie, nullptr);
        if (!reply) {
            whole = false;  // the other replies are still read, so that none is left waiting
            continue;
        }
        const Image row = Decoded(reply, client.width, 1);
        rows.pixels.insert(rows.pixels.end(), row.pixels.begin(), row.pixels.end());
        ++rows.height;
    }
    if (!whole) return std::nullopt;
    return rows;
}

Steady::time_point XServer::WaitForPaint(xcb_window_t window, Rect client, Steady::time_point deadline) {
    // Rows across the window, not all of it: a whole large window takes milliseconds to read back and decode,
    // which would count as the program's time, and its paint reaches the server in one piece anyway.
    constexpr int SampledRows = 32;
    while (Steady::now() < deadline) {
        // A window lower than 32 pixels is sampled once per row: with height 10, the rows are 0 to
        // 9. There is no sleep, so the round trips set the pace.
        if (const auto image = GrabRows(window, client, std::min(SampledRows, client.height));
            image && Painted(*image)) {
            // Taken after the rows are back and decoded, so it includes the cost of that last
            // look.
            return Steady::now();
        }
    }
    throw Failure("the window was never painted");
}

xcb_atom_t XServer::Atom(const char* name) {
    // The 0 asks the server to create the atom if no client has used the name yet.
    auto* reply = xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    if (!reply) throw Failure(std::string("cannot intern ") + name);
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

std::optional<pid_t> XServer::WindowPid(xcb_window_t window) {
    auto* reply = xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    if (!reply) return std::nullopt;
    std::optional<pid_t> pid;
    // A window without the property answers with format 0, and one of another type with no value;
    // both give nullopt, and WaitForMap passes the window over.
    if (reply->format == 32 && xcb_get_property_value_length(reply) == 4) {
        pid = static_cast<pid_t>(*static_cast<std::uint32_t*>(xcb_get_property_value(reply)));
    }
    std::free(reply);
    return pid;
}

}  // namespace tamvesio
