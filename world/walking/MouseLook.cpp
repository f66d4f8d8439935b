/*
 * Gathers yaw and pitch in two target rotations, one for the body and one for the camera, and
 * carries them to the transforms at once or by a smoothed step. Init has to copy the current
 * rotations first, because LookRotation multiplies onto the stored targets and would otherwise
 * turn from identity. LookAtRotation replaces both targets outright, so later look input carries
 * on from the point looked at. Both ways of turning end by refreshing the cursor lock.
 */
#include "world/walking/MouseLook.h"

#include "host/core/Host.h"
#include "host/core/Input.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "world/walking/MobileInput.h"

namespace {
float FrameTime() {
    return host::Host::Current().DeltaTime();
}
}  // namespace

void MouseLook::Init(const host::Object& character, const host::Object& camera) {
    m_CharacterTargetRot = character.GetTransform().localRotation;
    m_CameraTargetRot = camera.GetTransform().localRotation;
}

float MouseLook::Sway(float value, float dt) {
    // The pull shifts the random range against the value: at value 10 and dt 0.02 it is 0.2, so
    // the step falls between -0.6 and 0.2 and tends back to zero.
    const float pull = COMPENSATION_MOD * value * dt;
    return value + host::Random::Range(-SHAKING_MOD * dt - pull, SHAKING_MOD * dt - pull);
}

void MouseLook::LookRotation(host::Object& character, host::Object& camera, bool shaking) {
    const float dt = FrameTime();
    if (shaking) {
        shakingX = Sway(shakingX, dt);
        shakingY = Sway(shakingY, dt);
    } else {
        shakingX = shakingY = 0;
    }
    host::Vector2 look;
    if (MobileInput* input = character.GetComponent<MobileInput>())
        look = input->GetLookDelta();
    else
        host::log::Warning(character.name + " has no MobileInput to look with");
    // The look delta is finger travel since the last read and takes no dt, while the sway is a
    // rate and needs it.
    const float yaw = XSensitivity * (look.x + shakingY * dt);
    const float pitch = YSensitivity * (look.y + shakingX * dt);

    m_CharacterTargetRot = m_CharacterTargetRot * host::Quaternion::AngleAxis(yaw, host::Vector3::Up());
    m_CameraTargetRot = m_CameraTargetRot * host::Quaternion::AngleAxis(-pitch, host::Vector3::Right());
    if (clampVerticalRotation)
        m_CameraTargetRot =
            host::Quaternion::LimitAboutAxis(m_CameraTargetRot, host::Axis::X, MinimumX, MaximumX);
    if (clampHorizontalRotation)
        m_CharacterTargetRot =
            host::Quaternion::LimitAboutAxis(m_CharacterTargetRot, host::Axis::Y, MinimumY, MaximumY);

    if (smooth) {
        SmoothTowardTargets(character, camera, dt);
    } else {
        character.GetTransform().localRotation = m_CharacterTargetRot;
        camera.GetTransform().localRotation = m_CameraTargetRot;
    }
    UpdateCursorLock();
}

void MouseLook::LookAtRotation(host::Object& character, host::Object& camera, host::Vector3 target) {
    const host::Vector3 direction = (target - character.GetTransform().Position()).Normalized();
    const host::Vector3 angles = host::Quaternion::LookRotation(direction).EulerAngles();
    m_CharacterTargetRot = host::Quaternion::Euler(0, angles.y, 0);
    m_CameraTargetRot = host::Quaternion::Euler(angles.x, 0, 0);
    if (clampVerticalRotation)
        m_CameraTargetRot =
            host::Quaternion::LimitAboutAxis(m_CameraTargetRot, host::Axis::X, MinimumX, MaximumX);
    // One call covers only part of the remaining turn, a tenth at smoothTime 5 and dt 0.02, so
    // facing the target takes repeated calls over several frames.
    SmoothTowardTargets(character, camera, FrameTime());
    UpdateCursorLock();
}

void MouseLook::SmoothTowardTargets(host::Object& character, host::Object& camera, float dt) const {
    host::Quaternion& body = character.GetTransform().localRotation;
    host::Quaternion& eye = camera.GetTransform().localRotation;
    body = host::Quaternion::Slerp(body, m_CharacterTargetRot, smoothTime * dt);
    eye = host::Quaternion::Slerp(eye, m_CameraTargetRot, smoothTime * dt);
}

void MouseLook::SetCursorLock(bool value) {
    lockCursor = value;
    // The cursor is released right here because UpdateCursorLock returns early once lockCursor is
    // false and would leave it locked and hidden.
    if (!lockCursor) {
        host::Cursor::SetLockState(host::CursorLockMode::None);
        host::Cursor::SetVisible(true);
    }
}

void MouseLook::UpdateCursorLock() {
    if (!lockCursor) return;
    if (host::Input::GetKeyUp(host::Key::Escape))
        m_cursorIsLocked = false;
    else if (host::Input::GetPointerUp())
        m_cursorIsLocked = true;
    host::Cursor::SetLockState(m_cursorIsLocked ? host::CursorLockMode::Locked : host::CursorLockMode::None);
    host::Cursor::SetVisible(!m_cursorIsLocked);
}
