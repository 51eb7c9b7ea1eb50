#include "screens/browser.h"

#include <QAbstractEventDispatcher>
#include <algorithm>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace tamvesio {

#ifdef __EMSCRIPTEN__

Qt::WindowType TopLevelKind() { return Qt::Dialog; }

void WaitForSlideStep(std::chrono::steady_clock::time_point due) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - std::chrono::steady_clock::now());
    emscripten_sleep(static_cast<unsigned int>(std::max<long long>(left.count(), 0)));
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

void WaitForSlideStep(std::chrono::steady_clock::time_point due) { std::this_thread::sleep_until(due); }

void WakeTheWaitWhenItFires(QTimer& /*timer*/) {}

#endif

}  // namespace tamvesio
