#pragma once
// A navigation agent: walks its object straight toward a destination on the floor plane, with no
// path finding and no steering around others. The floor plane is the horizontal plane through the
// agent: every distance it measures leaves the height out, as if the destination stood at the
// agent's own height (a navigation mesh snaps it so).
//
// Phase: the agent moves in the physics step (phase 4 of host/core/Host.h), in the walk of the
// behaviours' physics steps, in hierarchy order. Each step, while enabled, with a destination and
// not stopped:
//   offset    = destination - position, height dropped;  remaining = |offset|
//   remaining > max(stoppingDistance, TOLERANCE):
//     desiredVelocity = offset / remaining * speed
//     step            = min(speed * dt, remaining - max(stoppingDistance - TOLERANCE, 0))
//     velocity        = offset / remaining * step / dt
//     with updatePosition the object moves by velocity * dt; with updateRotation it faces along it
//   otherwise (arrived) or stopped: velocity = desiredVelocity = 0
// The last step ends TOLERANCE inside the stopping distance, so that whoever measures the
// distance afterwards finds it within the stopping distance despite rounding, and the agent never
// creeps on by rounding errors.
// dt is the host's fixed step. Without updatePosition the agent walks a position of its own,
// which starts where the object is. Disabling the agent (or hiding its object) zeroes its
// velocities; the destination is kept. The result depends on nothing but these numbers.
#include <string>
#include <tuple>

#include "host/core/Math.h"
#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"

namespace host {

class NavMeshAgent : public Behaviour {
public:
    static constexpr float TOLERANCE = 1e-3f;

    // Scene-set fields.
    float speed = 3.5f;  // units per second
    float stoppingDistance = 0;
    bool updatePosition = true;
    bool updateRotation = true;

    // Sets the place to walk to; true. The agent walks from its next physics step on.
    bool SetDestination(Vector3 target);
    // Without a destination, where the agent stands.
    Vector3 Destination() const { return hasDestination ? destination : Position(); }
    bool HasDestination() const { return hasDestination; }
    // Drops the destination: the agent stands.
    void ResetPath();

    // Paused in place; the destination is kept.
    bool IsStopped() const { return isStopped; }
    void SetStopped(bool stopped);

    // Of the last physics step.
    Vector3 Velocity() const { return velocity; }
    Vector3 DesiredVelocity() const { return desiredVelocity; }
    // Along the floor plane to the destination; 0 without one.
    float RemainingDistance() const;

    // Where the agent stands: its object's position, or its own without updatePosition.
    Vector3 Position() const;
    // The distance between two points on the floor plane (height left out).
    static float FloorDistance(Vector3 a, Vector3 b);

    // The run-time state, for printouts.
    void PrintState(std::string& out) const;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnPhysicsStep() override;

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("speed", &NavMeshAgent::speed),
                               json::Field("stoppingDistance", &NavMeshAgent::stoppingDistance),
                               json::Field("updatePosition", &NavMeshAgent::updatePosition),
                               json::Field("updateRotation", &NavMeshAgent::updateRotation));
    }

private:
    Vector3 destination;
    bool hasDestination = false;
    bool isStopped = false;
    Vector3 velocity;
    Vector3 desiredVelocity;
    // Walked without updatePosition; follows the object while updatePosition is on.
    Vector3 simulatedPosition;
    bool simulatedSet = false;
};

}  // namespace host
