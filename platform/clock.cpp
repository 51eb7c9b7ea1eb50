#include "platform/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace tamvesio {

namespace {

// The broken-down local time of `t`.
std::tm LocalTime(std::time_t t) {
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &t);
#else
    localtime_r(&t, &local);
#endif
    return local;
}

}  // namespace

float SystemClock::SecondsSinceMidnight() const {
    using namespace std::chrono;
    const system_clock::duration sinceEpoch = system_clock::now().time_since_epoch();
    const seconds wholeSeconds = floor<seconds>(sinceEpoch);
    const double fraction = duration<double>(sinceEpoch - wholeSeconds).count();

    const std::tm local = LocalTime(system_clock::to_time_t(system_clock::time_point(wholeSeconds)));
    // tm_sec is 60 during a leap second; count it as the last second of its minute.
    const int second = local.tm_sec < 60 ? local.tm_sec : 59;
    const double sinceMidnight = local.tm_hour * 3600.0 + local.tm_min * 60.0 + second + fraction;

    // The last few milliseconds of the day would round up to 86400 in single precision; keep them below it.
    const float result = static_cast<float>(sinceMidnight);
    return result < SecondsPerDay ? result : std::nextafter(SecondsPerDay, 0.0f);
}

}  // namespace tamvesio
