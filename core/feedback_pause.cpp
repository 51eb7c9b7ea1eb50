#include "core/feedback_pause.h"

#include "platform/rounding.h"

namespace tamvesio {

PauseEnd PauseSeconds(std::int16_t seconds, const Clock& clock, const DeliverEvents& deliverEvents) {
    const float start = clock.SecondsSinceMidnight();
    const std::int32_t target = RoundToInt32(start + seconds);

    // The clock starts again at 0 at midnight; a reading below the start belongs to the next day.
    auto read = [&clock, start] {
        const float now = clock.SecondsSinceMidnight();
        return now < start ? double{now} + SecondsPerDay : double{now};
    };

    for (double now = read(); now <= target; now = read()) {
        if (deliverEvents(static_cast<float>(target - now)) == EventStepResult::WindowGone) {
            return PauseEnd::WindowGone;
        }
    }
    return PauseEnd::TimeUp;
}

}  // namespace tamvesio
