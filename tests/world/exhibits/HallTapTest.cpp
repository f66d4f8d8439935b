// Taps in a hall: exhibits opened by a press and its release on one collider, the generic tap
// target in both of its modes, and the TV screen, tablet and flag.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/core/Input.h"
#include "host/physics/Collider.h"
#include "host/scene/Camera.h"
#include "host/scene/Layers.h"
#include "tests/support/HostFixture.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/Visitor.h"
#include "world/exhibits/ColliderAction.h"
#include "world/exhibits/CountryFlag.h"
#include "world/exhibits/Exhibit.h"
#include "world/exhibits/ExhibitRaycaster.h"
#include "world/exhibits/TVScreen.h"
#include "world/exhibits/Tablet.h"
#include "world/halls/Seams.h"

namespace {

using host::Vector2;
using host::Vector3;

// The number serves twice: the constructor gives it the name "Exhibit", which ColliderAction looks
// up, and the raycaster's mask is the single bit 1 << 11, or 2048.
constexpr int EXHIBIT_LAYER = 11;

// A camera at the origin looking along z, exhibits in front of it on their own layer, a panel in
// the lower left corner that is hidden until a case shows it, and every panel-hub call recorded.
class HallTapTest : public testsupport::HostTest {
protected:
    // The camera has to come first, because the covered exhibit is placed 12 units along the
    // camera's ray through the panel's centre.
    HallTapTest() {
        host::Layers::Define(EXHIBIT_LAYER, "Exhibit");
        host::Object* eye = host->CreateObject("Eye");
        eye->tag = "MainCamera";
        camera = eye->AddComponent<host::Camera>();
        ui = std::make_unique<testsupport::InterfaceBuilder>(*host, host::Rect{0, 0, 1920, 1080});
        cover = &ui->Panel("Cover", {0, 0, 300, 300})->GetObject();
        cover->SetActive(false);

        // An exhibit under the panel's centre.
        ExhibitBox("Covered", camera->ScreenPointToRay(Aim("cover")).GetPoint(12), 4, {1, 1, 1});

        // All recorders append to one list as text, so a single comparison shows which panel was
        // asked for, with what argument, in which order, and that nothing else was called.
        Seams::openExhibit = [&](int id, bool tour) {
            calls.push_back("exhibit " + std::to_string(id) + (tour ? " tour" : ""));
        };
        Seams::openLibraryPanel = [&] { calls.push_back("library"); };
        Seams::openExhibitPanel = [&] { calls.push_back("exhibit list"); };
        Seams::openCountry = [&](const std::string& file) { calls.push_back("country " + file); };
    }
    // The recorders hold a pointer to this fixture and must not outlive it.
    ~HallTapTest() override { Seams::ResetClassState(); }

    // The box is also filed under its name, which is how Aim finds it. A second box of the same
    // name would take over the entry.
    host::Object& Box(const std::string& name, Vector3 at, Vector3 size = {2, 2, 2}, int layer = 0) {
        host::Object* object = host->CreateObject(name);
        object->GetTransform().localPosition = at;
        object->layer = layer;
        object->AddComponent<host::BoxCollider>()->size = size;
        objects[name] = object;
        return *object;
    }
    Exhibit& ExhibitBox(const std::string& name, Vector3 at, int id, Vector3 size = {2, 2, 2}) {
        host::Object& object = Box(name, at, size, EXHIBIT_LAYER);
        object.tag = std::string(Exhibit::TAG);
        auto* exhibit = object.AddComponent<Exhibit>();
        // Id 0 stands for an exhibit without a record: the component is there, but SetExhibit is
        // not called.
        if (id) {
            auto record = std::make_shared<DBExhibit>();
            record->id = id;
            exhibit->SetExhibit(record);
        }
        return *exhibit;
    }
    // Where a named thing is on the screen; "cover" is the panel's centre.
    Vector2 Aim(const std::string& what) {
        // Two names are fixed screen points and need no object. "cover" is the middle of the 300
        // by 300 panel, the very point that the exhibit called Covered lies behind. Any other name
        // must have been passed to Box, otherwise the map lookup throws.
        if (what == "nothing") return {1800, 1000};
        if (what == "cover") return {150, 150};
        Vector3 p =
            camera->WorldToScreenPoint(objects.at(what)->GetComponent<host::Collider>()->WorldCenter());
        return {p.x, p.y};
    }
    void Press(const std::string& what, int finger = 0) { visitor.Press(Aim(what), finger); }
    void Release(int finger = 0) { visitor.Release(finger); }
    void Tap(const std::string& what) { visitor.Tap(Aim(what)); }
    // A tap on the thing while another finger rests on the interface panel.
    void TapWithAFingerOnThePanel(const std::string& what) {
        // The order matters: the finger on the thing lifts first, while the other still rests on
        // the panel, so the tap is completed with a touch on the interface. The panel is shown for
        // this tap only, and the thing itself must lie outside the panel's corner.
        cover->SetActive(true);
        Press(what, 0);
        Press("cover", 1);
        Release(0);
        Release(1);
        cover->SetActive(false);
    }
    // Taking the calls also empties the list, so each check sees only what happened since the one
    // before.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    host::Camera* camera = nullptr;
    std::unique_ptr<testsupport::InterfaceBuilder> ui;
    host::Object* cover = nullptr;
    // The base class is built before the members, so the host exists when the visitor is given it.
    testsupport::Visitor visitor{*host};
    std::map<std::string, host::Object*> objects;
    std::vector<std::string> calls;
};

// Things are aimed at from the origin, so whatever lies halfway to a box covers its centre. Glass
// at (1.5, 0, 5) is halfway to B, and TabletInFront at (0, -1.5, 5) is halfway to C. Both are on
// layer 0, outside the raycaster's mask; only the tablet is a tap target, and only it keeps the
// exhibit behind it from opening.
class ExhibitTapTest : public HallTapTest {
protected:
    ExhibitTapTest() {
        ExhibitBox("A", {0, 0, 10}, 1);
        ExhibitBox("B", {3, 0, 10}, 2);
        ExhibitBox("Far", {-20, 0, 106}, 3, {10, 10, 10});  // its near face 101 units away
        ExhibitBox("Unrecorded", {-3, 0, 10}, 0);
        Box("Plain", {0, 3, 10}, {2, 2, 2}, EXHIBIT_LAYER);  // on the layer, without an exhibit
        Box("Glass", {1.5f, 0, 5}, {1, 1, 1});               // in front of B, on another layer
        ExhibitBox("C", {0, -3, 10}, 5);
        Box("TabletInFront", {0, -1.5f, 5}, {1, 1, 1}).AddComponent<Tablet>();  // covers C
        raycaster = host->CreateObject("Hall")->AddComponent<ExhibitRaycaster>();
        raycaster->raycastMask = 1 << EXHIBIT_LAYER;
    }
    ExhibitRaycaster* raycaster = nullptr;
};

TEST_F(ExhibitTapTest, APressAndItsReleaseOnOneExhibitOpenIt) {
    struct Case {
        const char* what;
        // Each pair names where the finger goes down and where it lifts. The pairs of a case run
        // one after another without a reset between them.
        std::vector<std::pair<const char*, const char*>> pressAndRelease;
        std::vector<std::string> opened;
        bool covered = false;
    };
    // For the press on nothing, the trace is: A is pressed and released over B, which opens
    // nothing; the next press hits nothing and leaves A remembered; the release over A then
    // matches and opens exhibit 1. The last two cases belong together, since the second proves
    // that Covered can be opened and that the panel alone stopped the first.
    const Case cases[] = {
        {"same collider", {{"A", "A"}}, {"exhibit 1"}},
        {"another collider", {{"A", "B"}}, {}},
        {"through a collider of another layer", {{"B", "B"}}, {"exhibit 2"}},
        {"behind a tap target, which takes the tap itself", {{"C", "C"}}, {"exhibit list"}},
        {"a press on nothing keeps the last one hit", {{"A", "B"}, {"nothing", "A"}}, {"exhibit 1"}},
        {"a release on nothing", {{"A", "nothing"}}, {}},
        {"never pressed", {{"nothing", "A"}}, {}},
        {"beyond 100 units", {{"Far", "Far"}}, {}},
        {"an exhibit without a record", {{"Unrecorded", "Unrecorded"}}, {}},
        {"a collider of the layer without an exhibit", {{"Plain", "Plain"}}, {}},
        {"over the interface, and it is not remembered", {{"Covered", "Covered"}}, {}, true},
        {"the same without the panel", {{"Covered", "Covered"}}, {"exhibit 4"}},
    };
    for (const Case& c : cases) {
        // The remembered collider outlives a release, so it has to be cleared between cases.
        // Otherwise "never pressed" could match the A that the case before it had pressed.
        raycaster->hitObject.Reset();
        cover->SetActive(c.covered);
        for (auto [press, release] : c.pressAndRelease) {
            Press(press);
            visitor.MoveTo(Aim(release));
            Release();
        }
        if (c.covered) {  // what the ignored press would have left behind
            cover->SetActive(false);
            // With the panel hidden, a press on nothing followed by a release over Covered would
            // open exhibit 4 if the press on the panel had been remembered.
            Press("nothing");
            visitor.MoveTo(Aim("Covered"));
            Release();
        }
        EXPECT_EQ(TakeCalls(), c.opened) << c.what;
    }
    // Exhibits without a record and colliders without an exhibit are passed over silently, not
    // reported.
    EXPECT_TRUE(log->LinesAt(host::LogLevel::Warning).empty()) << log->LinesAt(host::LogLevel::Warning)[0];
}

TEST_F(ExhibitTapTest, WithoutAPanelHubOrAMainCameraATapWarnsAndOpensNothing) {
    Seams::openExhibit = nullptr;
    Tap("A");
    EXPECT_EQ(log->Count("warning: There is no LevelController to open exhibit 1"), 1u);

    // Aim still projects through the inactive camera, so the tap goes to the same point as before;
    // only the raycaster's search for a main camera fails.
    camera->GetObject().SetActive(false);
    Tap("A");
    EXPECT_EQ(log->Count("warning: ExhibitRaycaster on Hall finds no main camera"), 2u)
        << "press and release";
    EXPECT_TRUE(TakeCalls().empty());
}

// There is no ExhibitRaycaster in this scene, so a tap on A records nothing by itself, and every
// "down" comes from the action under test.
class ColliderActionTest : public HallTapTest {
protected:
    ColliderActionTest() {
        ExhibitBox("A", {0, 0, 10}, 1);
        Box("Plain", {3, 0, 10});
        action = Box("Button", {-3, 0, 10}).AddComponent<ColliderAction>();
        action->onColliderDown.AddListener([&] { calls.push_back("down"); });
    }
    ColliderAction* action = nullptr;
};

TEST_F(ColliderActionTest, ATapOnItsColliderRaisesTheEventUnlessATouchIsOnTheInterface) {
    Tap("Button");
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"down"});
    // In this mode the event comes with the release, although it is called onColliderDown. The ray
    // mode below raises it on the press instead.
    Press("Button");
    EXPECT_TRUE(TakeCalls().empty()) << "the tap is a press and its release";
    Release();
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"down"});

    TapWithAFingerOnThePanel("Button");
    Tap("A");
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(ColliderActionTest, ItsOwnRayRaisesTheEventOnAPressOnAnyColliderOfItsLayers) {
    action->raycastDetection = true;
    // An unknown layer name in the list must not spoil the known one beside it.
    action->raycastLayers = {"Exhibit", "NoSuchLayer"};
    struct Case {
        const char* press;
        bool covered;
        size_t raised;
    };
    const Case cases[] = {
        {"A", false, 1},       // another object of the layers
        {"Covered", true, 1},  // the interface is not asked
        {"Button", false, 0},  // its own collider is of another layer, and taps are not heard
        {"Plain", false, 0},  {"nothing", false, 0},
    };
    for (const Case& c : cases) {
        if (c.covered) cover->SetActive(true);
        Press(c.press);
        // Reading the calls between press and release separates the two, so an event raised on the
        // release cannot pass for one raised on the press.
        EXPECT_EQ(TakeCalls().size(), c.raised) << c.press << (c.covered ? " under the panel" : "");
        Release();
        EXPECT_TRUE(TakeCalls().empty()) << "the release raises nothing";
        cover->SetActive(false);
    }

    // A list of unknown names only matches nothing, and a missing camera is passed over without a
    // warning, unlike in ExhibitRaycaster.
    action->raycastLayers = {"NoSuchLayer"};
    Tap("A");
    camera->GetObject().SetActive(false);
    action->raycastLayers = {"Exhibit"};
    Tap("A");
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_TRUE(log->LinesAt(host::LogLevel::Warning).empty());
}

class FixedTargetTest : public HallTapTest {
protected:
    FixedTargetTest() {
        Box("TV", {-3, 0, 10}).AddComponent<TVScreen>();
        Box("Tablet", {0, 0, 10}).AddComponent<Tablet>();
        Box("Flag", {3, 0, 10}).AddComponent<CountryFlag>()->countryPicName = "nor.png";
    }
};

TEST_F(FixedTargetTest, TheTVTabletAndFlagOpenTheirPanelsOutsideToursAndTheInterface) {
    const std::vector<std::string> all = {"library", "exhibit list", "country nor.png"};
    // The targets are tapped in the order of the expected list. The way of tapping is passed in,
    // so the same round serves for a plain tap and for one with a finger on the panel.
    auto tapAll = [&](const std::function<void(const std::string&)>& tap) {
        for (const char* target : {"TV", "Tablet", "Flag"}) tap(target);
        return TakeCalls();
    };
    auto tap = [&](const std::string& what) { Tap(what); };
    EXPECT_EQ(tapAll(tap), all);

    bool touring = true;
    // The lambda reads the local flag by reference, so the tour ends below just by changing the
    // flag.
    Seams::tourInProgress = [&] { return touring; };
    EXPECT_TRUE(tapAll(tap).empty()) << "during a tour";
    touring = false;
    EXPECT_EQ(tapAll(tap), all) << "the tour is over";

    EXPECT_TRUE(tapAll([&](const std::string& what) { TapWithAFingerOnThePanel(what); }).empty())
        << "a finger on the interface";

    // The reset removes the recorders too, so the warnings are what shows that the taps arrived. A
    // count of one each also proves that the taps blocked earlier did not warn.
    Seams::ResetClassState();
    EXPECT_TRUE(tapAll(tap).empty());
    for (const char* line : {"warning: There is no LevelController to open the library",
                             "warning: There is no LevelController to open the exhibit list",
                             "warning: There is no LevelController to open country nor.png"})
        EXPECT_EQ(log->Count(line), 1u) << line;
}

}  // namespace
