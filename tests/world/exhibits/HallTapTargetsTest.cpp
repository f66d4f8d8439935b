// The tap targets of every hall of the real package: a TV screen, a tablet and a flag within the
// hall's walls that a visitor at the start point can tap to open their panels, and exhibits that
// open on a tap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/physics/Collider.h"
#include "host/physics/Physics.h"
#include "host/scene/Camera.h"
#include "host/scene/Layers.h"
#include "tests/support/AppHost.h"
#include "tests/support/Visitor.h"
#include "world/exhibits/CountryFlag.h"
#include "world/exhibits/Exhibit.h"
#include "world/exhibits/ExhibitRaycaster.h"
#include "world/exhibits/TVScreen.h"
#include "world/exhibits/Tablet.h"
#include "world/halls/LevelLoader.h"
#include "world/halls/Seams.h"
#include "world/hub/HubPanels.h"
#include "world/hub/LevelController.h"

namespace {

const char* const HALLS[] = {"Track", "HallOfFame", "SecretHall", "HouseOfOrigins", "ModernHallOfBiathlon"};

class HallTapTargetsTest : public testsupport::AppTest {
protected:
    HallTapTargetsTest() {
        // Stand-ins for the exhibit panel and the country viewer, which record what they open.
        HubPanels::openExhibit = [this](host::Object&, std::shared_ptr<DBExhibit> exhibit, bool) {
            opened.push_back("exhibit " + std::to_string(exhibit->id));
        };
        HubPanels::openCountry = [this](host::Object&, const std::string& file) {
            opened.push_back("country " + file);
        };
    }
    ~HallTapTargetsTest() override {
        Seams::ResetClassState();
        HubPanels::ResetClassState();
    }

    // The hub's shown panel, which the tap opened, is closed again so it covers nothing.
    std::string ClosePanel() {
        host::Object* open = LevelController::instance ? LevelController::instance->OpenPanel() : nullptr;
        if (!open) return "";
        open->SetActive(false);
        return open->name;
    }

    // The one object of the hall that carries T.
    template <class T>
    host::Object* One(const std::string& hall) {
        std::vector<T*> found = host->FindObjectsOfType<T>();
        EXPECT_EQ(found.size(), 1u) << hall;
        return found.empty() ? nullptr : &found[0]->GetObject();
    }
    // The visitor's eye at the start point, as the only camera, turned to the point.
    void LookFromTheStart(host::Vector3 at) {
        for (host::Camera* other : host->FindObjectsOfType<host::Camera>())
            if (&other->GetObject() != eye) other->SetEnabled(false);
        if (!eye) {
            eye = host->CreateObject("TestEye");
            eye->tag = std::string(host::Camera::MAIN_TAG);
            eye->AddComponent<host::Camera>();
        }
        eye->GetTransform().SetPosition(Start());
        eye->GetTransform().LookAt(at);
    }
    host::Vector3 Start() {
        return host->FindWithTag("Respawn")->GetTransform().Position() + host::Vector3(0, 0.7f, 0);
    }
    // Whether the first solid thing on the line from the start point to the collider is it.
    bool InSight(host::Collider& collider) {
        host::Vector3 to = collider.WorldCenter() - Start();
        auto hit = host::Physics::Raycast({Start(), to.Normalized()}, ExhibitRaycaster::RAY_LENGTH,
                                          host::Physics::ALL_LAYERS, host::QueryTriggers::Ignore);
        return hit && hit->collider == &collider;
    }
    void TapThrough(host::Collider& collider) {
        LookFromTheStart(collider.WorldCenter());
        StepFrames(1);
        host::Vector3 p = host::Camera::Main()->WorldToScreenPoint(collider.WorldCenter());
        testsupport::Visitor(*host).Tap({p.x, p.y});
    }

    host::Object* eye = nullptr;
    std::vector<std::string> opened;
};

TEST_F(HallTapTargetsTest, EveryHallHasATVTabletAndFlagInReachAndItsExhibitsOpenOnATap) {
    BootToMenu();
    const int exhibitLayer = host::Layers::NameToLayer("Exhibit");
    ASSERT_GE(exhibitLayer, 0);
    for (const char* hall : HALLS) {
        eye = nullptr;
        Loader().LoadScene(hall, SceneType::MuseumScene);
        ASSERT_TRUE(StepUntil([&] { return ActiveScene() == hall; }));
        ASSERT_TRUE(StepUntilLoaded()) << hall;

        host::Object* raycaster = One<ExhibitRaycaster>(hall);
        ASSERT_NE(raycaster, nullptr);
        EXPECT_EQ(raycaster->GetComponent<ExhibitRaycaster>()->raycastMask, 1 << exhibitLayer) << hall;

        // The floor spans the hall between its walls.
        host::Object* floor = host->FindWithTag("Respawn")->Parent()->FindChild("Floor");
        ASSERT_NE(floor, nullptr) << hall;
        auto* floorBox = floor->GetComponent<host::BoxCollider>();
        host::Vector3 low = floorBox->WorldCenter() - floorBox->size * 0.5f;
        host::Vector3 high = floorBox->WorldCenter() + floorBox->size * 0.5f;

        ClosePanel();  // the first-run tutorial
        const std::vector<std::pair<host::Object*, std::string>> targets = {
            {One<TVScreen>(hall), "LibraryPanel"},
            {One<Tablet>(hall), "ExhibitListPanel"},
            {One<CountryFlag>(hall), "CountryViewer"},
        };
        for (auto [target, panel] : targets) {
            ASSERT_NE(target, nullptr) << hall;
            opened.clear();
            std::vector<std::string> expected;
            if (auto* flag = target->GetComponent<CountryFlag>()) {
                EXPECT_TRUE(flag->countryPicName.ends_with(".png")) << hall;
                expected.push_back("country " + flag->countryPicName);
            }
            auto* box = target->GetComponent<host::BoxCollider>();
            ASSERT_NE(box, nullptr) << hall << " " << target->name;
            host::Vector3 c = box->WorldCenter();
            EXPECT_TRUE(c.x > low.x && c.x < high.x && c.z > low.z && c.z < high.z && c.y > high.y)
                << hall << " " << target->name << " within the walls";
            EXPECT_TRUE(InSight(*box)) << hall << " " << target->name << " seen from the start";

            TapThrough(*box);
            EXPECT_EQ(ClosePanel(), panel) << hall << " " << target->name;
            EXPECT_EQ(opened, expected) << hall << " " << target->name;
        }

        // Each exhibit is on the layer of the mask; the ones in sight open on a tap.
        int tapped = 0;
        for (const host::Ref<Exhibit>& exhibit : Loader().loadedExhibits) {
            EXPECT_EQ(exhibit->GetObject().layer, exhibitLayer) << hall << " " << exhibit->GetObject().name;
            auto* collider = exhibit->GetObject().GetComponent<host::Collider>();
            if (!InSight(*collider)) continue;
            opened.clear();
            TapThrough(*collider);
            EXPECT_EQ(opened, std::vector<std::string>{"exhibit " + std::to_string(exhibit->dbExhibit->id)})
                << hall << " " << exhibit->GetObject().name;
            ++tapped;
        }
        EXPECT_GT(tapped, 0) << hall;
    }
    EXPECT_TRUE(log->LinesAt(host::LogLevel::Error).empty()) << log->LinesAt(host::LogLevel::Error)[0];
}

// Walking with the left thumb and looking with the right, resting on the tablet: lifting the
// walking thumb first is no tap of the tablet; a tap of the look thumb is.
TEST_F(HallTapTargetsTest, TheLookThumbLeftOnTheTabletOpensNothingWhenTheWalkingThumbLifts) {
    BootToMenu();
    Loader().LoadScene("HallOfFame", SceneType::MuseumScene);
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "HallOfFame"; }));
    ASSERT_TRUE(StepUntilLoaded());
    ClosePanel();  // the first-run tutorial
    auto* box = One<Tablet>("HallOfFame")->GetComponent<host::BoxCollider>();
    ASSERT_NE(box, nullptr);
    LookFromTheStart(box->WorldCenter());
    StepFrames(1);
    host::Vector3 seen = host::Camera::Main()->WorldToScreenPoint(box->WorldCenter());
    const host::Vector2 onTablet{seen.x, seen.y};

    testsupport::Visitor visitor(*host);
    visitor.Press({200, 200}, 0);
    visitor.Press(onTablet, 1);
    visitor.Step(5);
    visitor.Release(0);
    visitor.Step(5);
    visitor.Release(1);
    visitor.Step(5);
    EXPECT_EQ(ClosePanel(), "");

    visitor.Tap(onTablet, 1);
    EXPECT_EQ(ClosePanel(), "ExhibitListPanel");
}

}  // namespace
