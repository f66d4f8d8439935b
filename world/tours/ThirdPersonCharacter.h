#pragma once
// The guide's body: turns toward where it walks, or toward the player while it stands, and drives
// the animator's "Forward" parameter. Its position comes from the navigation agent alone; the
// ground is never probed, so every move only adds the extra gravity force to the body.
#include <tuple>

#include "host/core/Math.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/physics/Collider.h"
#include "host/physics/Rigidbody.h"
#include "host/render/Animator.h"
#include "host/scene/ComponentRegistry.h"

class ThirdPersonCharacter : public host::Behaviour {
public:
    static constexpr float FORWARD_DAMP_TIME = 0.1f;

    float m_MovingTurnSpeed = 360;      // degrees per second
    float m_StationaryTurnSpeed = 180;  // degrees per second
    float m_JumpPower = 12;
    float m_GravityMultiplier = 2;
    float m_RunCycleLegOffset = 0.2f;
    float m_MoveSpeedMultiplier = 1;
    float m_AnimSpeedMultiplier = 1;
    float m_GroundCheckDistance = 0.1f;

    host::Ref<host::Rigidbody> m_Rigidbody;
    host::Ref<host::Animator> m_Animator;
    host::Ref<host::CapsuleCollider> m_Capsule;
    float m_CapsuleHeight = 0;
    host::Vector3 m_CapsuleCenter;
    bool m_IsGrounded = false;  // never becomes true
    float m_TurnAmount = 0;
    float m_ForwardAmount = 0;
    host::Vector3 m_GroundNormal = host::Vector3::Up();
    host::Ref<host::Object> player;

    void Move(host::Vector3 move, bool crouch, bool jump);

    void OnBeforeFirstFrame() override;

    static constexpr auto Fields() {
        using host::json::Field;
        using C = ThirdPersonCharacter;
        return std::make_tuple(Field("m_MovingTurnSpeed", &C::m_MovingTurnSpeed),
                               Field("m_StationaryTurnSpeed", &C::m_StationaryTurnSpeed),
                               Field("m_JumpPower", &C::m_JumpPower),
                               Field("m_GravityMultiplier", &C::m_GravityMultiplier),
                               Field("m_RunCycleLegOffset", &C::m_RunCycleLegOffset),
                               Field("m_MoveSpeedMultiplier", &C::m_MoveSpeedMultiplier),
                               Field("m_AnimSpeedMultiplier", &C::m_AnimSpeedMultiplier),
                               Field("m_GroundCheckDistance", &C::m_GroundCheckDistance));
    }

private:
    // The move in the body's own frame, flat on the ground.
    host::Vector3 LocalFlat(host::Vector3 move) const;
};
