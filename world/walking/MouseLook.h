#pragma once
// Turning the player: the body turns about the vertical (yaw), the camera about its horizontal
// axis (pitch), each toward a target rotation relative to its parent. Look input comes from the
// touch look pad of the body's MobileInput, in degrees per unit of sensitivity. While it locks the
// cursor, Escape frees it and the next release of the primary button locks it again.
#include <tuple>

#include "host/core/Math.h"
#include "host/core/Object.h"
#include "host/formats/Json.h"

class MouseLook {
public:
    // Strength of the view sway and its pull back toward the centre, per second.
    static constexpr float SHAKING_MOD = 20;
    static constexpr float COMPENSATION_MOD = 1;

    float XSensitivity = 2;
    float YSensitivity = 2;
    bool clampVerticalRotation = true;
    float MinimumX = -90;  // camera pitch limits, degrees
    float MaximumX = 90;
    bool clampHorizontalRotation = true;
    float MinimumY = -90;  // body yaw limits, degrees
    float MaximumY = 90;
    bool smooth = false;
    float smoothTime = 5;
    bool lockCursor = true;

    host::Quaternion m_CharacterTargetRot = host::Quaternion::Identity();
    host::Quaternion m_CameraTargetRot = host::Quaternion::Identity();
    bool m_cursorIsLocked = true;
    float shakingX = 0, shakingY = 0;

    void Init(const host::Object& character, const host::Object& camera);
    // One frame of look input; `shaking` adds a random sway.
    void LookRotation(host::Object& character, host::Object& camera, bool shaking);
    // Turns body and camera smoothly to face `target`.
    void LookAtRotation(host::Object& character, host::Object& camera, host::Vector3 target);
    void SetCursorLock(bool value);
    void UpdateCursorLock();

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(
            Field("XSensitivity", &MouseLook::XSensitivity), Field("YSensitivity", &MouseLook::YSensitivity),
            Field("clampVerticalRotation", &MouseLook::clampVerticalRotation),
            Field("MinimumX", &MouseLook::MinimumX), Field("MaximumX", &MouseLook::MaximumX),
            Field("clampHorizontalRotation", &MouseLook::clampHorizontalRotation),
            Field("MinimumY", &MouseLook::MinimumY), Field("MaximumY", &MouseLook::MaximumY),
            Field("smooth", &MouseLook::smooth), Field("smoothTime", &MouseLook::smoothTime),
            Field("lockCursor", &MouseLook::lockCursor));
    }

private:
    // A random walk of one sway value, pulled back toward zero.
    static float Sway(float value, float dt);
    // Body and camera move toward their targets by the smoothing factor of this frame.
    void SmoothTowardTargets(host::Object& character, host::Object& camera, float dt) const;
};
