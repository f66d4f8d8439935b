// The random source: its ranges, a seed that repeats a run, and scripted draws.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <vector>

#include "host/core/Host.h"
#include "host/core/Random.h"
#include "tests/support/HostFixture.h"

namespace {

using host::Random;

// Draws through the static calls of Random, whose state the tests set with Seed, with scripted
// values or by building a new host. Equal seeds must give equal sequences, and scripted values are
// handed out ahead of generated ones without using those up.
class RandomTest : public testsupport::HostTest {};

TEST_F(RandomTest, DrawsStayInTheirRangesAndReachEveryWholeNumber) {
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        int n = Random::Range(1, 4);
        ASSERT_TRUE(n >= 1 && n < 4) << n;
        seen.insert(n);
        float f = Random::Range(-2.5f, 2.5f);
        ASSERT_TRUE(f >= -2.5f && f <= 2.5f) << f;
        // Float bounds may come in either order, and both ends are allowed. Whole numbers exclude
        // the upper bound, so Range(1, 4) gives 1, 2 or 3.
        float reversed = Random::Range(3.0f, 1.0f);
        ASSERT_TRUE(reversed >= 1 && reversed <= 3) << reversed;
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    // The widest range and an empty one.
    for (int i = 0; i < 100; ++i) ASSERT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // With no whole number to choose from, equal or reversed bounds give the first one.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(0.5f, 0.5f), 0.5f);
}

TEST_F(RandomTest, ASeedRepeatsTheDrawsAndEveryHostStartsFromTheSameOne) {
    auto draws = [] {
        std::vector<float> out;
        for (int i = 0; i < 5; ++i) out.push_back(static_cast<float>(Random::Range(0, 1000)));
        for (int i = 0; i < 5; ++i) out.push_back(Random::Range(0.0f, 500.0f));
        return out;
    };
    auto first = draws();
    host::HostSettings settings;
    settings.packageDir = packageDir;
    settings.settingsDir = settingsDir;
    // The old host is gone before the next is built, so the two never exist side by side.
    host.reset();
    host = std::make_unique<host::Host>(settings);
    EXPECT_EQ(draws(), first);

    Random::Seed(7);
    auto seven = draws();
    EXPECT_NE(seven, first);
    Random::Seed(7);
    EXPECT_EQ(draws(), seven);
}

TEST_F(RandomTest, ScriptedDrawsComeFirstInsideTheRangeAskedFor) {
    Random::ScriptInts({2, 9, -4});
    Random::ScriptFloats({0.25f, 800});
    EXPECT_EQ(Random::Range(1, 4), 2);
    EXPECT_EQ(Random::Range(5, 5), 5);  // an empty range takes no scripted value
    // Scripted values are pulled into the range: 9 becomes 3, the highest that Range(1, 4) can
    // give, and -4 becomes 1. Likewise 800 becomes 500 below.
    EXPECT_EQ(Random::Range(1, 4), 3);
    EXPECT_EQ(Random::Range(1, 4), 1);
    EXPECT_FLOAT_EQ(Random::Range(0.0f, 1.0f), 0.25f);
    EXPECT_FLOAT_EQ(Random::Range(0.0f, 500.0f), 500);

    // Then the generator again, where it would have been.
    Random::Seed(3);
    int unscripted = Random::Range(0, 1000000);
    Random::Seed(3);
    Random::ScriptInts({1});
    EXPECT_EQ(Random::Range(0, 1000000), 1);
    // The scripted draw did not advance the generator, so this is still the first number after
    // Seed(3).
    EXPECT_EQ(Random::Range(0, 1000000), unscripted);
}

}  // namespace
