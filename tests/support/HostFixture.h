#pragma once
// A fresh headless host per test, with a captured log and its own package and settings folders.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "host/core/Host.h"
#include "host/core/Log.h"

namespace testsupport {

class HostTest : public ::testing::Test {
protected:
    HostTest();
    ~HostTest() override;

    // Starts this test's host afresh on a screen of that size, in pixels (host::Screen).
    void UseScreen(int width, int height);
    // Writes a file into this test's package folder.
    void WritePackageFile(const std::string& name, const std::string& text);
    // Steps `frames` frames of `dt` seconds each.
    void StepFrames(int frames, float dt = 1.0f / 60);
    // Steps frames of `dt` with a short real sleep between them until the condition holds, for
    // work done outside the frame loop (a server answering); false once `cap` of wall clock has passed.
    bool StepUntil(const std::function<bool()>& condition,
                   std::chrono::milliseconds cap = std::chrono::seconds(10), float dt = 1.0f / 60);

    host::HostSettings Settings() const;

    std::filesystem::path packageDir;
    std::filesystem::path settingsDir;
    std::shared_ptr<host::CapturingLog> log;
    std::unique_ptr<host::Host> host;
};

}  // namespace testsupport
