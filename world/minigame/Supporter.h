#pragma once
// A spectator in the stands: a figure drawn by one renderer whose main texture shows it. Once the
// player exists it turns, upright, with its forward axis pointing horizontally away from the
// player, and now and then stands up or sits down, played as a flip-book of textures from the
// sitting picture (first) to the standing one (last). A sitting spectator stands up about once in
// 500 s, a standing one sits down after about 5 s. Without a renderer it still turns and switches
// between sitting and standing in time, with no change of picture.
#include <tuple>
#include <vector>

#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/formats/Json.h"
#include "host/media/Texture.h"
#include "host/render/Renderer.h"
#include "host/scene/ComponentRegistry.h"

class Supporter : public host::Behaviour {
public:
    static constexpr float FRAME_TIME = 0.15f;  // one flip-book picture

    std::vector<host::Ref<host::Texture>> fanTextures;  // scene-set

    host::Ref<host::Renderer> rend;
    host::Ref<host::Object> playerTransform;
    int previousFrame = 0;
    bool transition = false;
    bool sitting = true;
    float transitionTime = 0;

    void OnBeforeFirstFrame() override;
    void OnEveryFrame() override;

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("fanTextures", &Supporter::fanTextures));
    }

private:
    // Looks for the player once a frame; a frame after finding it, keeps it and the renderer.
    host::Task FindPlayer();
    void FacePlayer();
    void PlayTransition(float dt);
};
