// The spectator crowd: stands seat one special spectator among ordinary ones; each spectator
// waits for the player, turns upright away from it, and flips its pictures to stand up and sit
// down.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/core/Random.h"
#include "host/media/Texture.h"
#include "host/render/Renderer.h"
#include "tests/support/HostFixture.h"
#include "world/minigame/Supporter.h"
#include "world/minigame/SupportersGroup.h"

namespace {

using host::Vector3;

constexpr float DT = 0.01f;

class SupporterTest : public testsupport::HostTest {
protected:
    Supporter* Spectator(int pictures, bool withRenderer = true) {
        auto* object = host->CreateObject("Fan");
        object->GetTransform().localPosition = {0, 2, 0};
        renderer = withRenderer ? object->AddComponent<host::Renderer>() : nullptr;
        auto* fan = object->AddComponent<Supporter>();
        for (int i = 0; i < pictures; ++i) {
            textures.push_back(host::Texture::Create(1, 1));
            fan->fanTextures.push_back(textures.back());
        }
        return fan;
    }
    host::Object* Player(Vector3 at) {
        auto* player = host->CreateObject("Player");
        player->tag = "Player";
        player->GetTransform().localPosition = at;
        return player;
    }
    // The index of the picture the renderer shows, or -1.
    int Shown() const {
        for (size_t i = 0; i < textures.size(); ++i)
            if (renderer->GetMaterial().mainTexture.Get() == textures[i]) return static_cast<int>(i);
        return -1;
    }
    // Steps frames of DT from the one whose draw was scripted to start a transition: each picture
    // must follow the one before 0.15 s later, and the transition ends with the last.
    void PlayTransition(Supporter& fan, const std::vector<int>& pictures) {
        int last = Shown();
        float elapsed = 0;
        size_t next = 0;
        for (int frame = 0; frame < 100 && next < pictures.size(); ++frame) {
            StepFrames(1, DT);
            elapsed += DT;
            EXPECT_TRUE(fan.transition || next + 1 == pictures.size()) << elapsed;
            host::Random::ScriptFloats({500});  // nothing starts in the frames after
            if (Shown() == last) continue;
            last = Shown();
            EXPECT_EQ(last, pictures[next]);
            EXPECT_NEAR(elapsed, 0.15f * static_cast<float>(++next), DT * 1.5f) << last;
        }
        EXPECT_EQ(next, pictures.size());
        EXPECT_FALSE(fan.transition);
    }

    host::Renderer* renderer = nullptr;
    std::vector<host::Texture*> textures;
};

TEST_F(SupporterTest, SpectatorsWaitForThePlayerAndThenFaceAwayFromItUpright) {
    Supporter* fan = Spectator(3);
    StepFrames(5);
    EXPECT_FALSE(fan->playerTransform);
    EXPECT_EQ(fan->GetTransform().Rotation().EulerAngles().y, 0);

    // High above and off to +x: the fan turns about y only, its forward pointing to -x.
    host::Object* player = Player({10, 30, 0});
    StepFrames(1);
    EXPECT_FALSE(fan->playerTransform);
    StepFrames(2);
    ASSERT_TRUE(fan->playerTransform);
    EXPECT_EQ(fan->rend.Get(), renderer);
    Vector3 forward = fan->GetTransform().Forward();
    EXPECT_NEAR(forward.x, -1, 1e-4);
    EXPECT_NEAR(forward.y, 0, 1e-4);
    EXPECT_NEAR(fan->GetTransform().Up().y, 1, 1e-4);

    player->GetTransform().localPosition = {0, -5, -10};
    StepFrames(1);
    forward = fan->GetTransform().Forward();
    EXPECT_NEAR(forward.z, 1, 1e-4);
    EXPECT_NEAR(forward.y, 0, 1e-4);
}

TEST_F(SupporterTest, StandingUpAndSittingDownFlipThePicturesEveryPointOneFiveSeconds) {
    Supporter* fan = Spectator(5);
    Player({0, 0, -10});
    StepFrames(3);
    ASSERT_TRUE(fan->playerTransform);

    // Sitting: a draw below the frame time starts the stand-up.
    host::Random::ScriptFloats({DT * 0.9f});
    PlayTransition(*fan, {1, 2, 3, 4});
    EXPECT_FALSE(fan->sitting);

    // Standing, a draw of 0.5 is below 100 x the frame time: the sit-down.
    host::Random::ScriptFloats({0.5f});
    PlayTransition(*fan, {3, 2, 1, 0});
    EXPECT_TRUE(fan->sitting);

    // While sitting the same draw of 0.5 starts nothing.
    host::Random::ScriptFloats({0.5f});
    StepFrames(1, DT);
    EXPECT_FALSE(fan->transition);
}

TEST_F(SupporterTest, OnePictureOrNoRendererOnlyFlipsSittingInTime) {
    struct Case {
        const char* what;
        int pictures;
        bool renderer;
        int framesToStand;  // frames of 0.07 s from the start frame until standing
    } cases[] = {{"a single picture", 1, true, 1}, {"no renderer", 3, false, 5}};
    for (const Case& c : cases) {
        Supporter* fan = Spectator(c.pictures, c.renderer);
        Player({0, 0, 10});
        StepFrames(3);
        host::Random::ScriptFloats({0});
        int frames = 0;
        do {
            StepFrames(1, 0.07f);
            ++frames;
            host::Random::ScriptFloats({500});
        } while (fan->sitting && frames < 20);
        EXPECT_EQ(frames, c.framesToStand) << c.what;
        EXPECT_FALSE(fan->transition) << c.what;
        if (c.renderer) {
            EXPECT_EQ(renderer->GetMaterial().mainTexture.Get(), nullptr) << c.what;
        }
        host::Destroy(&fan->GetObject());
        StepFrames(1);
    }
}

TEST_F(SupporterTest, AStandSeatsExactlyOneSpecialSpectator) {
    auto* templates = host->CreateObject("Templates", nullptr, false);
    auto* ordinaryA = host->CreateObject("FanA", templates);
    ordinaryA->GetTransform().localPosition = {0, 0.5f, 0};
    auto* ordinaryB = host->CreateObject("FanB", templates);
    auto* special = host->CreateObject("Witness", templates);

    auto* stand = host->CreateObject("Stand");
    stand->GetTransform().localPosition = {0, 0, 20};
    for (int i = 0; i < 10; ++i) {
        auto* seat = host->CreateObject("Seat" + std::to_string(i), stand);
        seat->GetTransform().localPosition = {static_cast<float>(i), 0, 0};
    }
    auto* group = stand->AddComponent<SupportersGroup>();
    group->supportersPrefabs = {ordinaryA, ordinaryB};
    group->withessPrefab = special;
    auto* empty = host->CreateObject("EmptyStand")->AddComponent<SupportersGroup>();
    empty->supportersPrefabs = {ordinaryA};
    empty->withessPrefab = special;
    // Only the special spectator to hand: the other seats stay empty, with a warning each.
    auto* onlyWitness = host->CreateObject("WitnessStand");
    for (int i = 0; i < 3; ++i) host->CreateObject("Bench" + std::to_string(i), onlyWitness);
    onlyWitness->AddComponent<SupportersGroup>()->withessPrefab = special;

    // The special one on seat 3, then A or B for the other nine, one draw each.
    host::Random::ScriptInts({3, 0, 1, 1, 0, 0, 0, 1, 1, 0, 2});
    StepFrames(1);
    int witnesses = 0, a = 0, b = 0;
    for (int i = 0; i < 10; ++i) {
        host::Object* seat = stand->Child(static_cast<size_t>(i));
        ASSERT_EQ(seat->ChildCount(), 1u) << i;
        const std::string& name = seat->Child(0)->name;
        witnesses += name == "Witness";
        a += name == "FanA";
        b += name == "FanB";
        if (name == "FanA") {
            EXPECT_NEAR(seat->Child(0)->GetTransform().Position().y, 0.5f, 1e-5);
            EXPECT_NEAR(seat->Child(0)->GetTransform().Position().z, 20, 1e-5);
        }
    }
    EXPECT_EQ(witnesses, 1);
    EXPECT_EQ(stand->Child(3)->Child(0)->name, "Witness");
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(empty->GetObject().ChildCount(), 0u);
    EXPECT_EQ(onlyWitness->Child(2)->Child(0)->name, "Witness");
    EXPECT_EQ(onlyWitness->Child(0)->ChildCount() + onlyWitness->Child(1)->ChildCount(), 0u);
    EXPECT_TRUE(log->Contains("warning: The stand WitnessStand has no spectator for the seat Bench0"));
}

}  // namespace
