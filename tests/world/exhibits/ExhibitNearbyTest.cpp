// The player's nearby trigger and the shared set of nearby exhibits, and opening an exhibit.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "host/core/Input.h"
#include "host/physics/Rigidbody.h"
#include "host/scene/SceneManager.h"
#include "tests/support/HostFixture.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/SceneProbe.h"
#include "world/exhibits/Exhibit.h"
#include "world/exhibits/ExhibitNearbyDetector.h"
#include "world/exhibits/ExhibitSet.h"
#include "world/halls/Seams.h"

namespace {

// A detector at the origin whose changes ping a probe; an exhibit with two colliders, one left and
// one right of x = 4, an object tagged "Exhibit" without one and an exhibit that is not tagged.
const char* const HALL = R"({"objects": [
  {"name": "Counter", "id": "counter", "components": [{"type": "Probe"}]},
  {"name": "Nearby", "components": [
    {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.6}},
    {"type": "Rigidbody"},
    {"type": "ExhibitNearbyDetector", "fields": {"exhibitSet": "Nearby",
      "nearbyChangedEvent": [{"target": {"ref": "counter", "type": "Probe"}, "operation": "Ping"}]}}]},
  {"name": "Bench", "tag": "Exhibit", "position": {"x": 4, "y": 0, "z": 0}, "components": [
    {"type": "BoxCollider", "fields": {"center": {"x": -1, "y": 0, "z": 0}}},
    {"type": "BoxCollider", "fields": {"center": {"x": 1, "y": 0, "z": 0}}},
    {"type": "Exhibit"}]},
  {"name": "Crate", "tag": "Exhibit", "position": {"x": 0, "y": 0, "z": 10}, "components": [{"type": "BoxCollider"}]},
  {"name": "Sign", "position": {"x": 0, "y": 0, "z": -10}, "components": [{"type": "BoxCollider"}, {"type": "Exhibit"}]}
]})";

// Each case runs on a package written to disk by the constructor. The set of nearby exhibits is an
// asset in that package, so the helpers reach it through the detector's reference, the same path
// the detector itself uses. Hall.json and Lobby.json spell that reference in two ways, as a plain
// name and as an object with an "asset" key, and the sharing case relies on both leading to one
// set.
class ExhibitNearbyTest : public testsupport::HostTest {
protected:
    ExhibitNearbyTest() {
        std::filesystem::create_directories(packageDir / "scenes");
        std::filesystem::create_directories(packageDir / "assets" / "ExhibitSet");
        // The empty object gives the set no exhibits of its own, so whatever a case finds in it
        // was put there by a detector.
        WritePackageFile("assets/ExhibitSet/Nearby.json", "{}");
        WritePackageFile("scenes/Hall.json", HALL);
        WritePackageFile("scenes/Lobby.json", R"({"objects": [{"name": "Desk", "components": [
            {"type": "ExhibitNearbyDetector", "fields": {"exhibitSet": {"asset": "Nearby"}}}]}]})");
    }
    // One case stores a lambda that captures a local vector by reference, so the seams have to be
    // reset before the next case can call them.
    ~ExhibitNearbyTest() override { Seams::ResetClassState(); }

    void Load(const std::string& scene) {
        auto load = host::SceneManager::LoadSceneAsync(scene);
        for (int i = 0; i < 10 && !load->IsDone(); ++i) StepFrames(1);
        // A fatal assertion in a helper returns from the helper only. After a failed load the case
        // itself goes on, and the next lookup by name reports the trouble again.
        ASSERT_TRUE(load->IsDone() && !load->Failed()) << scene;
        StepFrames(1);
    }
    host::Object& Find(const std::string& name) {
        // Only root objects of the active scene are searched, and the first match wins. An unknown
        // name throws, which fails the case, so callers can use the reference without a check.
        for (host::Object* root : host->ActiveScene().Roots())
            if (root->name == name) return *root;
        throw std::runtime_error("no " + name);
    }
    // Moves the detector there and lets the physics see it.
    void MoveDetector(host::Vector3 to) {
        Find("Nearby").GetComponent<host::Rigidbody>()->MovePosition(to);
        StepFrames(3);
    }
    ExhibitSet& Set() {
        // This works only while the hall is the active scene and its reference resolves. In the
        // lobby there is no object called Nearby, and the lookup throws.
        return *Find("Nearby").GetComponent<ExhibitNearbyDetector>()->exhibitSet.Get<ExhibitSet>();
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (auto& item : Set().Items) names.push_back(item ? item->GetObject().name : "(gone)");
        return names;
    }
    // The count runs on from the loading of the scene, so the numbers a case expects are totals:
    // 2, 3, 4 and then 6, not the pings of the latest move.
    size_t Pings() { return Find("Counter").GetComponent<testsupport::Probe>()->heard.size(); }
};

TEST_F(ExhibitNearbyTest, AnExhibitIsNearOnceThroughTwoCollidersAndGoesWhenOneIsLeft) {
    Load("Hall");
    ASSERT_NE(Find("Nearby").GetComponent<ExhibitNearbyDetector>()->exhibitSet.Get<ExhibitSet>(), nullptr);
    EXPECT_TRUE(Names().empty());

    // The colliders are centred at x = 3 and x = 5. With radius 0.6 the trigger spans 3.4 to 4.6
    // here and 4.6 to 5.8 at the next stop.
    MoveDetector({4, 0, 0});  // between the bench's two colliders, touching both
    EXPECT_EQ(Names(), std::vector<std::string>{"Bench"});
    EXPECT_EQ(Pings(), 2u) << "each collider that enters raises the event";

    MoveDetector({5.2f, 0, 0});  // out of the left one, still in the right one
    // Leaving one collider is enough to drop the exhibit, even though the other is still touched;
    // the set does not count colliders per exhibit.
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(Pings(), 3u);

    MoveDetector({4, 0, 0});  // back into the left one
    EXPECT_EQ(Names(), std::vector<std::string>{"Bench"});
    // Only the left collider enters again, as the right one was touched all along, so the total
    // grows by one.
    EXPECT_EQ(Pings(), 4u);

    // Untagged and component-less exhibits stay out; the second is reported.
    MoveDetector({0, 0, -10});
    MoveDetector({0, 0, 10});
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(log->Count("warning: Exhibit component missing on exhibit tagged object!"), 1u);
    EXPECT_EQ(Pings(), 6u) << "leaving the bench's two colliders, and nothing more";
}

TEST_F(ExhibitNearbyTest, ScenesThatNameTheSetShareItAndLeavingTheHallEmptiesIt) {
    Load("Hall");
    MoveDetector({4, 0, 0});
    // Holding the pointer keeps this set alive across the scene change, so the comparison below
    // cannot match a new set that happens to reuse its address.
    std::shared_ptr<host::Asset> set =
        Find("Nearby").GetComponent<ExhibitNearbyDetector>()->exhibitSet.Shared();
    ASSERT_EQ(Set().Items.size(), 1u);

    Load("Lobby");
    const ExhibitSetRef& named = Find("Desk").GetComponent<ExhibitNearbyDetector>()->exhibitSet;
    EXPECT_EQ(named.Shared(), set) << "one set for every scene that names it";
    EXPECT_TRUE(named.Get<ExhibitSet>()->Items.empty()) << "emptied when the hall's detector went";
}

TEST_F(ExhibitNearbyTest, OpeningAnExhibitAsksThePanelHubUnlessATouchIsOverTheInterface) {
    std::vector<std::pair<int, bool>> opened;
    Seams::openExhibit = [&](int id, bool tourExhibit) { opened.emplace_back(id, tourExhibit); };
    testsupport::InterfaceBuilder ui(*host);
    ui.Panel("Panel", {0, 0, 400, 400});
    Exhibit* exhibit = host->CreateObject("Bench")->AddComponent<Exhibit>();
    auto record = std::make_shared<DBExhibit>();
    record->id = 105;
    exhibit->SetExhibit(record);

    // The exhibit is opened by a direct call, so the touch here is no tap; it only sets where a
    // finger rests when the call is made.
    host::Input::TouchDown(0, {200, 200});  // on the panel
    StepFrames(1);
    exhibit->OpenExhibit();
    EXPECT_TRUE(opened.empty());

    // The same finger slides off without lifting. What counts is where the touch is now, not where
    // it began.
    host::Input::TouchMove(0, {800, 600});  // beside it
    StepFrames(1);
    exhibit->OpenExhibit();
    EXPECT_EQ(opened, (std::vector<std::pair<int, bool>>{{105, false}}));
}

}  // namespace
