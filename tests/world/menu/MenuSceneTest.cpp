// The menu scene's pointer hover: a ray through the pointer outlines what it hits, one group per
// renderer, and moves the highlight between the hall buttons; empty space clears it unless a
// hovered button set it. And a hall button loads its hall.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/Input.h"
#include "host/core/Screen.h"
#include "host/physics/Collider.h"
#include "host/render/Effects.h"
#include "host/render/Renderer.h"
#include "host/scene/Camera.h"
#include "host/scene/Layers.h"
#include "tests/support/AppHost.h"
#include "tests/support/HostFixture.h"
#include "tests/support/InterfaceBuilder.h"
#include "ui/shell/UIMEnuSceneItem.h"
#include "world/menu/MenuController.h"
#include "world/menu/MenuOutlineManager.h"
#include "world/menu/MinimapSceneLoadScript.h"
#include "world/walking/FirstPersonController.h"

namespace {

using host::Vector2;
using host::Vector3;

// A camera at the origin looking along z at hall models A and B (B with three renderers) and a
// floor that no relation names; a button per hall; everything made hidden and then shown, as a
// scene is, so each behaviour finds the others when it is created.
class MenuSceneTest : public testsupport::HostTest {
protected:
    MenuSceneTest() {
        host::Object* root = host->CreateObject("Menu");
        root->SetActive(false);
        host::Object* eye = Child(*root, "Eye");
        eye->tag = "MainCamera";
        camera = eye->AddComponent<host::Camera>();
        outline = eye->AddComponent<host::OutlineEffect>();
        a = Model(*root, "A", {-3, 0, 20}, 1);
        b = Model(*root, "B", {3, 0, 20}, 3);
        floor = Model(*root, "Floor", {0, -6, 20}, 1);
        title = Child(*root, "Title");
        buttonA = Button(*root, "ButtonA");
        buttonB = Button(*root, "ButtonB");
        manager = Child(*root, "Outline")->AddComponent<MenuOutlineManager>();
        manager->outlinePostEffect = outline;
        controller = Child(*root, "Controller")->AddComponent<MenuController>();
        controller->titleText = title;
        controller->hitButtonRelations = {{a, buttonA}, {b, buttonB}};
        root->SetActive(true);
    }

    host::Object* Child(host::Object& parent, const std::string& name) {
        host::Object* object = host->CreateObject(name);
        object->SetParent(&parent);
        return object;
    }
    // A box collider with `renderers` renderers on it and its children.
    host::Object* Model(host::Object& parent, const std::string& name, Vector3 at, int renderers) {
        host::Object* model = Child(parent, name);
        model->GetTransform().localPosition = at;
        model->AddComponent<host::BoxCollider>()->size = {4, 4, 4};
        model->AddComponent<host::MeshRenderer>();
        for (int i = 1; i < renderers; ++i)
            Child(*model, name + "Part" + std::to_string(i))->AddComponent<host::MeshRenderer>();
        return model;
    }
    UIMEnuSceneItem* Button(host::Object& parent, const std::string& name) {
        host::Object* button = Child(parent, name);
        auto* item = button->AddComponent<UIMEnuSceneItem>();
        item->targetImage = Child(*button, "Picture")->AddComponent<host::Picture>();
        item->titleText = Child(*button, "Title")->AddComponent<host::TextWidget>();
        return item;
    }

    void PointAt(const host::Object* model) {
        if (!model) {
            host::Input::MouseMove({5, 5});  // the sky
        } else {
            Vector3 seen = camera->WorldToScreenPoint(model->GetTransform().Position());
            host::Input::MouseMove({seen.x, seen.y});
        }
        StepFrames(2);
    }
    // The objects of the outlined renderers, group by group.
    std::vector<std::vector<std::string>> Outlined() const {
        std::vector<std::vector<std::string>> groups;
        for (const auto& group : outline->Groups()) {
            groups.emplace_back();
            for (const auto& renderer : group) groups.back().push_back(renderer->GetObject().name);
        }
        return groups;
    }
    static bool Highlighted(const UIMEnuSceneItem* button) {
        return button->titleText->bold &&
               button->targetImage->GetObject().GetTransform().localScale.x == 1.3f;
    }

    host::Camera* camera = nullptr;
    host::OutlineEffect* outline = nullptr;
    host::Object *a = nullptr, *b = nullptr, *floor = nullptr, *title = nullptr;
    UIMEnuSceneItem *buttonA = nullptr, *buttonB = nullptr;
    MenuOutlineManager* manager = nullptr;
    MenuController* controller = nullptr;
};

using Groups = std::vector<std::vector<std::string>>;

TEST_F(MenuSceneTest, EachBehaviourFindsTheOthersWhenCreated) {
    EXPECT_EQ(manager->menuController.Get(), controller);
    EXPECT_EQ(controller->outlineManager.Get(), manager);
    EXPECT_EQ(buttonA->menuController.Get(), controller);
    EXPECT_EQ(buttonA->outlineManager.Get(), manager);
}

TEST_F(MenuSceneTest, APointerRestingOnAModelOutlinesItOnce) {
    PointAt(a);
    EXPECT_EQ(Outlined(), (Groups{{"A"}}));
    int rebuilds = outline->RebuildCount();
    StepFrames(30);
    EXPECT_EQ(outline->RebuildCount(), rebuilds);
    EXPECT_EQ(manager->selectedObject.Get(), a);
}

TEST_F(MenuSceneTest, MovingFromOneModelToAnotherMovesOutlineAndHighlight) {
    PointAt(a);
    EXPECT_TRUE(Highlighted(buttonA));
    PointAt(b);
    // Every renderer its own group, the model's own first.
    EXPECT_EQ(Outlined(), (Groups{{"B"}, {"BPart1"}, {"BPart2"}}));
    EXPECT_EQ(manager->outliners.size(), 3u);
    EXPECT_FALSE(Highlighted(buttonA));
    EXPECT_TRUE(Highlighted(buttonB));
    EXPECT_EQ(controller->currentlyHighlighted.Get(), buttonB);
}

TEST_F(MenuSceneTest, EmptySpaceClearsTheOutlineHidesTheTitleAndResetsTheButton) {
    PointAt(a);
    PointAt(nullptr);
    EXPECT_TRUE(outline->Groups().empty());
    EXPECT_FALSE(manager->selectedObject);
    EXPECT_FALSE(title->ActiveSelf());
    EXPECT_FALSE(Highlighted(buttonA));
    EXPECT_FALSE(controller->currentlyHighlighted);
    EXPECT_EQ(buttonA->targetImage->GetObject().GetTransform().localScale, Vector3::One());
}

TEST_F(MenuSceneTest, AnObjectOfNoRelationIsOutlinedAndTheButtonBeforeStaysHighlighted) {
    PointAt(a);
    PointAt(floor);
    EXPECT_EQ(Outlined(), (Groups{{"Floor"}}));
    EXPECT_TRUE(Highlighted(buttonA));
    EXPECT_EQ(controller->currentlyHighlighted.Get(), buttonA);
}

TEST_F(MenuSceneTest, AHoveredButtonKeepsItsModelOutlinedUntilItsHighlightIsRemoved) {
    PointAt(nullptr);
    buttonB->HighlightItem(true);
    EXPECT_TRUE(Highlighted(buttonB));
    EXPECT_EQ(Outlined(), (Groups{{"B"}, {"BPart1"}, {"BPart2"}}));
    StepFrames(10);  // the ray hits nothing all the while
    EXPECT_EQ(manager->selectedObject.Get(), b);
    EXPECT_EQ(outline->Groups().size(), 3u);
    EXPECT_TRUE(title->ActiveSelf());

    buttonB->HighlightItem(false);
    EXPECT_FALSE(Highlighted(buttonB));
    EXPECT_FALSE(manager->uiOutline);
    StepFrames(2);
    EXPECT_TRUE(outline->Groups().empty());
    EXPECT_FALSE(title->ActiveSelf());
}

TEST_F(MenuSceneTest, AHoveredButtonTakesTheHighlightFromTheButtonBefore) {
    PointAt(a);
    buttonA->HighlightItem(true);  // the button of the model under the ray keeps its highlight
    EXPECT_TRUE(Highlighted(buttonA));
    buttonB->HighlightItem(true);
    EXPECT_FALSE(Highlighted(buttonA));
    EXPECT_TRUE(Highlighted(buttonB));
    EXPECT_EQ(controller->currentlyHighlighted.Get(), buttonB);
    EXPECT_TRUE(manager->uiOutline);
    EXPECT_EQ(Outlined(), (Groups{{"B"}, {"BPart1"}, {"BPart2"}}));
}

TEST_F(MenuSceneTest, TheRayIsCastUnderThePanelsAndPassesThroughWhatIgnoresRays) {
    // A panel over the whole screen: the pointer is over the interface, yet the ray goes on.
    testsupport::InterfaceBuilder ui(*host);
    ui.Panel("Cover",
             {0, 0, static_cast<float>(host::Screen::Width()), static_cast<float>(host::Screen::Height())});
    PointAt(a);
    ASSERT_TRUE(host::Canvas::IsOverElement(host::Input::PointerPosition()));
    EXPECT_EQ(Outlined(), (Groups{{"A"}}));
    EXPECT_TRUE(Highlighted(buttonA));

    // A box in front of B on the layer that rays ignore is not what the pointer is on.
    host::Layers::Define(2, "Ignore Raycast");
    host::Object* glass = Model(*a->Parent(), "Glass", {3, 0, 10}, 1);
    glass->layer = 2;
    PointAt(b);
    EXPECT_EQ(manager->selectedObject.Get(), b);
    EXPECT_TRUE(Highlighted(buttonB));
    glass->layer = 0;
    StepFrames(2);
    EXPECT_EQ(manager->selectedObject.Get(), glass);
}

// On the real package: a hall button's action loads its hall as a hall (with the player in it).
class MenuLoadTest : public testsupport::AppTest {};

TEST_F(MenuLoadTest, DoStuffLoadsTheNamedHallAsAMuseumScene) {
    BootToMenu();
    host::Object* root = host->CreateObject("Menu");
    root->SetActive(false);
    host::Object* button = host->CreateObject("Button");
    button->SetParent(root);
    auto* load = button->AddComponent<MinimapSceneLoadScript>();
    load->sceneName = "SecretHall";
    root->AddComponent<MenuController>();
    root->SetActive(true);
    ASSERT_TRUE(load->menuController);
    load->DoStuff();
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "SecretHall"; }));
    EXPECT_NE(host->FindObjectOfType<FirstPersonController>(), nullptr);
}

}  // namespace
