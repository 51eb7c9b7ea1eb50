#pragma once

#include <chrono>
#include <stdexcept>

namespace tamvesio {

// Whatever keeps the observer from measuring: it ends with a message on standard error and status 1.
class Failure : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Steady = std::chrono::steady_clock;

inline double Ms(Steady::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace tamvesio
