#include "platform/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include <gtest/gtest.h>

namespace tamvesio {
namespace {

TEST(SystemClockTest, IsWithinTheDay) {
    const SystemClock clock;
    for (int i = 0; i < 1000; ++i) {
        const float now = clock.SecondsSinceMidnight();
        ASSERT_GE(now, 0.0f);
        ASSERT_LT(now, SecondsPerDay);
    }
}

TEST(SystemClockTest, AgreesWithTheLocalTimeOfDay) {
    const SystemClock clock;
    const float reading = clock.SecondsSinceMidnight();
    const std::time_t t = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &t);
#else
    localtime_r(&t, &local);
#endif
    const double expected = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
    // Within two seconds, or both sides of midnight.
    const double difference = std::fabs(reading - expected);
    EXPECT_TRUE(difference < 2.0 || difference > SecondsPerDay - 2.0) << reading << " against " << expected;
}

TEST(SystemClockTest, HasAFraction) {
    // Over about 50 ms of readings, at least two differ: the clock is finer than whole seconds.
    const SystemClock clock;
    const float first = clock.SecondsSinceMidnight();
    bool changed = false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
    while (!changed && std::chrono::steady_clock::now() < until) {
        changed = clock.SecondsSinceMidnight() != first;
    }
    EXPECT_TRUE(changed);
}

}  // namespace
}  // namespace tamvesio
