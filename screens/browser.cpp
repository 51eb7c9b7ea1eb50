#include "screens/browser.h"

#include <QAbstractEventDispatcher>
#include <algorithm>
#include <thread>

#include "screens/event_step.h"

namespace tamvesio {

#ifdef __EMSCRIPTEN__

Qt::WindowType TopLevelKind() { return Qt::Dialog; }

bool DestroyWindowsWhenClosed() { return false; }

void WaitForSlideStep(QWidget& window, std::chrono::steady_clock::time_point due) {
    // A turn of the browser costs a few milliseconds, more than a step of one pixel: behind time, the slide
    // catches up without waiting and gives the browser its turn once a frame, so it keeps its speed.
    constexpr std::chrono::milliseconds FrameTime(16);
    static std::chrono::steady_clock::time_point lastTurn;
    const auto now = std::chrono::steady_clock::now();
    if (due <= now && now - lastTurn < FrameTime) {
        return;
    }
    // Through Qt's own wait, which hands control to the browser as Asyncify allows wherever it is called from;
    // at least a millisecond, so that the browser gets its turn however late the step is.
    const std::chrono::duration<float> left = due - now;
    EventStep step(window);
    step(std::max(left.count(), 0.001f));
    lastTurn = std::chrono::steady_clock::now();
}

void WakeTheWaitWhenItFires(QTimer& timer) {
    QObject::connect(&timer, &QTimer::timeout, &timer, [] {
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
            dispatcher->wakeUp();
        }
    });
}

#else

Qt::WindowType TopLevelKind() { return Qt::Window; }

bool DestroyWindowsWhenClosed() { return true; }

void WaitForSlideStep(QWidget& /*window*/, std::chrono::steady_clock::time_point due) {
    std::this_thread::sleep_until(due);
}

void WakeTheWaitWhenItFires(QTimer& /*timer*/) {}

#endif

}  // namespace tamvesio
