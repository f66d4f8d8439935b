/*
 * Gives each test a bare host over package and settings folders below the current directory. The
 * constructor creates the folders, installs the log and then starts the host; the step helpers
 * drive it until the destructor takes it down. The folders are not emptied first, so files from an
 * earlier run in the same directory stay visible.
 */
#include "tests/support/HostFixture.h"

#include <fstream>
#include <thread>

#include "host/platform/Preferences.h"

namespace testsupport {

HostTest::HostTest() {
    auto base = std::filesystem::current_path();
    packageDir = base / "package";
    settingsDir = base / "settings";
    std::filesystem::create_directories(packageDir);
    std::filesystem::create_directories(settingsDir);
    log = host::CapturingLog::Install();
    host::Preferences::Forget();
    host = std::make_unique<host::Host>(Settings());
}

host::HostSettings HostTest::Settings() const {
    host::HostSettings settings;
    settings.packageDir = packageDir;
    settings.settingsDir = settingsDir;
    return settings;
}

void HostTest::UseScreen(int width, int height) {
    host::HostSettings settings = Settings();
    settings.screenWidth = width;
    settings.screenHeight = height;
    // The old host is destroyed before the new one is built, so two never exist at once. Pointers
    // into the old host dangle afterwards.
    host.reset();
    host = std::make_unique<host::Host>(settings);
}

HostTest::~HostTest() {
    host.reset();
    host::log::SetSink(nullptr);
}

void HostTest::WritePackageFile(const std::string& name, const std::string& text) {
    std::filesystem::create_directories((packageDir / name).parent_path());
    std::ofstream(packageDir / name, std::ios::binary) << text;
}

void HostTest::StepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) host->Step(dt);
}

bool HostTest::StepUntil(const std::function<bool()>& condition, std::chrono::milliseconds cap, float dt) {
    auto deadline = std::chrono::steady_clock::now() + cap;
    while (!condition()) {
        // The clock is looked at only after the condition has failed, so a condition met by the
        // last step still counts when time is up.
        if (std::chrono::steady_clock::now() > deadline) return false;
        host->Step(dt);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testsupport
