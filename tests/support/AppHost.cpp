/*
 * Boots the app package inside the test process and drives it frame by frame. The constructor
 * clears the class-level state, Boot creates the host and steps it until the first scene is
 * loaded, and the other helpers advance that same host. Loader and the stepping helpers
 * dereference what Boot sets up, so Boot or BootToMenu has to succeed before they are used.
 */
#include "tests/support/AppHost.h"

#include "content/AssetBundleLoader.h"
#include "content/DataManager.h"
#include "content/EventManager.h"
#include "content/ObjectPooler.h"
#include "host/platform/Preferences.h"
#include "host/scene/PersistentObject.h"
#include "host/scene/SceneManager.h"
#include "host/scene/TreePrinter.h"

namespace testsupport {

AppTest::AppTest() : packageDir(MUSEUM_PACKAGE_DIR) {
    log = host::CapturingLog::Install();
    host::Preferences::Forget();
    // Class-level state as a fresh process has it, for runs of several tests in one process.
    DataManager::ResetClassState();
    LevelLoader::ResetClassState();
    EventManager::ResetClassState();
    ObjectPooler::ResetClassState();
    host::PersistentObject::instance.Reset();
}

// The host goes first, so whatever it logs while being torn down still has the sink in place.
AppTest::~AppTest() {
    host.reset();
    host::log::SetSink(nullptr);
}

std::filesystem::path AppTest::CopyPackage() {
    auto copy = std::filesystem::current_path() / "package";
    // A copy left by an earlier run must go, because copying onto existing files without an
    // overwrite option fails.
    std::filesystem::remove_all(copy);
    std::filesystem::copy(MUSEUM_PACKAGE_DIR, copy, std::filesystem::copy_options::recursive);
    packageDir = copy;
    return copy;
}

void AppTest::Boot() {
    host::HostSettings settings;
    settings.packageDir = packageDir;
    settings.settingsDir = std::filesystem::current_path() / "settings";
    host = std::make_unique<host::Host>(settings);
    auto load = host::SceneManager::LoadSceneAsync(FIRST_SCENE);
    // The load gets at most 30 frames, half a second of app time.
    for (int i = 0; i < 30 && !load->IsDone(); ++i) host->Step(FRAME);
    ASSERT_TRUE(load->IsDone());
    ASSERT_FALSE(load->Failed()) << load->Error();
    ASSERT_TRUE(LevelLoader::instance) << Tree();
}

void AppTest::BootToMenu() {
    Boot();
    // A failed ASSERT inside Boot leaves only Boot, so without this check the code would go on to
    // use a missing loader.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(StepUntil([&] {
        return ActiveScene() == "MinimapScene" && Loader().RunningTaskCount() == 0;
    })) << ActiveScene();
}

void AppTest::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) host->Step(FRAME);
}

bool AppTest::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    // The condition is tested before each step and once more at the end, so one that already holds
    // costs no frame. It may run twice in the same state and should have no side effects.
    for (int i = 0; i < maxFrames && !condition(); ++i) host->Step(FRAME);
    return condition();
}

bool AppTest::StepUntilLoaded(int maxFrames) {
    return StepUntil([&] { return Loader().RunningTaskCount() == 0; }, maxFrames);
}

void AppTest::LoadAndWait(const std::string& sceneName) {
    Loader().LoadScene(sceneName, LevelLoader::SceneTypeOf(sceneName));
    ASSERT_TRUE(StepUntilLoaded()) << sceneName;
}

LevelLoader& AppTest::Loader() {
    return *LevelLoader::instance;
}

std::string AppTest::ActiveScene() const {
    return host::SceneManager::ActiveSceneName();
}

std::string AppTest::Tree() const {
    return host::TreePrinter::PrintLoaded(*host);
}

}  // namespace testsupport
