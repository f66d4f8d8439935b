#pragma once
// The host's uniform random source. Every host starts from the same seed, so a run repeats;
// tests seed it or script the next draws.
#include <cstdint>
#include <vector>

namespace host {

class Random {
public:
    // A whole number in [minInclusive, maxExclusive); minInclusive, with no draw, when that range
    // is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A number in [a, b], both ends included (either order).
    static float Range(float a, float b);

    // Starts the generator afresh from `seed`.
    static void Seed(std::uint32_t seed);
    // The next whole-number draws give these values, in order, then the generator takes over
    // again. A value outside the range asked for is moved to its nearest end.
    static void ScriptInts(std::vector<int> values);
    // The same for the draws of numbers.
    static void ScriptFloats(std::vector<float> values);

    static constexpr std::uint32_t DEFAULT_SEED = 5489;
};

}  // namespace host
