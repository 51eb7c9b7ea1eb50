#pragma once

#include <QObject>
#include <QTimer>

#include "support/fake_clock.h"

namespace tamvesio::testing {

// Lets fake time run fast while events are delivered: every couple of milliseconds of real time the clock
// moves a quarter of a second on, so a two-second pause is over after a few dozen milliseconds. The ticks are
// events too, so a pause that sleeps until the next event wakes up for each of them.
class TimeLapse {
public:
    explicit TimeLapse(FakeClock& clock, double secondsPerTick = 0.25) {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(2);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer,
                         [&clock, secondsPerTick] { clock.Advance(secondsPerTick); });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

}  // namespace tamvesio::testing
