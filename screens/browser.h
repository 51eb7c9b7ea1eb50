#pragma once

#include <Qt>

namespace tamvesio {

// What the windows do differently in the browser (Qt for WebAssembly), in one place; on the desktop each of these
// is what the windows did before.

#ifdef __EMSCRIPTEN__
inline constexpr bool InTheBrowser = true;
#else
inline constexpr bool InTheBrowser = false;
#endif

// Whether a handler may wait where it stands: sleep, or deliver events in a nested loop. On the desktop it may.
// In the browser the page's own loop must get control back before anything reaches the screen, so a handler that
// waits there ends instead, and a timer runs the rest of it when the wait is over.
inline constexpr bool HandlersWaitInPlace = !InTheBrowser;

// How often a handler waiting in the browser looks whether it may go on: once a frame.
inline constexpr int BrowserFrameMilliseconds = 16;

// The kind of the top-level windows: in the browser Qt shows a plain window full-screen, a dialog at its own
// size, where it was placed; on the desktop a plain window.
inline constexpr Qt::WindowType TopLevelKind = InTheBrowser ? Qt::Dialog : Qt::Window;

}  // namespace tamvesio
