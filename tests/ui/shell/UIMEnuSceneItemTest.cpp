// A hall button of the menu scene: its highlight (picture at 1.3, bold title) and, from a hover,
// the outline of its hall model.
#include <gtest/gtest.h>

#include "host/render/Effects.h"
#include "host/render/Renderer.h"
#include "host/ui/Picture.h"
#include "host/ui/TextWidget.h"
#include "tests/support/HostFixture.h"
#include "ui/shell/UIMEnuSceneItem.h"
#include "world/menu/MenuController.h"
#include "world/menu/MenuOutlineManager.h"

namespace {

using host::Vector3;

// The controller's relation table ties the hall model to its button. A hover goes from the button
// through that table to the model and its outline, whereas a hit starts at the model and only
// needs the button's own look changed.
class UIMEnuSceneItemTest : public testsupport::HostTest {
protected:
    UIMEnuSceneItemTest() {
        host::Object* root = host->CreateObject("Menu");
        // The root is inactive while the parts are added and wired, so that no component starts
        // with a missing reference. Activating it at the end starts them together.
        root->SetActive(false);
        host::Object* model = Under(*root, "Hall");
        model->AddComponent<host::MeshRenderer>();
        host::Object* buttonObject = Under(*root, "Button");
        button = buttonObject->AddComponent<UIMEnuSceneItem>();
        button->targetImage = Under(*buttonObject, "Picture")->AddComponent<host::Picture>();
        button->titleText = Under(*buttonObject, "Title")->AddComponent<host::TextWidget>();
        outline = root->AddComponent<host::OutlineEffect>();
        manager = Under(*root, "Outline")->AddComponent<MenuOutlineManager>();
        manager->outlinePostEffect = outline;
        controller = Under(*root, "Controller")->AddComponent<MenuController>();
        controller->hitButtonRelations = {{model, button}};
        root->SetActive(true);
    }
    // Parents the object before handing it back, so a component added afterwards already sits
    // under the inactive root.
    host::Object* Under(host::Object& parent, const char* name) {
        host::Object* object = host->CreateObject(name);
        object->SetParent(&parent);
        return object;
    }
    Vector3 PictureScale() const { return button->targetImage->GetObject().GetTransform().localScale; }

    UIMEnuSceneItem* button = nullptr;
    host::OutlineEffect* outline = nullptr;
    MenuOutlineManager* manager = nullptr;
    MenuController* controller = nullptr;
};

TEST_F(UIMEnuSceneItemTest, AHighlightFromAHitGrowsThePictureAndBoldsTheTitleAndBack) {
    button->HighlightItemFromHit(true);
    EXPECT_EQ(PictureScale(), Vector3(1.3f, 1.3f, 1.3f));
    EXPECT_TRUE(button->titleText->bold);
    EXPECT_TRUE(outline->Groups().empty());  // the hit outlined the model already

    // The flag is raised by hand, since a highlight from a hit doesn't raise it, to show that
    // ending the highlight lowers it all the same.
    manager->uiOutline = true;
    button->HighlightItemFromHit(false);
    EXPECT_EQ(PictureScale(), Vector3::One());
    EXPECT_FALSE(button->titleText->bold);
    EXPECT_FALSE(manager->uiOutline);
}

// Unlike a highlight from a hit, this one adds an outline group, sets the manager's flag and makes
// the button the controller's current one.
TEST_F(UIMEnuSceneItemTest, AHoverAlsoOutlinesTheHallModelUntilItEnds) {
    button->HighlightItem(true);
    EXPECT_EQ(PictureScale(), Vector3(1.3f, 1.3f, 1.3f));
    EXPECT_TRUE(button->titleText->bold);
    EXPECT_EQ(outline->Groups().size(), 1u);
    EXPECT_TRUE(manager->uiOutline);
    EXPECT_EQ(controller->currentlyHighlighted.Get(), button);

    button->HighlightItem(false);
    EXPECT_EQ(PictureScale(), Vector3::One());
    EXPECT_FALSE(button->titleText->bold);
    // Ending the hover lowers the flag only. The outline group stays, as the next check shows, so
    // code that needs the outline gone must not rely on this call.
    EXPECT_FALSE(manager->uiOutline);
    EXPECT_EQ(outline->Groups().size(), 1u);  // until a physics step finds nothing under the pointer
}

}  // namespace
