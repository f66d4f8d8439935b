// Scene loads: progress, the switch, what survives it, failures; asset release, garbage
// collection, the low-memory signal and the persistence behaviour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/assets/BundleRequest.h"
#include "host/core/Host.h"
#include "host/scene/PersistentObject.h"
#include "host/scene/SceneManager.h"
#include "host/scene/TreePrinter.h"
#include "tests/support/HostFixture.h"
#include "tests/support/PackageBundles.h"
#include "tests/support/SceneProbe.h"

namespace {

using Lines = std::vector<std::string>;
// Drives scene loads through a running host and compares callback order, root objects and error
// texts with what is expected. Scene files are written into the package directory, a load is
// started, and Host::Step moves it along until the operation reports that it is done. Witness
// components append their lifecycle callbacks to this shared list, so a test clears it just before
// the part it wants to observe. The remaining tests cover scenes and templates from bundles and
// the package, low-memory listeners, and objects that keep themselves across switches.
std::vector<std::string> calls;

// Notes each lifecycle callback as "id.what", so a Witness with id "f" gives "f.created". The id
// comes from scene data or is set by hand after AddComponent; a callback that runs before that
// would be noted with an empty id.
class Witness : public host::Behaviour {
public:
    std::string id;
    void Note(const char* what) { calls.push_back(id + "." + what); }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    static constexpr auto Fields() { return std::make_tuple(host::json::Field("id", &Witness::id)); }
};
// Scene text in this fixture names the type as "Witness". Waiter, which is added from code alone,
// has no such line.
HOST_COMPONENT(Witness);

// Carries a task and records nothing, so adding it leaves the callback list untouched.
class Waiter : public host::Behaviour {};

class SceneManagerTest : public testsupport::HostTest {
protected:
    // The callback list is global to these tests and outlives each fixture, hence the clearing.
    // "First" has a parent and a child so that the order within a tree shows; "Second" has a
    // single object to switch to.
    SceneManagerTest() {
        calls.clear();
        std::filesystem::create_directories(packageDir / "scenes");
        WriteScene("First",
                   R"({"objects": [{"name": "F", "components": [{"type": "Witness", "fields": {"id": "f"}}],
                                 "children": [{"name": "F1", "components": [{"type": "Witness", "fields": {"id": "f1"}}]}]}]})");
        WriteScene(
            "Second",
            R"({"objects": [{"name": "S", "components": [{"type": "Witness", "fields": {"id": "s"}}]}]})");
    }
    // Takes the name without folder or extension: "Broken" becomes scenes/Broken.json, the path
    // that error texts quote.
    void WriteScene(const std::string& name, const std::string& text) {
        host::WriteFileAtomically(packageDir / "scenes" / (name + ".json"), text);
    }
    // Steps the host at most 20 times and stops early once the operation is done. It reports
    // nothing if the limit is reached, so callers have to check the outcome themselves.
    void Finish(const std::shared_ptr<host::AsyncOperation>& op) {
        for (int i = 0; i < 20 && !op->IsDone(); ++i) host->Step(1.0f / 60);
    }
    // Lists the persistent scene's roots before those of the active scene, as "scene/object".
    // Children are left out, so "First" gives just "First/F".
    std::vector<std::string> RootNames() {
        std::vector<std::string> names;
        for (auto* s : {&host->PersistentScene(), &host->ActiveScene()})
            for (auto* o : s->Roots()) names.push_back(s->Name() + "/" + o->name);
        return names;
    }
};

TEST_F(SceneManagerTest, ALoadSwitchesScenesOnceItIsDoneAndKeepsPersistentObjects) {
    auto* kept = host->CreateObject("Kept");
    kept->AddComponent<Witness>()->id = "k";
    host->KeepAcrossScenes(*kept);
    auto* old = host->CreateObject("Old");
    old->AddComponent<Witness>()->id = "o";
    host->CreateObject("OldChild", old)->AddComponent<Witness>()->id = "oc";
    // Drops what building the objects above has noted; the loop below expects the list to stay
    // empty until the load ends.
    calls.clear();

    auto load = host::SceneManager::LoadSceneAsync("First");
    // The first value is taken before any step, so the four values expected below stand for three
    // steps.
    std::vector<float> progress{load->Progress()};
    long long resumedAt = -1, doneAt = -1;
    auto* waiter = kept->AddComponent<Waiter>();
    // The operation and the result pointer are passed as parameters, which are copied into the
    // coroutine's frame. Captures would live in the temporary lambda object, which is gone once
    // this statement ends, while the task resumes much later. The task runs on the kept object,
    // which the switch does not destroy.
    waiter->StartTask([](std::shared_ptr<host::SceneLoad> op, long long* at) -> host::Task {
        co_await host::WhenDone(op);
        *at = host::Host::Current().FrameCount();
    }(load, &resumedAt));
    while (!load->IsDone()) {
        EXPECT_EQ(host::SceneManager::ActiveSceneName(), "");  // nothing switches before the end
        EXPECT_TRUE(calls.empty()) << calls[0];
        host->Step(1.0f / 60);
        progress.push_back(load->Progress());
        // Overwritten after each step, so it ends up holding the frame in which the load finished.
        doneAt = host->FrameCount();
    }
    ASSERT_FALSE(load->Failed()) << load->Error();
    EXPECT_EQ(progress, (std::vector<float>{0, 1.0f / 3, 2.0f / 3, 1}));
    EXPECT_EQ(resumedAt, doneAt);  // the waiting task goes on in the step that ends the load

    // Each old object is disabled, then destroyed (children first); then the new ones wake.
    EXPECT_EQ(calls, (Lines{"oc.disabled", "oc.destroyed", "o.disabled", "o.destroyed", "f.created",
                            "f.enabled", "f1.created", "f1.enabled"}));
    EXPECT_EQ(host::SceneManager::ActiveSceneName(), "First");
    EXPECT_EQ(host->ActiveScene().Path(), "scenes/First.json");
    EXPECT_EQ(RootNames(), (Lines{"Persistent/Kept", "First/F"}));

    calls.clear();
    Finish(host::SceneManager::LoadSceneAsync("Second"));
    // The kept object's Witness has id "k", and no "k." entry appears here or in the first switch:
    // persistent objects are neither disabled nor woken again.
    EXPECT_EQ(calls,
              (Lines{"f1.disabled", "f1.destroyed", "f.disabled", "f.destroyed", "s.created", "s.enabled"}));
    EXPECT_EQ(RootNames(), (Lines{"Persistent/Kept", "Second/S"})) << host::TreePrinter::PrintLoaded(*host);
}

TEST_F(SceneManagerTest, AFailedLoadKeepsTheCurrentScene) {
    Finish(host::SceneManager::LoadSceneAsync("First"));
    calls.clear();
    WriteScene("Broken", R"({"objects": [)");
    // This is a well-formed scene file that does exist, one folder above scenes. "../Outside"
    // would lead to it, so the refusal below comes from the name and not from an absent file.
    host::WriteFileAtomically(packageDir / "Outside.json", R"({"objects": []})");
    struct Case {
        const char* name;
        const char* error;
    };
    for (const Case& c :
         {Case{"Nowhere", "Scene 'Nowhere' is not in the package"},
          Case{"../Outside", "Scene '../Outside' is not in the package"},
          Case{"Broken", "Scene Broken cannot be read: scenes/Broken.json is not well-formed JSON"}}) {
        auto load = host::SceneManager::LoadSceneAsync(c.name);
        Finish(load);
        EXPECT_TRUE(load->Failed()) << c.name;
        EXPECT_EQ(load->Error(), c.error);
    }
    EXPECT_EQ(host::SceneManager::ActiveSceneName(), "First");
    // No callback from "f" or "f1" means that the current scene was not even switched off for a
    // moment during the three failures.
    EXPECT_TRUE(calls.empty());
}

TEST_F(SceneManagerTest, ScenesOfALoadedBundleAreLoadedByTheirPath) {
    // The bundle carries both the scene and the template "Model" that a field in the scene refers
    // to.
    testsupport::WriteBundle(
        packageDir, "hall",
        {testsupport::SceneEntry("scenes/Hall.json", R"({"objects": [{"name": "Stand", "components": [
                                  {"type": "Probe", "fields": {"model": {"asset": "Model"}}}]}]})"),
         testsupport::TemplateEntry("Model", R"({"name": "Model"})")});
    // The same path is tried before the bundle is loaded, which shows that the later success
    // depends on the bundle and not on the path.
    auto early = host::SceneManager::LoadBundleSceneAsync("scenes/Hall.json");
    Finish(early);
    EXPECT_EQ(early->Error(), "Scene scenes/Hall.json is in no loaded bundle");

    auto request = host::BundleRequest::Load(testsupport::BundleAddress("hall"));
    Finish(request);
    auto bundle = request->GetBundle();
    ASSERT_TRUE(bundle);
    auto load = host::SceneManager::LoadBundleSceneAsync(bundle->GetAllScenePaths()[0]);
    Finish(load);
    ASSERT_FALSE(load->Failed()) << load->Error();
    // The scene's name is its path without folder and extension: "scenes/Hall.json" becomes
    // "Hall".
    EXPECT_EQ(load->SceneName(), "Hall");
    EXPECT_EQ(host::SceneManager::ActiveSceneName(), "Hall");
    auto* probe = host->FindObjectOfType<testsupport::Probe>();
    ASSERT_NE(probe, nullptr);
    // The reference leads to the very object the bundle hands out for that name, not to a copy of
    // it.
    EXPECT_EQ(probe->model.Get(), bundle->LoadAsset("Model"));
}

TEST_F(SceneManagerTest, BuiltInScenesReferToPackageTemplates) {
    // Read during the load's own pump, so the first use of the package's templates comes there.
    std::filesystem::create_directories(packageDir / "templates");
    host::WriteFileAtomically(packageDir / "templates" / "Gate.json",
                              R"({"name": "Gate", "children": [{"name": "Post"}]})");
    WriteScene("Track", R"({"objects": [{"name": "Start", "components": [
        {"type": "Probe", "fields": {"model": {"asset": "Gate"}, "targets": [{"asset": "Gate"}, {"asset": "Nothing"}]}}]}]})");
    auto load = host::SceneManager::LoadSceneAsync("Track");
    // Added between the start of the load and its first step, so the load has to finish with
    // another pump behind its own.
    host->AddPump([] {});  // a pump after the scene loads' own, as other subsystems add them
    Finish(load);
    auto* probe = host->FindObjectOfType<testsupport::Probe>();
    ASSERT_NE(probe, nullptr);
    ASSERT_TRUE(probe->model);
    EXPECT_EQ(host::TreePrinter::Print(*probe->model), "- Gate\n  - Post\n");
    // The field points at the template itself, which is not active in any scene; nothing has been
    // instantiated for it.
    EXPECT_FALSE(probe->model->ActiveInHierarchy());
    // A reference that cannot be resolved keeps its place in the list, so "Nothing" is the second
    // element and costs only a warning.
    ASSERT_EQ(probe->targets.size(), 2u);
    EXPECT_EQ(probe->targets[0].Get(), probe->model.Get());
    EXPECT_TRUE(log->Contains("warning: scenes/Track.json: \"Start\" Probe: no template \"Nothing\""));
}

TEST_F(SceneManagerTest, LowMemoryListenersAndGarbageCollections) {
    std::vector<std::string> heard;
    host::SceneManager::AddLowMemoryListener([&] { heard.push_back("a"); });
    // The returned number is the handle for removing this listener. Listeners are called in the
    // order they were added, so the first signal gives "a", "b" and the second, after the removal,
    // just "a".
    int b = host::SceneManager::AddLowMemoryListener([&] { heard.push_back("b"); });
    host::SceneManager::RaiseLowMemory();
    host::SceneManager::RemoveLowMemoryListener(b);
    host::SceneManager::RaiseLowMemory();
    EXPECT_EQ(heard, (Lines{"a", "b", "a"}));

    EXPECT_EQ(host::SceneManager::GarbageCollections(), 0);
    host::SceneManager::CollectGarbage();
    EXPECT_EQ(host::SceneManager::GarbageCollections(), 1);
}

TEST_F(SceneManagerTest, PersistenceKeepsItsObjectAndTheFirstSingleCopy) {
    // Three roots for three outcomes: "Hub" is kept as a single copy, "Extra" is kept without that
    // limit, and "Scenery" leaves with its scene.
    WriteScene("Boot", R"({"objects": [
        {"name": "Hub", "components": [{"type": "PersistentObject", "fields": {"singleCopy": true}}]},
        {"name": "Extra", "components": [{"type": "PersistentObject"}]},
        {"name": "Scenery"}]})");
    Finish(host::SceneManager::LoadSceneAsync("Boot"));
    EXPECT_EQ(RootNames(), (Lines{"Persistent/Hub", "Persistent/Extra", "Boot/Scenery"}));
    // Remembered so that the check after the second load can tell the first hub from a newer one
    // with the same name.
    host::Object* hub = host->PersistentScene().Roots()[0];
    EXPECT_EQ(host::PersistentObject::instance.Get(), hub->GetComponent<host::PersistentObject>());

    // Booting again: the second single copy destroys its own object; the others are all kept.
    Finish(host::SceneManager::LoadSceneAsync("Boot"));
    EXPECT_EQ(RootNames(), (Lines{"Persistent/Hub", "Persistent/Extra", "Persistent/Extra", "Boot/Scenery"}));
    // The same pointer as before: the earlier copy stays and the newcomer goes, so references held
    // to the first hub remain valid.
    EXPECT_EQ(host->PersistentScene().Roots()[0], hub);

    // Only root objects can be kept.
    auto* parent = host->CreateObject("Parent");
    // "Child" has a parent, so it cannot be moved on its own; the component logs a warning that
    // ends with the object's name.
    host->CreateObject("Child", parent)->AddComponent<host::PersistentObject>();
    EXPECT_TRUE(log->Contains("warning: Only root objects can be kept across scene switches: Child"));
}

}  // namespace
