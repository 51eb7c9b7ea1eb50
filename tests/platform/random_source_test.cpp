/*
 * Checks that StandardRandomSource repeats its sequence for a repeated seed, keeps close seeds
 * apart, and draws floats from 0 up to but not including 1 that scale to a file number. Draws
 * seeds a new source and collects its output, so tests can compare whole vectors. The evenness
 * test instead reseeds one source before each pick, so it judges first draws, not a running
 * sequence.
 */
#include "platform/random_source.h"

#include <array>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace tamvesio {
namespace {

std::vector<float> Draws(float seed, int count) {
    StandardRandomSource random;
    random.Reseed(seed);
    std::vector<float> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(random.Next());
    }
    return draws;
}

TEST(StandardRandomSourceTest, TheSameSeedGivesTheSameSequence) {
    EXPECT_EQ(Draws(100.25f, 50), Draws(100.25f, 50));
    EXPECT_EQ(Draws(0.0f, 50), Draws(0.0f, 50));
}

TEST(StandardRandomSourceTest, ReseedStartsTheSequenceAgain) {
    StandardRandomSource random;
    random.Reseed(43210.5f);
    const float first = random.Next();
    random.Next();
    random.Reseed(43210.5f);
    EXPECT_EQ(random.Next(), first);
}

TEST(StandardRandomSourceTest, SeedsAFractionApartGiveDifferentSequences) {
    EXPECT_NE(Draws(100.25f, 10), Draws(100.5f, 10));
    EXPECT_NE(Draws(100.0f, 10), Draws(100.0078125f, 10));  // 1/128 apart
    // Between 65536 and 131072 floats lie 1/128 apart, so these two seeds are neighbours: even the
    // last bit of the seed has to count.
    EXPECT_NE(Draws(86399.9921875f, 10), Draws(86399.984375f, 10));
}

TEST(StandardRandomSourceTest, DrawsLieInZeroToOneAndNeverReachOne) {
    const std::vector<float> draws = Draws(12345.678f, 200'000);
    for (const float draw : draws) {
        ASSERT_GE(draw, 0.0f);
        ASSERT_LT(draw, 1.0f);
        // 24 bits: every draw is a whole multiple of 2^-24, so times 70 it never rounds up to 70.
        ASSERT_EQ(std::ldexp(draw, 24), std::floor(std::ldexp(draw, 24)));
        // The largest such draw, 1 - 2^-24, gives about 69.999996, so floor gives 69.
        ASSERT_LT(std::floor(double{draw} * 70), 70.0);
    }
}

TEST(StandardRandomSourceTest, EveryQuestionFileComesUpEvenly) {
    // 70 000 picks, each from a fresh seed as the quiz makes them: every file about 1000 times.
    std::array<int, 70> counts{};
    StandardRandomSource random;
    for (int i = 0; i < 70'000; ++i) {
        // Steps of 1/128 are exact in a float of this size (36000 to about 36547), so no two picks
        // share a seed.
        random.Reseed(36000.0f + static_cast<float>(i) * 0.0078125f);
        const auto file = static_cast<int>(std::floor(double{random.Next()} * 70));
        ASSERT_GE(file, 0);
        ASSERT_LT(file, 70);
        ++counts[static_cast<std::size_t>(file)];
    }
    for (const int count : counts) {
        // An even spread of 1000 has a standard deviation of about 31, so the bounds leave nearly
        // five of them on each side.
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}

TEST(StandardRandomSourceTest, WorksWithoutAReseed) {
    StandardRandomSource random;
    const float draw = random.Next();
    EXPECT_GE(draw, 0.0f);
    EXPECT_LT(draw, 1.0f);
}

}  // namespace
}  // namespace tamvesio
