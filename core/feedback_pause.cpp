#include "core/feedback_pause.h"

#include "platform/rounding.h"

namespace tamvesio {

PauseDeadline::PauseDeadline(std::int16_t seconds, const Clock& clock)
    : m_clock(&clock), m_start(clock.SecondsSinceMidnight()), m_target(RoundToInt32(m_start + seconds)) {}

double PauseDeadline::SecondsLeft() const {
    // The clock starts again at 0 at midnight; a reading below the start belongs to the next day.
    const float now = m_clock->SecondsSinceMidnight();
    return m_target - (now < m_start ? double{now} + SecondsPerDay : double{now});
}

PauseEnd PauseSeconds(std::int16_t seconds, const Clock& clock, const DeliverEvents& deliverEvents) {
    const PauseDeadline deadline(seconds, clock);
    for (double left = deadline.SecondsLeft(); left >= 0; left = deadline.SecondsLeft()) {
        if (deliverEvents(static_cast<float>(left)) == EventStepResult::WindowGone) {
            return PauseEnd::WindowGone;
        }
    }
    return PauseEnd::TimeUp;
}

}  // namespace tamvesio
