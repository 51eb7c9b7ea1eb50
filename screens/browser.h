#pragma once

#include <QTimer>
#include <QWidget>
#include <Qt>
#include <chrono>

namespace tamvesio {

// What the windows do differently in the browser (Qt for WebAssembly, with Asyncify), in one place; on the
// desktop each of these is what the windows did before.

// The kind of the top-level windows: in the browser Qt shows a plain window full-screen, a dialog at its own
// size, where it was placed; on the desktop a plain window.
Qt::WindowType TopLevelKind();

// Whether a window is destroyed once it has closed. In the browser a window stays (hidden) until the page is
// left: a handler of the window may be waiting there (the pause, the slide), its stack put aside while the
// browser runs the close control, and Qt would destroy the window under it before it resumes.
bool DestroyWindowsWhenClosed();

// Waits until `due` between two steps of the title's slide in `window`. In the browser it delivers events
// meanwhile (at least once, however late the step is): the browser shows the frame painted last, and input and
// the close control may reach the window (the slide drops the input; the window may close). On the desktop it
// sleeps and nothing runs.
void WaitForSlideStep(QWidget& window, std::chrono::steady_clock::time_point due);

// Makes `timer`, when it fires, also end a wait for events (processEvents with WaitForMoreEvents): Qt 6.8 for
// the browser runs the timer during such a wait but does not end it. On the desktop a timer ends it already.
void WakeTheWaitWhenItFires(QTimer& timer);

}  // namespace tamvesio
