#include "screens/event_step.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace tamvesio {

EventStep::EventStep(QWidget& window) : m_window(&window) {}

bool EventStep::WindowOpen() const { return m_window && m_window->isVisible(); }

EventStepResult EventStep::operator()(float maxWaitSeconds) {
    if (!WindowOpen()) {
        return EventStepResult::WindowGone;
    }
    // The pause may ask for a little over two seconds at most; the timer only bounds the sleep, any event
    // ends it earlier and the pause reads its clock again.
    const int waitMilliseconds = static_cast<int>(std::ceil(std::clamp(maxWaitSeconds, 0.0f, 60.0f) * 1000.0f));
    if (waitMilliseconds > 0) {
        QTimer wakeUp;
        wakeUp.setSingleShot(true);
        wakeUp.setTimerType(Qt::PreciseTimer);
        wakeUp.start(waitMilliseconds);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    } else {
        QCoreApplication::processEvents();
    }
    return WindowOpen() ? EventStepResult::WindowOpen : EventStepResult::WindowGone;
}

}  // namespace tamvesio
