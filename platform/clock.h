#pragma once

namespace tamvesio {

inline constexpr float SecondsPerDay = 86400.0f;

// The time of day. An interface so that the pause and the question pick can run against a fake clock in tests.
class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since local midnight with their fraction, in [0, 86400). Starts again at 0 at midnight.
    virtual float SecondsSinceMidnight() const = 0;
};

// The computer's own clock, in local time.
class SystemClock final : public Clock {
public:
    float SecondsSinceMidnight() const override;
};

}  // namespace tamvesio
