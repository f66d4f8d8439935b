// The first-run tutorial: its single instance and the walking input's view of it, the drag that
// closes the mobile step, and the key and look steps that scenes may enter.
#include <gtest/gtest.h>

#include "host/core/Input.h"
#include "host/ui/Picture.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Visitor.h"
#include "ui/shell/UITutorial.h"
#include "world/halls/Seams.h"

namespace {

using host::Vector2;
using State = UITutorial::TutorialState;

// The tutorial keeps a static instance, and the walking input asks about it through a static seam.
// Both outlive the host, so the fixture clears them after each test.
class UITutorialTest : public testsupport::HostTest {
protected:
    ~UITutorialTest() override {
        // The host is dropped first, so the tutorial's own teardown runs before its static state
        // is reset.
        host.reset();
        UITutorial::ResetClassState();
        Seams::ResetClassState();
    }

    // A hidden tutorial with its four pages, hidden too.
    UITutorial* Tutorial(const char* name = "Tutorial") {
        // Created hidden, so the page references are in place when the test first shows it;
        // showing is what starts the mobile step.
        host::Object* root = host->CreateObject(name, nullptr, false);
        auto* tutorial = root->AddComponent<UITutorial>();
        tutorial->movementPanel = host->CreateObject("Movement", root, false);
        tutorial->rotationPanel = host->CreateObject("Rotation", root, false);
        tutorial->mouselookPanel = host->CreateObject("Mouselook", root, false);
        tutorial->mobilePanel = host->CreateObject("Mobile", root, false);
        return tutorial;
    }
    static bool Shown(const UITutorial& tutorial) { return tutorial.GetObject().ActiveSelf(); }
    // An unset seam counts as no tutorial, so the check holds both before one is shown and after
    // one has gone.
    static bool SeamSaysActive() { return Seams::tutorialActive && Seams::tutorialActive(); }

    testsupport::Visitor visitor{*host};
};

// The limit is 500 pixels and must be exceeded: 400 + 150 = 550 closes the step, 500 in one drag
// or as 300 + 200 does not, and 501 does.
TEST_F(UITutorialTest, DragsAddUpWithinTheStepAndOnlyMoreThanTheLimitClosesIt) {
    struct Case {
        std::vector<float> drags;  // horizontal, 100 pixels a frame at most
        bool closes;
    };
    const Case cases[] = {{{400, 150}, true}, {{500}, false}, {{300, 200}, false}, {{501}, true}};
    UITutorial* tutorial = Tutorial();
    // One tutorial serves all the cases in turn, so a sum carried over would show: the 500 of the
    // second case would close at once on top of the first case's 550.
    for (const Case& c : cases) {
        // Each showing starts afresh.
        tutorial->GetObject().SetActive(true);
        EXPECT_TRUE(tutorial->tutorialActive);
        EXPECT_TRUE(SeamSaysActive());
        EXPECT_EQ(tutorial->tutorialState, State::MOBILE_TUTORIAL);
        EXPECT_TRUE(tutorial->mobilePanel->ActiveSelf());
        for (float drag : c.drags) {
            // Rounds up to whole frames of at most 100 pixels: 400 gives 4, 150 gives 2 and 501
            // gives 6.
            int steps = static_cast<int>((drag + 99) / 100);
            // Each drag starts again at x = 200, and the way back between two drags must not
            // count: 300 + 300 + 200 would pass the limit in the third case.
            visitor.Drag({200, 300}, {200 + drag, 300}, steps);
        }
        EXPECT_EQ(Shown(*tutorial), !c.closes) << c.drags.size() << " drags, the first " << c.drags[0];
        EXPECT_EQ(SeamSaysActive(), !c.closes);
        tutorial->GetObject().SetActive(false);
        EXPECT_FALSE(tutorial->tutorialActive);
    }
}

TEST_F(UITutorialTest, AFingerAlreadyDownWhenShownCountsOnlyItsOwnWay) {
    UITutorial* tutorial = Tutorial();
    // The finger goes down far from the origin before the tutorial is shown. Were the first
    // position itself taken as movement, its 1500 across would already close the step.
    visitor.Press({1500, 900});
    tutorial->GetObject().SetActive(true);
    visitor.Step(2);  // held still
    visitor.MoveTo({1600, 900});
    EXPECT_TRUE(Shown(*tutorial));
    EXPECT_EQ(tutorial->mouseMovement, 100);
}

TEST_F(UITutorialTest, OneInstanceAndADestroyedOneCountsAsNone) {
    UITutorial* first = Tutorial("First");
    first->GetObject().SetActive(true);
    UITutorial* second = Tutorial("Second");
    // A Ref is used because it turns empty once the object is destroyed, where a raw pointer would
    // dangle.
    host::Ref<host::Object> secondObject = &second->GetObject();
    secondObject->SetActive(true);
    visitor.Step();
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(UITutorial::instance.Get(), first);

    host::Destroy(&first->GetObject());
    EXPECT_FALSE(SeamSaysActive());  // at once, before the destruction is carried out
    visitor.Step();
    // Two stages: right after Destroy the seam is still set but answers false, and after the step
    // the seam itself is cleared.
    EXPECT_FALSE(Seams::tutorialActive);

    UITutorial* third = Tutorial("Third");
    third->GetObject().SetActive(true);
    // The destroyed instance doesn't block a successor, unlike the live first one, which made the
    // second go away.
    EXPECT_EQ(UITutorial::instance.Get(), third);
    EXPECT_TRUE(SeamSaysActive());
}

TEST_F(UITutorialTest, KeyStepsMoveOnOnceEveryKeyWasReleasedThenTheHeldPointerCloses) {
    const host::Color on{0, 1, 0}, off{0.5f, 0.5f, 0.5f};
    UITutorial* tutorial = Tutorial();
    tutorial->activeColor = on;
    tutorial->inactiveColor = off;
    for (host::Key key : {host::Key::W, host::Key::A}) {
        auto* picture = host->CreateObject("Key", &tutorial->GetObject())->AddComponent<host::Picture>();
        // The keys are added as already pressed, so the check below proves that entering the step
        // clears the flag.
        tutorial->movementKeys.push_back({key, picture, true});
    }
    tutorial->GetObject().SetActive(true);
    // Set after showing, because showing puts the tutorial into its mobile step.
    tutorial->SetTutorialState(State::MOVEMENT_TUTORIAL);
    EXPECT_TRUE(tutorial->movementPanel->ActiveSelf());
    EXPECT_FALSE(tutorial->movementKeys[0].keyPressed);
    EXPECT_EQ(tutorial->movementKeys[1].keyImage->color, off);

    host::Input::KeyDown(host::Key::W);
    visitor.Step();
    EXPECT_EQ(tutorial->movementKeys[0].keyImage->color, on);
    // Holding a key only lights its picture; it is the release that marks it as done. One of two
    // keys is not enough to leave the step.
    host::Input::KeyUp(host::Key::W);
    visitor.Step();
    EXPECT_EQ(tutorial->movementKeys[0].keyImage->color, off);
    EXPECT_TRUE(tutorial->movementKeys[0].keyPressed);
    EXPECT_EQ(tutorial->tutorialState, State::MOVEMENT_TUTORIAL);

    // The second release completes the set, which opens the rotation page and hides the movement
    // page.
    visitor.PressKey(host::Key::A);
    EXPECT_EQ(tutorial->tutorialState, State::ROTATION_TUTORIAL);
    EXPECT_TRUE(tutorial->rotationPanel->ActiveSelf());
    EXPECT_FALSE(tutorial->movementPanel->ActiveSelf());
    visitor.Step();  // no rotation keys: done at once
    EXPECT_EQ(tutorial->tutorialState, State::MOUSELOOK_TUTORIAL);
    EXPECT_TRUE(tutorial->mouselookPanel->ActiveSelf());

    visitor.Hover({1000, 500});  // the button up: nothing counts
    host::Input::MouseDown();
    // Measured from the hover at 1000: 300 across and 200 down make exactly 500, which is not yet
    // over the limit. The single pixel below closes the tutorial.
    visitor.Hover({1300, 500});
    visitor.Hover({1300, 700});
    EXPECT_EQ(tutorial->mouseMovement, 500);
    EXPECT_TRUE(Shown(*tutorial));
    visitor.Hover({1300, 701});
    EXPECT_FALSE(Shown(*tutorial));
    EXPECT_FALSE(SeamSaysActive());
}

}  // namespace
