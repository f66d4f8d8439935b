/*
 * Draws whole numbers and floats from one Mersenne Twister, unless a script supplies the values.
 * Both Range overloads look first at the queue of their own kind and turn to the generator once it
 * is empty. Seed and the Script methods change the same RandomState that the draws read.
 */
#include "host/core/Random.h"

#include <deque>
#include <random>

#include "host/core/HostScoped.h"

namespace host {
namespace {

struct RandomState {
    // The algorithm's sequence is fixed by the standard, so runs repeat on every platform.
    std::mt19937 generator{Random::DEFAULT_SEED};
    std::deque<int> scriptedInts;
    std::deque<float> scriptedFloats;
};

RandomState& State() {
    return HostScoped<RandomState>::Get();
}

}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    // Leaves before the state is touched, so no scripted value is used up, and keeps `span` at 1
    // or more for the modulo below.
    if (maxExclusive <= minInclusive) return minInclusive;
    RandomState& state = State();
    if (!state.scriptedInts.empty()) {
        int value = state.scriptedInts.front();
        state.scriptedInts.pop_front();
        return value < minInclusive ? minInclusive : value >= maxExclusive ? maxExclusive - 1 : value;
    }
    // Multiply and shift, redrawing the few values that would favour part of the range.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // This is 2^32 modulo `span`: for a span of 6 it is 4, so a product whose low half is 0 to 3
    // is drawn again.
    std::uint32_t threshold = static_cast<std::uint32_t>(-span) % span;
    std::uint64_t product;
    do {
        product = static_cast<std::uint64_t>(state.generator()) * span;
    } while (static_cast<std::uint32_t>(product) < threshold);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(product >> 32));
}

float Random::Range(float a, float b) {
    RandomState& state = State();
    // Sorted for the final clamp alone; the interpolation runs from a to b as given.
    float low = a < b ? a : b, high = a < b ? b : a;
    float value;
    if (!state.scriptedFloats.empty()) {
        value = state.scriptedFloats.front();
        state.scriptedFloats.pop_front();
    } else {
        double unit = static_cast<double>(state.generator()) / 4294967295.0;  // both ends reachable
        value = static_cast<float>(a + (static_cast<double>(b) - a) * unit);
    }
    return value < low ? low : value > high ? high : value;
}

void Random::Seed(std::uint32_t seed) {
    // Scripted values stay queued and still come first.
    State().generator.seed(seed);
}

void Random::ScriptInts(std::vector<int> values) {
    // Replaces what is left of an earlier script; an empty list clears it.
    State().scriptedInts.assign(values.begin(), values.end());
}

void Random::ScriptFloats(std::vector<float> values) {
    State().scriptedFloats.assign(values.begin(), values.end());
}

}  // namespace host
