/*
 * Runs one spectator as a small state machine driven by the frame. A start task first finds the
 * player and the renderer, and until then the frame method returns at once. After that each frame
 * turns the figure, may start a transition by a random draw, and advances a running one by the
 * frame time. The sitting flag flips only when a transition ends, so during it the flag still
 * names the pose being left.
 */
#include "world/minigame/Supporter.h"

#include <algorithm>
#include <cmath>

#include "content/Constants.h"
#include "host/core/Host.h"
#include "host/core/Math.h"
#include "host/core/Random.h"

void Supporter::OnBeforeFirstFrame() {
    StartTask(FindPlayer());
}

host::Task Supporter::FindPlayer() {
    host::Ref<host::Object> player;
    while (!(player = GetObject().GetHost().FindWithTag(Constants::PLAYER_TAG))) co_await host::NextFrame();
    co_await host::NextFrame();
    playerTransform = player;
    rend = GetObject().GetComponent<host::Renderer>();
}

void Supporter::OnEveryFrame() {
    if (!playerTransform) return;
    FacePlayer();
    float dt = GetObject().GetHost().DeltaTime();
    if (!transition) {
        float r = host::Random::Range(0.0f, 500.0f);
        // The chance scales with the frame time, so the average wait does not depend on the frame
        // rate: at dt 0.02 a sitter starts with chance 0.02 / 500, a stander with 2 / 500.
        if (r < dt * (sitting ? 1.0f : 100.0f)) {
            transition = true;
            transitionTime = 0;
            // Starts at the picture already on show, so the texture is assigned only once the
            // picture really changes.
            previousFrame = sitting ? 0 : static_cast<int>(fanTextures.size()) - 1;
        }
    }
    if (transition) PlayTransition(dt);
}

void Supporter::FacePlayer() {
    host::Transform& own = GetTransform();
    own.LookAt(playerTransform->GetTransform().Position());
    own.Rotate(host::Vector3::Up(), 180);
    own.SetRotation(host::Quaternion::Euler(0, own.Rotation().EulerAngles().y, 0));
}

void Supporter::PlayTransition(float dt) {
    int pictures = static_cast<int>(fanTextures.size());
    // Both ends of the flip-book are whole pictures: the last one is reached exactly.
    float length = static_cast<float>(std::max(pictures - 1, 0)) * FRAME_TIME;
    transitionTime = std::min(transitionTime + dt, length);
    if (rend && pictures > 0) {
        int k = static_cast<int>(std::floor(transitionTime / FRAME_TIME));
        // With 5 pictures at 0.5 s, k is 3: standing up shows picture 3, sitting down shows
        // picture 1.
        int picture = std::clamp(sitting ? k : pictures - 1 - k, 0, pictures - 1);
        if (picture != previousFrame) {
            previousFrame = picture;
            rend->GetMaterial().mainTexture = fanTextures[static_cast<std::size_t>(picture)];
        }
    }
    // With fewer than two pictures the length is 0, so the pose switches in the same frame the
    // transition began.
    if (transitionTime >= length) {
        transition = false;
        sitting = !sitting;
    }
}

HOST_COMPONENT(Supporter);
