#pragma once

#include "platform/clock.h"

namespace tamvesio::testing {

// A clock that stands still until the test moves it; moving past midnight starts the day again at 0.
class FakeClock final : public Clock {
public:
    explicit FakeClock(float secondsSinceMidnight = 0.0f) : m_now(secondsSinceMidnight) {}

    float SecondsSinceMidnight() const override { return static_cast<float>(m_now); }

    void Set(double secondsSinceMidnight) { m_now = secondsSinceMidnight; }

    void Advance(double seconds) {
        m_now += seconds;
        if (m_now >= SecondsPerDay) {
            m_now -= SecondsPerDay;
        }
    }

private:
    double m_now;
};

}  // namespace tamvesio::testing
