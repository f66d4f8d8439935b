// The tap targets of every hall of the real package: a TV screen, a tablet and a flag within the
// hall's walls that a visitor at the start point can tap, and exhibits that open on a tap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/physics/Collider.h"
#include "host/physics/Physics.h"
#include "host/scene/Camera.h"
#include "host/scene/Layers.h"
#include "tests/support/AppHost.h"
#include "tests/support/Visitor.h"
#include "world/CountryFlag.h"
#include "world/Exhibit.h"
#include "world/ExhibitRaycaster.h"
#include "world/LevelLoader.h"
#include "world/Seams.h"
#include "world/TVScreen.h"
#include "world/Tablet.h"

namespace {

const char* const HALLS[] = {"Track", "HallOfFame", "SecretHall", "HouseOfOrigins", "ModernHallOfBiathlon"};

class HallTapTargetsTest : public testsupport::AppTest {
protected:
    ~HallTapTargetsTest() override { Seams::ResetClassState(); }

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

        const std::vector<std::pair<host::Object*, std::string>> targets = {
            {One<TVScreen>(hall), "the library"},
            {One<Tablet>(hall), "the exhibit list"},
            {One<CountryFlag>(hall), ""},
        };
        for (auto [target, opens] : targets) {
            ASSERT_NE(target, nullptr) << hall;
            if (auto* flag = target->GetComponent<CountryFlag>()) {
                EXPECT_TRUE(flag->countryPicName.ends_with(".png")) << hall;
                opens = "country " + flag->countryPicName;
            }
            auto* box = target->GetComponent<host::BoxCollider>();
            ASSERT_NE(box, nullptr) << hall << " " << target->name;
            host::Vector3 c = box->WorldCenter();
            EXPECT_TRUE(c.x > low.x && c.x < high.x && c.z > low.z && c.z < high.z && c.y > high.y)
                << hall << " " << target->name << " within the walls";
            EXPECT_TRUE(InSight(*box)) << hall << " " << target->name << " seen from the start";

            const std::string warning = "warning: There is no LevelController to open " + opens;
            const size_t before = log->Count(warning);
            TapThrough(*box);
            EXPECT_EQ(log->Count(warning), before + 1) << hall << " " << target->name;
        }

        // Each exhibit is on the layer of the mask; the ones in sight open on a tap.
        int tapped = 0;
        for (const host::Ref<Exhibit>& exhibit : Loader().loadedExhibits) {
            EXPECT_EQ(exhibit->GetObject().layer, exhibitLayer) << hall << " " << exhibit->GetObject().name;
            auto* collider = exhibit->GetObject().GetComponent<host::Collider>();
            if (!InSight(*collider)) continue;
            const std::string warning = "warning: There is no LevelController to open exhibit " +
                                        std::to_string(exhibit->dbExhibit->id);
            TapThrough(*collider);
            EXPECT_EQ(log->Count(warning), 1u) << hall << " " << exhibit->GetObject().name;
            ++tapped;
        }
        EXPECT_GT(tapped, 0) << hall;
    }
    EXPECT_TRUE(log->LinesAt(host::LogLevel::Error).empty()) << log->LinesAt(host::LogLevel::Error)[0];
}

}  // namespace
