// Stands in for the window manager that a bare X server lacks, for the checks of the real program.
//
//   tamvesio-wm-stand-in close WINDOW  asks WINDOW to close the way a window manager's close button does: a
//                                      WM_PROTOCOLS client message carrying WM_DELETE_WINDOW, sent to the
//                                      window's owner. (xdotool windowclose destroys the window instead, which
//                                      no user can do.) Fails if the window does not take part in that protocol.
//   tamvesio-wm-stand-in watch         prints "ready" once it is watching, then the id (decimal, as xdotool
//                                      prints it) of every top-level window mapped from then on, one a line,
//                                      until the server goes away or it is stopped.
//   tamvesio-wm-stand-in mark          maps a window of its own and prints its id once the server has mapped
//                                      it. The server reports maps in the order it makes them, so once the
//                                      watcher has printed this id, it has printed every window mapped before.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace tamvesio {

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

int Fail(const std::string& message) {
    std::fprintf(stderr, "tamvesio-wm-stand-in: %s\n", message.c_str());
    return 2;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool TakesPartInDeleteWindow(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t protocols,
                             xcb_atom_t deleteWindow) {
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, protocols, XCB_ATOM_ATOM, 0, 64),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == deleteWindow) {
            return true;
        }
    }
    return false;
}

int Close(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_atom_t protocols = Atom(connection, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = Atom(connection, "WM_DELETE_WINDOW");
    if (protocols == XCB_ATOM_NONE || deleteWindow == XCB_ATOM_NONE) {
        return Fail("the server has no WM_PROTOCOLS or WM_DELETE_WINDOW atom");
    }
    // A window manager would kill a client that does not take part; for us that is a failure of the program.
    if (!TakesPartInDeleteWindow(connection, window, protocols, deleteWindow)) {
        return Fail("window " + std::to_string(window) + " does not list WM_DELETE_WINDOW in WM_PROTOCOLS");
    }
    // X11 requires a client message to be exactly 32 bytes.
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = protocols;
    message.data.data32[0] = deleteWindow;
    message.data.data32[1] = XCB_CURRENT_TIME;
    // No event mask: the message goes to the client that created the window, as from a window manager.
    const xcb_void_cookie_t sent =
        xcb_send_event_checked(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    if (const Reply<xcb_generic_error_t> error(xcb_request_check(connection, sent), &std::free); error) {
        return Fail("sending the close request failed with X error " + std::to_string(error->error_code));
    }
    return 0;
}

int Watch(xcb_connection_t* connection, xcb_window_t root) {
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const xcb_void_cookie_t selected = xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask);
    if (const Reply<xcb_generic_error_t> error(xcb_request_check(connection, selected), &std::free); error) {
        return Fail("cannot watch the root window: X error " + std::to_string(error->error_code));
    }
    std::printf("ready\n");
    std::fflush(stdout);
    while (xcb_generic_event_t* raw = xcb_wait_for_event(connection)) {
        const Reply<xcb_generic_event_t> event(raw, &std::free);
        if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY) {
            continue;
        }
        const auto* mapped = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
        // Menus and tooltips bypass window management; only real windows count.
        if (mapped->event == root && !mapped->override_redirect) {
            std::printf("%u\n", mapped->window);
            std::fflush(stdout);
        }
    }
    return 0;
}

int Mark(xcb_connection_t* connection, const xcb_screen_t& screen) {
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen.root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.root_visual, 0, nullptr);
    xcb_map_window(connection, window);
    // A round trip: once its reply is back, the server has made the map.
    const Reply<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
    if (!reply) {
        return Fail("the server did not answer");
    }
    std::printf("%u\n", window);
    return 0;
}

}  // namespace

}  // namespace tamvesio

int main(int argc, char* argv[]) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (!((command == "close" && argc == 3) || ((command == "watch" || command == "mark") && argc == 2))) {
        std::fprintf(stderr, "usage: tamvesio-wm-stand-in close WINDOW | watch | mark\n");
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return tamvesio::Fail("cannot connect to the X server");
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i) {
        xcb_screen_next(&screens);
    }
    int status;
    if (command == "close") {
        status = tamvesio::Close(connection, static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0)));
    } else if (command == "watch") {
        status = tamvesio::Watch(connection, screens.data->root);
    } else {
        status = tamvesio::Mark(connection, *screens.data);
    }
    xcb_disconnect(connection);
    return status;
}
