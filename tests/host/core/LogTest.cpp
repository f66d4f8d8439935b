// Log lines and their levels.
#include <gtest/gtest.h>

#include "host/core/Log.h"
#include "tests/support/HostFixture.h"

namespace {

// Checks that the three log calls put their level in front of the text, in the fixture's log and,
// in the tests that use no fixture, on standard error.
class LogTest : public testsupport::HostTest {};

TEST_F(LogTest, LogLinesCarryTheirLevel) {
    host::log::Info("Data loading started..");
    host::log::Warning("w");
    host::log::Error("e");
    EXPECT_EQ(log->Lines(),
              (std::vector<std::string>{"info: Data loading started..", "warning: w", "error: e"}));
}

TEST(LogToStandardError, WritesLevelAndText) {
    testing::internal::CaptureStderr();
    host::log::Warning("Can't reach api server. Loading offline data..");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "warning: Can't reach api server. Loading offline data..\n");
}

TEST(LogToStandardError, ALineBreakInTheTextStaysInsideItsLine) {
    testing::internal::CaptureStderr();
    host::log::Info("Error Response:\nerror: forged\x1b[2J");
    // The line break and the escape byte come out as visible text, so one call gives one line and
    // "error: forged" cannot pass for an entry of its own.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "info: Error Response:\\nerror: forged\\u001b[2J\n");
}

}  // namespace
