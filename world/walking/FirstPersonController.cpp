/*
 * Walks a CharacterController and turns its camera, with the work split between two callbacks.
 * Each frame handles looking, latches a jump press and detects landings; each physics step turns
 * input into a velocity, moves the body, then advances step sounds and head bob. moveDir carries
 * the vertical speed from step to step, while jump, jumping and previouslyGrounded link the
 * callbacks. Without a CharacterController the physics step does nothing.
 */
#include "world/walking/FirstPersonController.h"

#include "host/core/Host.h"
#include "host/core/Input.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/core/Ray.h"
#include "host/physics/Physics.h"
#include "host/physics/Rigidbody.h"
#include "world/halls/Seams.h"
#include "world/walking/MobileInput.h"

void FirstPersonController::OnEnabled() {
    // A press whose release came while the component was disabled must not keep turning the view.
    mousePressed = false;
    // The function captures nothing and looks the controller up on the player it is given; false
    // tells the caller that there was none.
    Seams::setFootstepSounds = [](host::Object& player, const std::vector<host::AudioClipRef>& sounds) {
        auto* controller = player.GetComponent<FirstPersonController>();
        if (!controller) return false;
        controller->footstepSounds = sounds;
        return true;
    };
}

void FirstPersonController::OnDisabled() {
    Seams::setFootstepSounds = nullptr;
}

void FirstPersonController::OnBeforeFirstFrame() {
    characterController = GetObject().GetComponent<host::CharacterController>();
    audioSource = GetObject().GetComponent<host::AudioSource>();
    camera = host::Camera::Main();
    if (!characterController)
        host::log::Warning(GetObject().name + " has no CharacterController to walk with");
    if (host::Object* eye = CameraObject()) {
        originalCameraPosition = eye->GetTransform().localPosition;
        headBob.Setup(originalCameraPosition, stepInterval);
        mouseLook.Init(GetObject(), *eye);
    }
    stepCycle = nextStep = 0;
    jumping = false;
}

host::Object* FirstPersonController::CameraObject() const {
    if (host::Camera* eye = camera.Get()) return &eye->GetObject();
    host::log::Warning(GetObject().name + " has no main camera to look through");
    return nullptr;
}

void FirstPersonController::OnEveryFrame() {
    if (!controlsEnabled) return;
    if (host::Input::GetPointerDown()) mousePressed = true;
    if (host::Input::GetPointerUp()) mousePressed = false;
    if (mousePressed || (!requiresMousePress && !MobileInput::TouchesHeldByInterface())) RotateView();
    // Latched here because physics steps don't line up with frames: a press lasting one frame
    // could fall between two steps. It stays set until a grounded step uses it.
    if (!jump) jump = host::Input::GetButtonDown("Jump");

    const bool grounded = characterController && characterController->IsGrounded();
    if (!previouslyGrounded && grounded) {
        // A bob still running from the previous landing is stopped, so two never work on jumpBob
        // together.
        StopTask("LandingBob");
        StartTask("LandingBob", jumpBob.Cycle());
        PlayLandingSound();
        moveDir.y = 0;
        jumping = false;
    }
    // Leaving the ground without a jump means walking off an edge. Dropping the downward stick
    // force lets the fall start from zero vertical speed.
    if (!grounded && !jumping && previouslyGrounded) moveDir.y = 0;
    previouslyGrounded = grounded;
}

void FirstPersonController::RotateView() {
    if (host::Object* eye = CameraObject()) mouseLook.LookRotation(GetObject(), *eye, randomRotation);
}

void FirstPersonController::RotateViewAt(host::Vector3 target) {
    if (host::Object* eye = CameraObject()) mouseLook.LookAtRotation(GetObject(), *eye, target);
}

void FirstPersonController::ReadInput(float& speed) {
    if (controlsEnabled) {
        input = host::Vector2::Zero();
        if (MobileInput* touch = GetObject().GetComponent<MobileInput>())
            input = touch->GetMovementOffset();
        else
            host::log::Warning(GetObject().name + " has no MobileInput to walk with");
        // Keeps a diagonal from exceeding full input: (1, 1) becomes about (0.71, 0.71), while
        // shorter input stays as it is.
        if (input.Length() > 1) input = input / input.Length();
        speed = walkSpeed;
        return;
    }
    input = host::Vector2::Zero();
    std::optional<host::Vector3> agent;
    if (Seams::navigationVelocity) agent = Seams::navigationVelocity(GetObject());
    if (!agent && !agentWarned) {
        // Once per controller: the physics step asks many times a second.
        host::log::Warning(GetObject().name + " has no navigation agent to walk with");
        agentWarned = true;
    }
    // The zero input keeps the step cycle still, so here the speed serves the head bob: an agent
    // moving at 1.5 gives 3.
    speed = agent ? 2 * agent->Length() : 0;
}

// Needs a characterController, which OnPhysicsStep checks first.
host::Vector3 FirstPersonController::GroundDirection() const {
    const host::Transform& body = GetObject().GetTransform();
    const host::Vector3 desired = body.Forward() * input.y + body.Right() * input.x;
    auto ground = host::Physics::SphereCast(host::Ray(body.Position(), -host::Vector3::Up()),
                                            characterController->radius, characterController->height / 2,
                                            host::Physics::ALL_LAYERS, host::QueryTriggers::Ignore);
    // With no ground in reach, the up vector leaves the direction horizontal.
    const host::Vector3 normal = ground ? ground->normal : host::Vector3::Up();
    // Normalising leaves the pace to speed alone: input of (0, 0.3) walks as fast as (0, 1).
    return host::Vector3::ProjectOnPlane(desired, normal).Normalized();
}

void FirstPersonController::OnPhysicsStep() {
    if (!characterController) return;
    const float dt = host::Host::Current().FixedStep();
    float speed = 0;
    ReadInput(speed);

    const host::Vector3 direction = GroundDirection();
    moveDir.x = direction.x * speed;
    moveDir.z = direction.z * speed;
    if (characterController->IsGrounded()) {
        // A steady downward push holds the body on slopes and small drops; a jump replaces it in
        // the same step.
        moveDir.y = -stickToGroundForce;
        if (jump) {
            moveDir.y = jumpSpeed;
            PlayJumpSound();
            jump = false;
            jumping = true;
        }
    } else {
        // Gravity changes the velocity here and Move scales that by dt again for the distance.
        // With gravity -10, a multiplier of 2 and a dt of 0.02, y changes by -0.4 per step.
        moveDir += host::Physics::Gravity() * gravityMultiplier * dt;
    }
    collisionFlags = characterController->Move(moveDir * dt);

    ProgressStepCycle(speed, dt);
    UpdateCameraPosition(speed, dt);
    mouseLook.UpdateCursorLock();
}

void FirstPersonController::ProgressStepCycle(float speed, float dt) {
    const float moved = characterController->Velocity().Length();
    // The cycle counts distance rather than time and adds the commanded speed to the real one: 5
    // and 5 at a dt of 0.02 add 0.2, so a stepInterval of 5 gives a sound about every 25 steps.
    if (moved > 0 && !(input == host::Vector2::Zero())) stepCycle += (moved + speed) * dt;
    if (!(stepCycle > nextStep)) return;
    nextStep = stepCycle + stepInterval;
    PlayFootStepAudio();
}

void FirstPersonController::UpdateCameraPosition(float speed, float dt) {
    if (!useHeadBob) return;
    host::Camera* eye = camera.Get();
    if (!eye) return;
    // A reference into the transform, so the assignments below move the camera directly.
    host::Vector3& position = eye->GetTransform().localPosition;
    if (characterController->Velocity().Length() > 0 && characterController->IsGrounded()) {
        position = headBob.Step(characterController->Velocity().Length() + speed, dt);
        position.y -= jumpBob.Offset();
    } else {
        position.y = originalCameraPosition.y - jumpBob.Offset();
    }
}

void FirstPersonController::PlayOnce(const host::AudioClipRef& clip) {
    if (host::AudioSource* source = audioSource.Get())
        source->PlayOneShot(clip);
    else
        host::log::Warning(GetObject().name + " has no AudioSource to play " + clip.Name());
}

void FirstPersonController::PlayFootStepAudio() {
    if (!characterController->IsGrounded() || footstepSounds.empty()) return;
    if (footstepSounds.size() == 1) {
        PlayOnce(footstepSounds[0]);
        return;
    }
    // The clip just played goes to the front, out of the next draw: no clip sounds twice in a row.
    const int n = host::Random::Range(1, static_cast<int>(footstepSounds.size()));
    PlayOnce(footstepSounds[static_cast<size_t>(n)]);
    // With [A, B, C] the draw is 1 or 2; playing B leaves [B, A, C], and the next draw is between
    // A and C.
    std::swap(footstepSounds[static_cast<size_t>(n)], footstepSounds[0]);
}

void FirstPersonController::PlayLandingSound() {
    PlayOnce(landSound);
    // The next footstep comes soon after the landing sound instead of on top of it: at 0.2 per
    // physics step, on the third step.
    nextStep = stepCycle + 0.5f;
}

void FirstPersonController::PlayJumpSound() {
    PlayOnce(jumpSound);
}

void FirstPersonController::OnControllerHit(const host::ControllerHitInfo& hit) {
    // Contact from below alone means standing on the body, which must not push it.
    if (collisionFlags == host::CollisionFlags::Below) return;
    host::Rigidbody* body = hit.collider ? hit.collider->AttachedRigidbody() : nullptr;
    if (!body || body->isKinematic) return;
    body->AddForceAtPosition(characterController->Velocity() * PUSH_FACTOR, hit.point,
                             host::ForceMode::Impulse);
}

HOST_COMPONENT(FirstPersonController);
