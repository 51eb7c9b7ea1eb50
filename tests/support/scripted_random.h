#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/random_source.h"

namespace tamvesio::testing {

// Gives back the draws it was handed, in turn, and remembers every seed it was given.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<float> draws) : m_draws(std::move(draws)) {}

    void Reseed(float seed) override { m_seeds.push_back(seed); }

    float Next() override {
        const float draw = m_draws[m_next % m_draws.size()];
        ++m_next;
        return draw;
    }

    const std::vector<float>& Seeds() const { return m_seeds; }

private:
    std::vector<float> m_draws;
    std::size_t m_next = 0;
    std::vector<float> m_seeds;
};

}  // namespace tamvesio::testing
