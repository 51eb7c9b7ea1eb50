#pragma once

#include <sys/types.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "observer/failure.h"
#include "observer/image.h"

namespace tamvesio {

// Our client of the X server the program shows its windows on: it sees top-level windows being mapped and
// reads their pixels back. There must be no window manager, so that nobody reparents the windows.
class XServer {
public:
    // Connects to `display`. Throws Failure when it cannot.
    explicit XServer(const std::string& display);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& display() const { return m_display; }

    // The first top-level window not in `known` that is mapped by `owner` or one of its children (a program
    // run through a wrapper is found by its _NET_WM_PID). Returns nullopt when `deadline` passes or `alive`
    // turns false.
    std::optional<xcb_window_t> WaitForMap(pid_t owner, const std::set<xcb_window_t>& known,
                                           Steady::time_point deadline, const std::function<bool()>& alive);

    // The process that owns the window found last by WaitForMap.
    pid_t windowPid() const { return m_windowPid; }

    // The client area of `window`, or nullopt when it is gone.
    std::optional<Rect> Geometry(xcb_window_t window);

    // The pixels of `rect` inside `window`, or nullopt when the window is gone or not viewable. Throws Failure
    // for a server whose pixels are not 32 bits wide.
    std::optional<Image> Grab(xcb_window_t window, Rect rect);

    // True when most of the image is no longer the root's background.
    bool Painted(const Image& image) const;

    // Waits until the client area `client` of `window` shows painted pixels (in rows spread over it); returns
    // the time the grab that saw them came back. Throws Failure when `deadline` passes first.
    Steady::time_point WaitForPaint(xcb_window_t window, Rect client, Steady::time_point deadline);

private:
    // `count` one-pixel rows spread evenly over the client area `client` of `window`, top to bottom, or nullopt
    // when the window is gone or not viewable. Throws Failure as Grab does.
    std::optional<Image> GrabRows(xcb_window_t window, Rect client, int count);
    // The pixels of a reply to a request for `width` x `height` of them, and frees the reply. Throws Failure
    // for pixels that are not 32 bits wide.
    Image Decoded(xcb_get_image_reply_t* reply, int width, int height);
    xcb_atom_t Atom(const char* name);
    std::optional<pid_t> WindowPid(xcb_window_t window);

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

}  // namespace tamvesio
