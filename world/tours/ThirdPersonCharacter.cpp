/*
 * Turns a world-space velocity into a turn, an animator value and an extra force. Each move is
 * brought into the body's own frame, where x and z give the turn angle and z alone gives the
 * forward amount. AICharacterControl calls the move method every frame, also with zero while the
 * guide stands, and the turn, damping and force all rely on that steady call.
 */
#include "world/tours/ThirdPersonCharacter.h"

#include <algorithm>
#include <cmath>

#include "content/Constants.h"
#include "host/core/Host.h"
#include "host/core/Log.h"
#include "host/physics/Physics.h"

void ThirdPersonCharacter::OnBeforeFirstFrame() {
    m_Animator = GetObject().GetComponentInChildren<host::Animator>(true);
    m_Rigidbody = GetObject().GetComponent<host::Rigidbody>();
    m_Capsule = GetObject().GetComponent<host::CapsuleCollider>();
    if (m_Capsule) {
        m_CapsuleHeight = m_Capsule->height;
        m_CapsuleCenter = m_Capsule->center;
    }
    // Physics must not tip or spin the body; its heading is set by the rotation in Move.
    if (m_Rigidbody) m_Rigidbody->constraints = host::RigidbodyConstraints::FreezeRotation;
    if (!m_Animator) host::log::Warning(GetObject().name + " has no Animator to animate");
    if (!m_Rigidbody) host::log::Warning(GetObject().name + " has no Rigidbody to carry its weight");
}

host::Vector3 ThirdPersonCharacter::LocalFlat(host::Vector3 move) const {
    // Only lengths above 1 are cut down, so a slow move keeps its smaller forward amount.
    if (move.Length() > 1) move = move.Normalized();
    host::Vector3 local = GetTransform().InverseTransformDirection(move);
    return host::Vector3::ProjectOnPlane(local, m_GroundNormal);
}

void ThirdPersonCharacter::Move(host::Vector3 move, bool crouch, bool jump) {
    // Never grounded: crouching and jumping have nothing to act on.
    (void)crouch;
    (void)jump;
    host::Vector3 local = LocalFlat(move);
    // The angle is in radians, 0 straight ahead and positive to the right: local (1, 0, 1) gives
    // about 0.785.
    m_TurnAmount = std::atan2(local.x, local.z);
    m_ForwardAmount = local.z;
    if (local == host::Vector3::Zero()) {
        // Standing: face the player.
        if (!player) player = host::Host::Current().FindWithTag(Constants::PLAYER_TAG);
        if (player) {
            const host::Vector3 toPlayer =
                LocalFlat(player->GetTransform().Position() - GetTransform().Position());
            // Only the turn is replaced; the forward amount stays 0, so the guide turns on the
            // spot with no walking animation.
            m_TurnAmount = std::atan2(toPlayer.x, toPlayer.z);
        }
    }
    const float dt = host::Host::Current().DeltaTime();
    // Blends the two turn speeds by forward amount: with 180 and 360, an amount of 0.5 gives 270.
    // Backward moves clamp to the stationary speed.
    const float turnSpeed = m_StationaryTurnSpeed + (m_MovingTurnSpeed - m_StationaryTurnSpeed) *
                                                        std::clamp(m_ForwardAmount, 0.0f, 1.0f);
    // The step shrinks with the remaining angle, so the turn eases out: 1.57 radians at speed 180
    // and dt 0.02 turns about 5.7 degrees.
    GetTransform().Rotate(host::Vector3::Up(), m_TurnAmount * turnSpeed * dt, host::Space::Self);

    if (m_Rigidbody)
        m_Rigidbody->AddForce(host::Physics::Gravity() * m_GravityMultiplier - host::Physics::Gravity());
    if (m_Animator) {
        m_Animator->SetFloat("Forward", m_ForwardAmount, FORWARD_DAMP_TIME, dt);
        m_Animator->speed = 1;
    }
}

HOST_COMPONENT(ThirdPersonCharacter);
