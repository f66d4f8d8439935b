#pragma once
// The app package booted in a fresh headless host: the first scene loaded and living, stepped
// with exact frame times. A test may point it at a copy of the package that it has changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "host/core/Host.h"
#include "host/core/Log.h"
#include "world/halls/LevelLoader.h"

namespace testsupport {

class AppTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60;
    static constexpr const char* FIRST_SCENE = "Startup";

    AppTest();
    ~AppTest() override;

    // Copies the app package into this test's folder and uses the copy from then on; call it
    // before Boot.
    std::filesystem::path CopyPackage();
    // Starts a host on the package and loads the first scene; its behaviours are created and
    // enabled, and none has had its first frame yet.
    void Boot();
    // Boot, then frames until the menu scene is loaded and the loader is idle.
    void BootToMenu();
    void StepFrames(int frames);
    // Steps until the condition holds; false after `maxFrames`.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 300);
    // Frames until the loader has no scene load running; false when one is still running.
    bool StepUntilLoaded(int maxFrames = 300);
    // Loads a scene the way a control of the scenes does, and waits for the load to end.
    void LoadAndWait(const std::string& sceneName);

    LevelLoader& Loader();
    std::string ActiveScene() const;
    std::string Tree() const;

    std::filesystem::path packageDir;
    std::shared_ptr<host::CapturingLog> log;
    std::unique_ptr<host::Host> host;
};

}  // namespace testsupport
