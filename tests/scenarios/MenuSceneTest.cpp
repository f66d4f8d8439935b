// The menu scene of the real package: the pointer on a hall model outlines it (once) and
// highlights its button, empty space clears both, a tap on a hall button loads that hall, and two
// more buttons lead to the shooting range and the track viewer.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "host/core/Input.h"
#include "host/physics/Collider.h"
#include "host/render/Effects.h"
#include "host/media/Sprite.h"
#include "host/media/Texture.h"
#include "host/render/Renderer.h"
#include "host/scene/Camera.h"
#include "host/ui/RectTransform.h"
#include "tests/support/AppHost.h"
#include "ui/shell/UIMEnuSceneItem.h"
#include "world/menu/MenuController.h"
#include "world/menu/MinimapSceneLoadScript.h"

namespace {

// Every test begins in the menu scene, with the scene's controller and outline effect looked up
// anew by SetUp. The two pointers belong to that scene's objects, so a test that loads another
// scene has to look things up again, as the last one does with the roots of the active scene.
class MenuSceneTest : public testsupport::AppTest {
protected:
    void SetUp() override {
        BootToMenu();
        controller = host->FindObjectOfType<MenuController>();
        outline = host->FindObjectOfType<host::OutlineEffect>();
        // A fatal failure here makes gtest skip the test body, so the tests use both pointers
        // without checking them again.
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(outline, nullptr);
    }
    // Projects the centre of the model's collider through the main camera, drops the depth and
    // puts the mouse there, then runs three frames so that the hover has taken effect on return.
    // The model must carry a collider, which is used unchecked. A missing camera ends only this
    // helper, not the test that called it.
    void PointAt(const host::Object& model) {
        host::Camera* camera = host::Camera::Main();
        ASSERT_NE(camera, nullptr);
        host::Vector3 seen = camera->WorldToScreenPoint(model.GetComponent<host::Collider>()->WorldCenter());
        host::Input::MouseMove({seen.x, seen.y});
        StepFrames(3);
    }
    static bool Highlighted(const UIMEnuSceneItem& button) { return button.titleText->bold; }

    MenuController* controller = nullptr;
    host::OutlineEffect* outline = nullptr;
};

TEST_F(MenuSceneTest, EveryHallModelUnderThePointerIsOutlinedOnceAndHighlightsItsButton) {
    // The later tests pick relations by index, so the count is pinned here first.
    ASSERT_EQ(controller->hitButtonRelations.size(), 5u);
    for (const auto& relation : controller->hitButtonRelations) {
        const std::string hall = relation.hitObject->name;
        PointAt(*relation.hitObject);
        // One group with one entry: a model added twice would show up as a second group or a
        // second entry.
        ASSERT_EQ(outline->Groups().size(), 1u) << hall;
        ASSERT_EQ(outline->Groups()[0].size(), 1u) << hall;
        EXPECT_EQ(&outline->Groups()[0][0]->GetObject(), relation.hitObject.Get()) << hall;
        // The pointer now rests on the model for 20 frames. An unchanged count shows that the
        // outline is kept while the hover lasts and not built again each frame.
        int rebuilds = outline->RebuildCount();
        StepFrames(20);
        EXPECT_EQ(outline->RebuildCount(), rebuilds) << hall;
        for (const auto& other : controller->hitButtonRelations)
            EXPECT_EQ(Highlighted(*other.button), other.button == relation.button) << hall;
        // The button loads the hall its model stands for.
        EXPECT_EQ(relation.button->GetObject().GetComponent<MinimapSceneLoadScript>()->sceneName, hall);
    }
    // A spot with no hall model and no button under it, which has to clear the outline and every
    // highlight.
    host::Input::MouseMove({100, 600});
    StepFrames(3);
    EXPECT_TRUE(outline->Groups().empty());
    for (const auto& relation : controller->hitButtonRelations) EXPECT_FALSE(Highlighted(*relation.button));
}

// The pointer goes from a hall model straight onto another hall's button and then away: the
// model's button gives up its highlight as soon as the other button takes it, whether or not a
// physics step falls between the two.
TEST_F(MenuSceneTest, JumpingFromAHallModelToAnotherHallsButtonMovesTheHighlight) {
    // An unknown hall is only a non-fatal failure here, and an empty relation comes back. The
    // assertion on both buttons below stops the test before that relation is dereferenced.
    auto relationOf = [&](const std::string& hall) {
        for (const auto& relation : controller->hitButtonRelations)
            if (relation.hitObject->name == hall) return relation;
        ADD_FAILURE() << hall;
        return MenuController::HitButtonRelation{};
    };
    const auto fame = relationOf("HallOfFame");
    const auto secret = relationOf("SecretHall");
    ASSERT_TRUE(fame.button && secret.button);
    // The highlight shows twice, as a bold title and as an enlarged picture: 1.3 while
    // highlighted, exactly 1 at rest. Both are checked, as one could be reset without the other.
    auto scale = [](const UIMEnuSceneItem& button) {
        return button.targetImage->GetObject().GetTransform().localScale.x;
    };
    PointAt(*fame.hitObject);
    ASSERT_TRUE(Highlighted(*fame.button));
    ASSERT_EQ(scale(*fame.button), 1.3f);

    // No frame runs with the pointer over empty space between the model and this button, so the
    // first highlight has to be given up because of the jump itself.
    host::Input::MouseMove(
        secret.button->GetObject().GetComponent<host::RectTransform>()->ScreenRect().Center());
    StepFrames(3);
    EXPECT_TRUE(Highlighted(*secret.button));
    EXPECT_FALSE(Highlighted(*fame.button));
    EXPECT_EQ(scale(*fame.button), 1.0f);

    host::Input::MouseMove({100, 600});
    StepFrames(3);
    for (const auto& relation : controller->hitButtonRelations) {
        EXPECT_FALSE(Highlighted(*relation.button)) << relation.hitObject->name;
        EXPECT_EQ(scale(*relation.button), 1.0f) << relation.hitObject->name;
    }
    EXPECT_TRUE(outline->Groups().empty());
}

// The heading is no hover title: the outline cleared after a hover leaves it where it was.
TEST_F(MenuSceneTest, TheHeadingStaysAfterAHover) {
    host::Object* heading = nullptr;
    // The heading is taken as a child of the scene's MenuUI root; it stays null if either is
    // missing, and the assertion below reports it.
    for (host::Object* root : host->ActiveScene().Roots())
        if (root->name == "MenuUI") heading = root->FindChild("Title");
    ASSERT_NE(heading, nullptr);
    ASSERT_TRUE(heading->ActiveInHierarchy());
    // The second round catches a heading that survives the first clearing but not a repeated one.
    for (int round = 0; round < 2; ++round) {
        PointAt(*controller->hitButtonRelations.at(1).hitObject);
        // Without this check, a hover that never took hold would let the heading pass untested.
        ASSERT_EQ(outline->Groups().size(), 1u);
        host::Input::MouseMove({100, 600});
        StepFrames(3);
        ASSERT_TRUE(outline->Groups().empty());
        EXPECT_TRUE(heading->ActiveInHierarchy()) << "after hover " << round + 1;
    }
}

// Each hall button shows a picture of its own from the menu's bundle.
TEST_F(MenuSceneTest, EveryHallButtonShowsItsPicture) {
    // Holds the sprites by address, so a sprite object used by two buttons fails the insert; two
    // separate sprites with equal pixels would not.
    std::set<const host::Sprite*> seen;
    for (const auto& relation : controller->hitButtonRelations) {
        const host::Sprite* shown = relation.button->targetImage->ShownSprite();
        ASSERT_NE(shown, nullptr) << relation.hitObject->name;
        ASSERT_TRUE(shown->texture) << relation.hitObject->name;
        EXPECT_GT(shown->texture->Width(), 0) << relation.hitObject->name;
        EXPECT_TRUE(seen.insert(shown).second) << relation.hitObject->name << " shares its picture";
    }
}

TEST_F(MenuSceneTest, ATapOnAHallButtonLoadsThatHall) {
    const auto& relation = controller->hitButtonRelations.at(2);
    // Copied before the tap, because the relation lives in the menu's controller and the name is
    // still needed once another scene is active.
    const std::string hall = relation.hitObject->name;
    host::Vector2 centre =
        relation.button->GetObject().GetComponent<host::RectTransform>()->ScreenRect().Center();
    // The frame between down and up lets the interface see the finger pressed before it lifts;
    // together they make the tap.
    host::Input::TouchDown(0, centre);
    StepFrames(1);
    host::Input::TouchUp(0);
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == hall; })) << hall;
    EXPECT_NE(host->FindWithTag("Player"), nullptr);
}

TEST_F(MenuSceneTest, TheRangeAndTrackViewerButtonsLoadTheirScenes) {
    for (auto [button, scene] :
         {std::pair{"MinigameButton", "MiniGame"}, std::pair{"TrackViewerButton", "MinimapTrack"}}) {
        // The first round is already in the menu through SetUp; the second has to come back from
        // the scene that the first button loaded.
        if (ActiveScene() != "MinimapScene") LoadAndWait("MinimapScene");
        host::Object* ui = nullptr;
        for (host::Object* root : host->ActiveScene().Roots())
            if (root->name == "MenuUI") ui = root;
        ASSERT_NE(ui, nullptr);
        host::Object* control = ui->FindChild(button);
        ASSERT_NE(control, nullptr) << button;
        host::Input::TouchDown(0, control->GetComponent<host::RectTransform>()->ScreenRect().Center());
        StepFrames(1);
        host::Input::TouchUp(0);
        EXPECT_TRUE(StepUntil([&, scene = std::string(scene)] { return ActiveScene() == scene; })) << button;
        // The scene's name can change before loading is over, so the load is finished before the
        // next round asks for another one.
        ASSERT_TRUE(StepUntilLoaded());
    }
}

}  // namespace
