// The shooting range: the scope under the first finger, shots from a second finger with the
// reload between them, hits counted once per target, the timer, and the end 1.5 s after the fifth
// shot with the completion panel shown.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "host/assets/Asset.h"
#include "host/core/Input.h"
#include "host/media/Sprite.h"
#include "host/physics/Collider.h"
#include "host/render/Effects.h"
#include "host/render/Renderer.h"
#include "host/ui/Picture.h"
#include "host/ui/Slider.h"
#include "host/ui/TextWidget.h"
#include "tests/support/HostFixture.h"
#include "world/minigame/GameSeams.h"
#include "world/minigame/ScopeController.h"
#include "world/minigame/Target.h"
#include "world/walking/FirstPersonController.h"

namespace {

using host::Input;
using host::Vector2;
using host::Vector3;

// Frames of a quarter second add up exactly, so the reload and the end fall on known frames.
constexpr float DT = 0.25f;
const Vector2 AIM{1500, 500};
const Vector2 TRIGGER{1700, 300};

// Each test gets a range with its HUD, player and muzzle, and a controller whose fields are
// already filled in. No frame has run when the constructor returns, so a test can still add
// targets or set a seam before anything starts.
class ScopeControllerTest : public testsupport::HostTest {
protected:
    ScopeControllerTest() {
        auto* rangeTexture = host::Texture::Create(4, 4);
        targetSprite = host::Sprite::Create(rangeTexture);
        hitSprite = host::Sprite::Create(rangeTexture);

        auto* eye = host->CreateObject("Eye");
        post = eye->AddComponent<host::PostProcessing>();
        post->SetProfile(defaultLook);
        fps = host->CreateObject("Player")->AddComponent<FirstPersonController>();
        shooter = host->CreateObject("Muzzle");
        // Scope and panel begin inactive, so an ActiveSelf() of true later on shows that the game
        // turned them on.
        scope = host->CreateObject("Scope", nullptr, false);
        panel = host->CreateObject("CompletedPanel", nullptr, false);

        auto* hud = host->CreateObject("Hud");
        game = hud->AddComponent<ScopeController>();
        game->scope = scope;
        game->cameraPostProcessing = post;
        game->defaultPost = defaultLook;
        game->scopePost = scopeLook;
        game->fpsController = fps;
        // The scoped value is taken off the default one and does not replace it: with the scope up
        // the tests expect 2 - 1.5 = 0.5.
        game->defaultSensetivity = 2;
        game->scopedSensetivity = 1.5f;
        // The slider and the reload text start hidden; a shot shows them and the end of its reload
        // hides them again.
        game->reloadSlider = host->CreateObject("ReloadSlider", hud, false)->AddComponent<host::Slider>();
        game->reloadText = Text("ReloadText", hud, false);
        game->ammoText = Text("Ammo", hud);
        game->hitsText = Text("Hits", hud);
        game->secondsText = Text("Seconds", hud);
        game->targetSprite = targetSprite;
        game->hitSprite = hitSprite;
        game->ammoDefaultColor = host::Color::White();
        game->ammoUsedColor = host::Color::Black();
        for (int i = 0; i < 5; ++i) {
            game->ammoImages.push_back(host->CreateObject("Cartridge", hud)->AddComponent<host::Picture>());
            game->hitImage.push_back(host->CreateObject("TargetPicture", hud)->AddComponent<host::Picture>());
            // The five stand in a row ten units ahead, at x = -4, -2, 0, 2 and 4. The gaps between
            // their one-unit boxes keep a shot at one from touching its neighbour.
            targets[static_cast<size_t>(i)] = MakeTarget(i, {static_cast<float>(2 * i - 4), 1, 10});
        }
        game->shootingTransform = shooter;
        game->completedPanel = panel;
    }
    // The seam and the input are static and outlive the fixture. A seam left set would keep a
    // lambda that refers to locals of a finished test.
    ~ScopeControllerTest() override {
        GameSeams::ResetClassState();
        Input::Reset();
    }

    host::TextWidget* Text(const std::string& name, host::Object* parent, bool shown = true) {
        return host->CreateObject(name, parent, shown)->AddComponent<host::TextWidget>();
    }
    // The index ties a target to its picture in hitImage, and nothing here checks it: tests pass
    // repeated indices and one beyond the pictures on purpose. The box collider gives a shot
    // something to meet, and the renderer is what shows the hit.
    Target* MakeTarget(int index, Vector3 at, const std::string& tag = "Target") {
        auto* object = host->CreateObject("Target" + std::to_string(index));
        object->tag = tag;
        object->GetTransform().localPosition = at;
        object->AddComponent<host::BoxCollider>()->size = {1, 1, 1};
        object->AddComponent<host::Renderer>();
        auto* target = object->AddComponent<Target>();
        target->targetIndex = index;
        return target;
    }
    // The turn is worked out from where the muzzle stands now, so a test that moves the muzzle
    // must do so before aiming.
    void AimAt(Vector3 point) { shooter->GetTransform().LookAt(point); }
    // Finger 0 held, finger 1 touched for a frame and lifted in the next.
    void Shoot() {
        // The shot goes in the first of the two frames. The second gives the lift a frame of its
        // own, so that the next TouchDown counts as a new touch.
        Input::TouchDown(1, TRIGGER);
        StepFrames(1, DT);
        Input::TouchUp(1);
        StepFrames(1, DT);
    }
    // The rest of the reload after a shot fired by Shoot(), whose release frame counts.
    void Reload() { StepFrames(3, DT); }
    // A target's renderer doubles as its hit mark: it is off after the first frame and comes on
    // when the target is struck.
    bool HitShown(const Target& target) const { return target.meshRenderer->IsEnabled(); }

    host::PostProcessProfileRef defaultLook{"Default",
                                            std::make_shared<host::Asset>("PostProcessProfile", "Default")};
    host::PostProcessProfileRef scopeLook{"Scope",
                                          std::make_shared<host::Asset>("PostProcessProfile", "Scope")};
    host::Sprite* targetSprite = nullptr;
    host::Sprite* hitSprite = nullptr;
    host::PostProcessing* post = nullptr;
    FirstPersonController* fps = nullptr;
    host::Object* shooter = nullptr;
    host::Object* scope = nullptr;
    host::Object* panel = nullptr;
    ScopeController* game = nullptr;
    std::array<Target*, 5> targets{};
};

TEST_F(ScopeControllerTest, FiveShotsAtOneTargetGiveOneHitAndThePanelOpensOneAndAHalfSecondsLater) {
    // The first frame lets the components start, which fills the texts and hides the hit marks.
    StepFrames(1, DT);
    EXPECT_EQ(game->ammoText->text, "5");
    EXPECT_EQ(game->hitsText->text, "0");
    for (auto* target : targets) EXPECT_FALSE(HitShown(*target));

    AimAt(targets[2]->GetTransform().Position());
    // Finger 0 stays down for the whole loop, so the scope is up at each shot.
    Input::TouchDown(0, AIM);
    for (int shot = 1; shot <= 5; ++shot) {
        Shoot();
        EXPECT_EQ(game->ammo, 5 - shot);
        // No reload follows the fifth shot, which keeps the checks below exactly one frame after
        // it was fired.
        if (shot < 5) Reload();
    }
    EXPECT_EQ(game->GetHits(), 1);
    EXPECT_EQ(game->hitsText->text, "1");
    EXPECT_EQ(game->ammoText->text, "0");
    EXPECT_TRUE(HitShown(*targets[2]));
    EXPECT_FALSE(HitShown(*targets[1]));
    for (size_t i = 0; i < 5; ++i) {
        // Five shots struck target 2, yet a single picture changed, while each shot blackened a
        // cartridge of its own.
        EXPECT_EQ(game->hitImage[i]->sprite.Get(), i == 2 ? hitSprite : targetSprite) << i;
        EXPECT_EQ(game->ammoImages[i]->color, host::Color::Black()) << i;
    }
    // The game is over at the last shot already, and no reload is shown for a cartridge that does
    // not exist.
    EXPECT_FALSE(game->active);
    EXPECT_FALSE(game->reloadSlider->GetObject().ActiveSelf());
    EXPECT_FALSE(game->reloadText->GetObject().ActiveSelf());

    // The fifth shot was fired a frame ago; the timer stopped with it.
    const float stopped = game->secondsTimer;
    EXPECT_TRUE(scope->ActiveSelf());
    // The release frame was 0.25 s after the shot, so these four frames reach 1.25 s and the panel
    // must still be closed. The one after them reaches 1.5 s.
    StepFrames(4, DT);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(game->secondsTimer, stopped);
    StepFrames(1, DT);
    ASSERT_TRUE(panel->ActiveSelf());
    EXPECT_FALSE(scope->ActiveSelf());
    // The end undoes what the scope changed even though finger 0 is still down, and it frees the
    // cursor for the panel.
    EXPECT_EQ(post->profile.Get(), defaultLook.Get());
    EXPECT_FALSE(fps->randomRotation);
    EXPECT_TRUE(fps->requiresMousePress);
    EXPECT_FALSE(fps->mouseLook.lockCursor);
    EXPECT_EQ(game->GetTime(), static_cast<int>(stopped));
    // The completion panel's behaviour is not part of this build: said, not passed over.
    EXPECT_TRUE(log->Contains(
        "warning: There is no UIMinigameCompleted on CompletedPanel: the result of the game is not shown"));
}

TEST_F(ScopeControllerTest, AFingerTouchedDuringTheReloadFiresNothingUntilTouchedAgain) {
    StepFrames(1, DT);
    AimAt(targets[0]->GetTransform().Position());
    // Both fingers in one frame: the scope rises and the shot goes.
    Input::TouchDown(0, AIM);
    Input::TouchDown(1, TRIGGER);
    StepFrames(1, DT);
    EXPECT_TRUE(scope->ActiveSelf());
    EXPECT_EQ(post->profile.Get(), scopeLook.Get());
    // This is the default of 2 less the scoped 1.5.
    EXPECT_FLOAT_EQ(fps->mouseLook.XSensitivity, 0.5f);
    EXPECT_TRUE(fps->randomRotation);
    EXPECT_EQ(game->ammo, 4);
    EXPECT_EQ(game->GetHits(), 1);
    EXPECT_TRUE(game->reloadSlider->GetObject().ActiveSelf());
    EXPECT_TRUE(game->reloadText->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(game->reloadSlider->Value(), 0);

    // Lifted and touched again inside the reload: no shot, then or after the reload.
    AimAt(targets[4]->GetTransform().Position());
    Input::TouchUp(1);
    StepFrames(1, DT);
    EXPECT_FLOAT_EQ(game->reloadSlider->Value(), 0.25f);
    Input::TouchDown(1, TRIGGER);
    StepFrames(1, DT);
    EXPECT_EQ(game->ammo, 4);
    Input::TouchUp(1);
    StepFrames(1, DT);
    // The slider started at 0 in the shot's frame, and three quarter seconds have passed since.
    // The reload takes one second, so it has one frame to go.
    EXPECT_TRUE(game->reloading);
    // Touched again so that it begins in the frame that ends the reload, which fires nothing.
    Input::TouchDown(1, TRIGGER);
    StepFrames(1, DT);
    // This guards the test itself: unless the touch begins in the very frame that ends the reload,
    // the checks below would prove nothing.
    ASSERT_EQ(Input::GetTouch(1).phase, host::TouchPhase::Began);
    EXPECT_FALSE(game->reloading);
    EXPECT_FALSE(game->reloadSlider->GetObject().ActiveSelf());
    EXPECT_EQ(game->ammo, 4);
    // A finger that merely stays down is not a new touch, so these frames fire nothing although
    // the reload is over.
    StepFrames(2, DT);
    EXPECT_EQ(game->ammo, 4);

    Input::TouchUp(1);
    StepFrames(1, DT);
    Input::TouchDown(1, TRIGGER);
    StepFrames(1, DT);
    EXPECT_EQ(game->ammo, 3);
    // Targets 0 and 4 have now been struck once each.
    EXPECT_EQ(game->GetHits(), 2);

    // Lifting the first finger lowers the scope; touching again raises it.
    Input::TouchUp(1);
    Input::TouchUp(0);
    // The lift takes up one frame, and by the next there is no finger on the screen.
    StepFrames(1, DT);
    StepFrames(1, DT);
    EXPECT_FALSE(scope->ActiveSelf());
    EXPECT_EQ(post->profile.Get(), defaultLook.Get());
    EXPECT_FLOAT_EQ(fps->mouseLook.XSensitivity, 2);
    EXPECT_FALSE(fps->randomRotation);
    Input::TouchDown(0, AIM);
    StepFrames(1, DT);
    EXPECT_TRUE(scope->ActiveSelf());
}

TEST_F(ScopeControllerTest, WithoutTouchesTheTimerRunsInWholeSecondsAndTheGameGoesOn) {
    for (int i = 0; i < 30; ++i) StepFrames(1, 0.333f);  // 9.99 s
    EXPECT_EQ(game->GetTime(), 9);
    EXPECT_EQ(game->secondsText->text, "9");
    EXPECT_TRUE(game->active);
    EXPECT_EQ(game->ammo, 5);
    // The sum goes from 9.99 to 10.01 s. The text drops the fraction, so it moves from 9 to 10
    // here and was not rounded up before.
    StepFrames(1, 0.02f);
    EXPECT_EQ(game->secondsText->text, "10");
}

TEST_F(ScopeControllerTest, MissesAndStrayTargetsOnlyCostTheCartridge) {
    // The extra targets lie to the left, behind, to the right and above, away from the row of
    // five, so that no regular target can be struck by mistake.
    Target* stray = MakeTarget(5, {-10, 1, 0});
    auto* untagged = MakeTarget(1, {0, 1, -20}, "Untagged");
    auto* bare = host->CreateObject("Bare");
    bare->tag = "Target";
    bare->GetTransform().localPosition = {10, 1, 0};
    bare->AddComponent<host::BoxCollider>()->size = {1, 1, 1};
    // Its box begins 100.5 units above the raised muzzle, just too far for a shot.
    auto* far = MakeTarget(3, {0, 102, 0});
    StepFrames(1, DT);

    struct Case {
        const char* what;
        Vector3 aim;
    } cases[] = {
        {"nothing there", {0, -10, 0}},
        {"a target out of range", {0, 102, 0}},
        {"an object without the tag", {0, 1, -20}},
        {"a tagged object without a target", {10, 1, 0}},
        {"a target beyond the five", {-10, 1, 0}},
    };
    // At the targets' height of 1 the sideways shots run level, and the far target is straight
    // overhead.
    shooter->GetTransform().localPosition = {0, 1, 0};
    Input::TouchDown(0, AIM);
    int ammo = 5;
    for (const Case& c : cases) {
        AimAt(c.aim);
        Shoot();
        // The last reload ends one second after the fifth shot, short of the 1.5 s at which the
        // game closes.
        Reload();
        EXPECT_EQ(game->ammo, --ammo) << c.what;
        EXPECT_EQ(game->GetHits(), 0) << c.what;
    }
    // A target marks itself when struck, whatever its index; the controller then refuses to count
    // index 5.
    EXPECT_TRUE(HitShown(*stray));
    EXPECT_FALSE(HitShown(*untagged));
    EXPECT_FALSE(HitShown(*far));
    EXPECT_TRUE(log->Contains("warning: The object Bare is tagged Target but has no Target"));
    // An index below zero must be turned away too, before it is used to reach into hitImage.
    game->HitTarget(-1);
    EXPECT_EQ(game->GetHits(), 0);
    // Indices 1 and 3 have pictures, so a hit wrongly given to the untagged or the far target
    // would show here.
    for (const auto& picture : game->hitImage) EXPECT_EQ(picture->sprite.Get(), targetSprite);
}

TEST_F(ScopeControllerTest, ThePanelsBehaviourTakesTheResultThroughItsSeam) {
    int asked = 0;
    // Returning true tells the game that the result was taken, which is why the warning checked
    // below stays out of the log.
    GameSeams::minigameResultShown = [&](host::Object& shown, ScopeController& from) {
        ++asked;
        EXPECT_EQ(&shown, panel);
        EXPECT_EQ(&from, game);
        return true;
    };
    StepFrames(1, DT);
    // Calling the end directly spares the test the five shots and the wait.
    game->DelayedEndGame();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FALSE(log->Contains(
        "warning: There is no UIMinigameCompleted on CompletedPanel: the result of the game is not shown"));
}

}  // namespace
