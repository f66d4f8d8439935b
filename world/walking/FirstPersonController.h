#pragma once
// Walking the player in first person: the movement joystick moves the body along the ground at
// walk speed, "Jump" jumps, footsteps sound as the step cycle passes each interval, the camera
// bobs while walking and dips on landing, and the look pad turns body and camera (MouseLook).
//
// With controls off the frame step does nothing and the physics step moves the player only
// vertically; the step cycle then goes by the navigation agent's speed, but without joystick input
// it stands still, so no footsteps sound while a tour walks the player.
#include <tuple>
#include <vector>

#include "host/assets/Asset.h"
#include "host/core/Math.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/formats/Json.h"
#include "host/media/AudioSource.h"
#include "host/physics/CharacterController.h"
#include "host/scene/Camera.h"
#include "host/scene/ComponentRegistry.h"
#include "world/walking/HeadBob.h"
#include "world/walking/LandingBob.h"
#include "world/walking/MouseLook.h"

class FirstPersonController : public host::Behaviour {
public:
    // Share of the controller's velocity given as an impulse to a loose body it walks into.
    static constexpr float PUSH_FACTOR = 0.1f;

    FirstPersonController() = default;

    bool requiresMousePress = true;  // the view turns only while the primary pointer is held
    bool controlsEnabled = false;
    float walkSpeed = 2;
    float jumpSpeed = 4;
    float stickToGroundForce = 10;
    float gravityMultiplier = 2;
    float stepInterval = 2;
    MouseLook mouseLook;
    bool useHeadBob = true;
    HeadBob headBob;
    LandingBob jumpBob;
    std::vector<host::AudioClipRef> footstepSounds;  // the hall's step sounds
    host::AudioClipRef jumpSound;
    host::AudioClipRef landSound;
    bool randomRotation = false;  // view sway

    void OnEnabled() override;
    void OnDisabled() override;
    void OnBeforeFirstFrame() override;
    void OnEveryFrame() override;
    void OnPhysicsStep() override;
    void OnControllerHit(const host::ControllerHitInfo& hit) override;

    void EnableControls(bool enable) { controlsEnabled = enable; }
    void SetMouseSensetivity(float value) { mouseLook.XSensitivity = mouseLook.YSensitivity = value; }
    void LockCursor(bool locked) { mouseLook.SetCursorLock(locked); }
    // Turns body and camera toward a point, whether or not controls are on.
    void RotateViewAt(host::Vector3 target);

    host::Vector2 Input() const { return input; }
    host::Vector3 MoveDirection() const { return moveDir; }
    bool Jumping() const { return jumping; }
    bool MousePressed() const { return mousePressed; }

    static constexpr auto Fields() {
        using host::json::Field;
        using C = FirstPersonController;
        return std::make_tuple(
            Field("requiresMousePress", &C::requiresMousePress),
            Field("controlsEnabled", &C::controlsEnabled), Field("m_WalkSpeed", &C::walkSpeed),
            Field("m_JumpSpeed", &C::jumpSpeed), Field("m_StickToGroundForce", &C::stickToGroundForce),
            Field("m_GravityMultiplier", &C::gravityMultiplier), Field("m_StepInterval", &C::stepInterval),
            Field("m_MouseLook", &C::mouseLook), Field("m_UseHeadBob", &C::useHeadBob),
            Field("m_HeadBob", &C::headBob), Field("m_JumpBob", &C::jumpBob),
            Field("m_FootstepSounds", &C::footstepSounds), Field("m_JumpSound", &C::jumpSound),
            Field("m_LandSound", &C::landSound), Field("randomRotation", &C::randomRotation));
    }
    static constexpr auto Operations() {
        using host::Operation;
        using C = FirstPersonController;
        return std::make_tuple(Operation("EnableControls", &C::EnableControls),
                               Operation("SetMouseSensetivity", &C::SetMouseSensetivity),
                               Operation("LockCursor", &C::LockCursor));
    }

private:
    // The movement input and the speed for this physics step.
    void ReadInput(float& speed);
    // The joystick direction along the ground under the player.
    host::Vector3 GroundDirection() const;
    void ProgressStepCycle(float speed, float dt);
    void UpdateCameraPosition(float speed, float dt);
    void PlayFootStepAudio();
    void PlayLandingSound();
    void PlayJumpSound();
    void PlayOnce(const host::AudioClipRef& clip);
    void RotateView();
    host::Object* CameraObject() const;

    host::Ref<host::Camera> camera;
    host::Ref<host::CharacterController> characterController;
    host::Ref<host::AudioSource> audioSource;
    bool jump = false;
    host::Vector2 input;
    host::Vector3 moveDir;
    host::CollisionFlags collisionFlags = host::CollisionFlags::None;
    bool previouslyGrounded = false;
    host::Vector3 originalCameraPosition;
    float stepCycle = 0;
    float nextStep = 0;
    bool jumping = false;
    bool mousePressed = false;
    bool agentWarned = false;
};
