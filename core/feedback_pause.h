#pragma once

#include <cstdint>
#include <functional>

#include "platform/clock.h"

namespace tamvesio {

// How long the verdict stays on the quiz window after an answer.
inline constexpr std::int16_t FeedbackSeconds = 2;

// What the event step reports back to the pause.
enum class EventStepResult {
    WindowOpen,  // go on waiting
    WindowGone,  // the window that paused was closed: stop at once
};

// Delivers the pending events of the window system. It may wait for the next event, but for no longer than
// `maxWaitSeconds`, so that the pause sleeps instead of spinning.
using DeliverEvents = std::function<EventStepResult(float maxWaitSeconds)>;

// How a pause ended.
enum class PauseEnd { TimeUp, WindowGone };

// The end of a pause begun when it is made: the whole second nearest to (now + seconds), halves to even. Readings
// after midnight count on from 86400, so a pause begun just before midnight still lasts about `seconds`.
class PauseDeadline {
public:
    // REQUIRES: `clock` outlives the deadline.
    PauseDeadline(std::int16_t seconds, const Clock& clock);

    // Reads the clock: the seconds still to wait, 0 at the target itself; negative once the clock has passed it,
    // which is when the pause is over.
    double SecondsLeft() const;

private:
    const Clock* m_clock;
    float m_start;
    std::int32_t m_target;
};

// Waits until the clock passes the pause's deadline (see PauseDeadline), delivering events all the while; so
// 2 seconds from 100.3 end after 102 (about 1.7 s) and from 100.6 after 103 (about 2.4 s). A target that has
// already passed returns before any event is delivered. Returns WindowGone as soon as `deliverEvents` reports it.
PauseEnd PauseSeconds(std::int16_t seconds, const Clock& clock, const DeliverEvents& deliverEvents);

}  // namespace tamvesio
