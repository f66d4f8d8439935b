// The low-memory signal when its listeners change while it is being raised.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/scene/SceneManager.h"
#include "tests/support/HostFixture.h"

namespace {

// Raises the low-memory signal twice, with a first listener that adds twenty more during the first
// raise. The newcomers must stay silent in that round and be heard after it in the next.
class LowMemorySignalTest : public testsupport::HostTest {};

TEST_F(LowMemorySignalTest, ListenersAddedDuringTheSignalHearTheNextOne) {
    std::vector<std::string> heard;
    bool first = true;
    host::SceneManager::AddLowMemoryListener([&] {
        heard.push_back("early");
        if (!first) return;
        // Cleared before the loop, so the second raise adds nobody and exactly twenty late entries
        // follow.
        first = false;
        for (int i = 0; i < 20; ++i)
            host::SceneManager::AddLowMemoryListener([&] { heard.push_back("late"); });
    });
    host::SceneManager::RaiseLowMemory();
    EXPECT_EQ(heard, std::vector<std::string>{"early"});

    heard.clear();
    host::SceneManager::RaiseLowMemory();
    std::vector<std::string> expected{"early"};
    expected.insert(expected.end(), 20, "late");
    EXPECT_EQ(heard, expected);
}

}  // namespace
