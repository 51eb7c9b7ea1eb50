/*
 * Checks PauseSeconds, which calls an event step repeatedly until the clock passes a target or the
 * step reports the window gone. With the fake clock, time moves only when the step advances it, so
 * lengths are checked closely without waiting. The last test sleeps on the real clock.
 */
#include "core/feedback_pause.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/fake_clock.h"

namespace tamvesio {
namespace {

using testing::FakeClock;

// An event step that lets fake time pass: each call "waits" a twentieth of a second, or less when the pause
// asks for less, and records what it was asked.
struct SteppingEvents {
    FakeClock& clock;
    int calls = 0;
    float smallestWait = 1e9f;
    float largestWait = 0.0f;

    EventStepResult operator()(float maxWaitSeconds) {
        ++calls;
        smallestWait = std::min(smallestWait, maxWaitSeconds);
        largestWait = std::max(largestWait, maxWaitSeconds);
        // The extra thousandth keeps time moving when the pause asks for a wait of 0; otherwise
        // the loop could stand still.
        clock.Advance(std::min(0.05, double{maxWaitSeconds} + 0.001));
        return EventStepResult::WindowOpen;
    }
};

struct PauseCase {
    const char* name;
    double start;
    double expectedLength;
};

class PauseOfTwoSeconds : public ::testing::TestWithParam<PauseCase> {};

TEST_P(PauseOfTwoSeconds, EndsJustPastTheNearestWholeSecond) {
    FakeClock clock;
    clock.Set(GetParam().start);
    SteppingEvents events{clock};
    // The lambda refers to `events`, so the counts land in this object even if the callable is
    // copied.
    const PauseEnd end = PauseSeconds(FeedbackSeconds, clock, [&events](float wait) { return events(wait); });

    EXPECT_EQ(end, PauseEnd::TimeUp);
    double elapsed = clock.SecondsSinceMidnight() - GetParam().start;
    // The clock restarts at midnight: from 86399.3 the pause ends near 1.0, and adding the day's
    // 86400 gives 1.7.
    if (elapsed < 0) {
        elapsed += SecondsPerDay;
    }
    EXPECT_NEAR(elapsed, GetParam().expectedLength, 0.01);
    EXPECT_GE(events.smallestWait, 0.0f) << "the pause never asks for a negative wait";
    EXPECT_LE(events.largestWait, GetParam().expectedLength + 0.01) << "nor for one beyond its target";
}

INSTANTIATE_TEST_SUITE_P(Starts, PauseOfTwoSeconds,
                         ::testing::Values(PauseCase{"rounds_down", 100.3, 1.7}, PauseCase{"rounds_up", 100.6, 2.4},
                                           PauseCase{"halfway_to_even", 100.5, 1.5},
                                           PauseCase{"just_before_midnight", 86399.3, 1.7},
                                           PauseCase{"target_at_midnight", 86397.75, 2.25}),
                         [](const auto& info) { return std::string(info.param.name); });

// From 100.3 the target is 100 - 1 = 99, already past.
TEST(PauseSeconds, ReturnsBeforeDeliveringAnyEventWhenTheTargetHasPassed) {
    FakeClock clock(100.3f);
    int calls = 0;
    const PauseEnd end = PauseSeconds(-1, clock, [&calls](float) {
        ++calls;
        return EventStepResult::WindowOpen;
    });
    EXPECT_EQ(end, PauseEnd::TimeUp);
    EXPECT_EQ(calls, 0);
}

// A second call would deliver events for a window that no longer exists.
TEST(PauseSeconds, StopsAtOnceWhenTheWindowIsGone) {
    FakeClock clock(100.3f);
    int calls = 0;
    const PauseEnd end = PauseSeconds(FeedbackSeconds, clock, [&calls](float) {
        ++calls;
        return EventStepResult::WindowGone;
    });
    EXPECT_EQ(end, PauseEnd::WindowGone);
    EXPECT_EQ(calls, 1);
}

TEST(PauseSeconds, LastsAboutTheGivenSecondsOnTheRealClock) {
    SystemClock clock;
    const auto begun = std::chrono::steady_clock::now();
    PauseSeconds(1, clock, [](float wait) {
        std::this_thread::sleep_for(std::chrono::duration<float>(wait));
        return EventStepResult::WindowOpen;
    });
    // Measured on the steady clock, which a change of the time of day does not shift.
    const std::chrono::duration<double> lasted = std::chrono::steady_clock::now() - begun;
    // One second from any start ends after 0.5 to 1.5 s; the bounds leave room for a loaded machine.
    EXPECT_GE(lasted.count(), 0.45);
    EXPECT_LE(lasted.count(), 2.5);
}

}  // namespace
}  // namespace tamvesio
