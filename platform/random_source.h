#pragma once

#include <random>

namespace tamvesio {

// A uniform random source that can be seeded again at any time.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Starts a new sequence that depends only on `seed` (for the quiz: the time of day).
    virtual void Reseed(float seed) = 0;

    // The next value, uniform in [0, 1); never 1.
    virtual float Next() = 0;
};

// The standard library's Mersenne Twister behind the interface above.
class StandardRandomSource final : public RandomSource {
public:
    void Reseed(float seed) override;
    float Next() override;

private:
    std::mt19937 m_engine;
};

}  // namespace tamvesio
