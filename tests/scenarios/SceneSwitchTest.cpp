// The package's built-in scene and a scene of one of its bundles, switched back and forth:
// what is kept across scene switches survives, the rest goes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/AssetBundleLoader.h"
#include "content/EventManager.h"
#include "content/ObjectPooler.h"
#include "host/Host.h"
#include "host/Instantiate.h"
#include "host/Log.h"
#include "host/PersistentObject.h"
#include "host/Preferences.h"
#include "host/SceneManager.h"
#include "host/TreePrinter.h"

namespace {

// Switches a host between a scene built into the package and a scene from a bundle, and checks
// which objects live on. The fixture builds the host with a log that captures its lines; Await and
// LoadBundle then step frames by hand, since loads advance only as the host is stepped. This empty
// behaviour exists so that a test object can run the bundle loading tasks.
class Loader : public host::Behaviour {};

class SceneSwitchTest : public ::testing::Test {
protected:
    SceneSwitchTest() {
        // The log is installed before the host is built, so lines written during its construction
        // are captured too.
        log = host::CapturingLog::Install();
        host::Preferences::Forget();
        host::HostSettings settings;
        settings.packageDir = MUSEUM_PACKAGE_DIR;
        settings.settingsDir = std::filesystem::current_path() / "settings";
        host = std::make_unique<host::Host>(settings);
        // These classes keep static state that outlives a host, so it is reset for the new one.
        AssetBundleLoader::ResetClassState();
        EventManager::ResetClassState();
        ObjectPooler::ResetClassState();
    }
    ~SceneSwitchTest() override {
        // The host goes first, so that whatever it logs while shutting down still finds the
        // captured log.
        host.reset();
        host::log::SetSink(nullptr);
    }
    void Await(const std::shared_ptr<host::AsyncOperation>& op) {
        // The bound turns a load that hangs into a failed assertion after 30 steps, half a second
        // of host time, instead of an endless loop.
        for (int i = 0; i < 30 && !op->IsDone(); ++i) host->Step(1.0f / 60);
        ASSERT_TRUE(op->IsDone());
        ASSERT_FALSE(op->Failed()) << op->Error();
        host->Step(1.0f / 60);  // the new scene's first frame
    }
    // Gives null when the bundle did not arrive, as the callback then did not run. The loop waits
    // for the tasks of the given behaviour to end, so it should have no other long task running.
    host::Bundle* LoadBundle(Loader* on, const std::string& name) {
        host::Bundle* loaded = nullptr;
        on->StartTask(AssetBundleLoader::LoadAssetBundleCoroutine(
            AssetBundleLoader::GetAssetBundleURL(name, true), [&](host::Bundle& b) { loaded = &b; },
            nullptr));
        for (int i = 0; i < 30 && on->RunningTaskCount() > 0; ++i) host->Step(1.0f / 60);
        return loaded;
    }
    std::string Tree() { return host::TreePrinter::PrintLoaded(*host); }

    std::shared_ptr<host::CapturingLog> log;
    std::unique_ptr<host::Host> host;
};

TEST_F(SceneSwitchTest, PersistentObjectsSurviveSwitchesBetweenABuiltInAndABundleScene) {
    Await(host::SceneManager::LoadSceneAsync("TestLobby"));
    ASSERT_EQ(host::SceneManager::ActiveSceneName(), "TestLobby");
    // These references turn false when their object is destroyed, which is how the checks after
    // each switch tell what survived.
    host::Ref<host::Object> systems = host->PersistentScene().Roots().at(0);
    host::Ref<host::Object> lobby = host->ActiveScene().Roots().at(0);
    ASSERT_EQ(systems->name, "Systems") << Tree();
    ASSERT_EQ(lobby->name, "Lobby") << Tree();
    host::Ref<EventManager> hub = EventManager::instance();
    ASSERT_TRUE(hub);
    // The event hub sits on the persistent root itself, so it has to survive together with it.
    EXPECT_EQ(&hub->GetObject(), systems.Get());
    ASSERT_TRUE(ObjectPooler::instance);
    EXPECT_EQ(ObjectPooler::instance->pooledObjectsList.at(0).size(), 2u) << Tree();

    auto* loader = host->CreateObject("SceneLoader")->AddComponent<Loader>();
    // The object that runs the loads must outlast the scene it was created in, or the later bundle
    // loads would have nothing to run on.
    host->KeepAcrossScenes(loader->GetObject());
    AssetBundleLoader::Init(*loader);
    host::Bundle* hall = LoadBundle(loader, "TestHall");
    ASSERT_NE(hall, nullptr) << log->Lines().size();
    ASSERT_EQ(hall->GetAllScenePaths(), (std::vector<std::string>{"scenes/TestHall.json"}));

    Await(host::SceneManager::LoadBundleSceneAsync(hall->GetAllScenePaths()[0]));
    EXPECT_EQ(host::SceneManager::ActiveSceneName(), "TestHall");
    EXPECT_FALSE(lobby) << Tree();
    EXPECT_TRUE(systems) << Tree();
    EXPECT_TRUE(hub);
    EXPECT_EQ(EventManager::instance(), hub.Get());
    ASSERT_NE(host->FindWithTag("Respawn"), nullptr);
    EXPECT_EQ(host->FindWithTag("Respawn")->GetScene(), &host->ActiveScene());
    // No pooled copy is in use, so the cleaning empties the list that held two.
    ObjectPooler::instance->CleanUnusedObjects();
    EXPECT_TRUE(ObjectPooler::instance->pooledObjectsList.at(0).empty());

    // An exhibit model from its own bundle, placed in the hall.
    host::Bundle* gate = LoadBundle(loader, "start_gate");
    ASSERT_NE(gate, nullptr);
    ASSERT_NE(gate->LoadAsset("start_gate"), nullptr);
    // The model is created while the hall is the active scene, and the switch back must therefore
    // take it along.
    host::Ref<host::Object> model =
        host::Instantiate(*gate->LoadAsset("start_gate"), {3, 0, 2}, host::Quaternion::Identity());
    ASSERT_TRUE(model);
    EXPECT_EQ(model->ChildCount(), 3u);

    // Back to the built-in scene: the hall goes, the lobby's second "Systems" destroys itself.
    host::Ref<host::Object> respawn = host->FindWithTag("Respawn");
    Await(host::SceneManager::LoadSceneAsync("TestLobby"));
    EXPECT_FALSE(respawn);
    EXPECT_FALSE(model);
    EXPECT_TRUE(systems);
    EXPECT_EQ(host->PersistentScene().Roots().size(), 2u) << Tree();  // Systems and the scene loader
    EXPECT_EQ(host::PersistentObject::instance->GetObject().name, "Systems");
    // The tag is found again, now on the lobby's own point, because the hall's went with its
    // scene.
    EXPECT_EQ(host->FindWithTag("Respawn")->GetScene()->Name(), "TestLobby");
    EXPECT_TRUE(log->LinesAt(host::LogLevel::Error).empty());
    EXPECT_TRUE(log->LinesAt(host::LogLevel::Warning).empty()) << log->LinesAt(host::LogLevel::Warning)[0];
}

}  // namespace
