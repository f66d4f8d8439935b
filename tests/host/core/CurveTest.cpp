// Keyframed curves: Hermite segments with the keys' tangents, held values outside the keys.
#include <gtest/gtest.h>

#include <limits>

#include "host/core/Curve.h"

namespace {

using host::Curve;

TEST(CurveTest, EvaluatesWorkedValues) {
    const float INF = std::numeric_limits<float>::infinity();
    const Curve flat({{0, 0}, {1, 1}});                                 // tangents 0: eases in and out
    const Curve straight({{2, 2, 1, 1}, {0, 0, 1, 1}});                 // given out of order; span 2
    const Curve wave({{0, 0}, {0.5f, 1}, {1, 0}, {1.5f, -1}, {2, 0}});  // a head-bob shape
    const Curve stepped({{0, 3, 0, INF}, {1, 7}});                      // holds until the next key
    const struct {
        const Curve* curve;
        float time, value;
    } cases[] = {
        {&flat, 0, 0},           {&flat, 0.25f, 0.15625f}, {&flat, 0.5f, 0.5f},
        {&flat, 1, 1},           {&flat, -3, 0},           {&flat, 9, 1},
        {&straight, 0.5f, 0.5f}, {&straight, 1.5f, 1.5f},  {&wave, 0.25f, 0.5f},
        {&wave, 0.5f, 1},        {&wave, 1.25f, -0.5f},    {&wave, 1.75f, -0.5f},
        {&stepped, 0.9f, 3},     {&stepped, 1, 7},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.curve->Evaluate(c.time), c.value) << c.time;

    EXPECT_EQ(straight.Keys().front().time, 0);
    EXPECT_EQ(wave.EndTime(), 2);
    EXPECT_EQ(Curve().Evaluate(1), 0);
    EXPECT_EQ(Curve().EndTime(), 0);
    EXPECT_EQ(Curve({{1, 4}}).Evaluate(0), 4);
    EXPECT_EQ(flat.Evaluate(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
