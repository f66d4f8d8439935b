/*
 * Places the camera around its rest position by reading one curve at two phases, which grow with
 * the distance walked and wrap at the curve's end.
 */
#include "world/walking/HeadBob.h"

#include <cmath>

void HeadBob::Setup(host::Vector3 restPosition, float baseInterval) {
    rest = restPosition;
    interval = baseInterval;
    cycleX = cycleY = 0;
}

float HeadBob::Advance(float position, float amount) const {
    const float length = curve.EndTime();
    position += amount;
    return length > 0 ? std::fmod(position, length) : 0;
}

host::Vector3 HeadBob::Step(float speed, float dt) {
    const host::Vector3 position{rest.x + curve.Evaluate(cycleX) * horizontalRange,
                                 rest.y + curve.Evaluate(cycleY) * verticalRange, rest.z};
    // An interval of 0 would stall the cycle at infinity; it then stands still.
    const float amount = interval > 0 ? speed * dt / interval : 0;
    // With interval 2, speed 2 and dt 0.02, cycleX gains 0.02 and, at ratio 2, cycleY gains 0.04.
    cycleX = Advance(cycleX, amount);
    cycleY = Advance(cycleY, amount * verticalToHorizontalRatio);
    return position;
}
