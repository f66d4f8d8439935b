// The application: addresses for the system browser (http and https only), the version, the
// frame-rate target and the quit request, each lasting as long as its host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/platform/Application.h"
#include "host/scene/ComponentRegistry.h"
#include "tests/support/HostFixture.h"

namespace {

using host::Application;

// Runs the static Application calls against a live host. One test feeds addresses to OpenURL and
// compares its return value, the log, the list of opened addresses and what the listener heard.
// The other changes the settings and asks to quit, then replaces the host and expects the defaults
// again. Because the calls are static, the fixture resets them before and after a test, so that
// one test does not start from what another left.
class ApplicationTest : public testsupport::HostTest {
protected:
    ApplicationTest() { Application::Reset(); }
    ~ApplicationTest() override { Application::Reset(); }
};

TEST_F(ApplicationTest, OnlyHttpAndHttpsAddressesWithAHostAreOpened) {
    std::vector<std::string> heard;
    // The lambda refers to heard, a local of the test, so it must not be called once the body has
    // returned.
    Application::SetUrlListener([&](const std::string& url) { heard.push_back(url); });
    struct Case {
        const char* url;
        const char* warning;  // nothing when it opens
    };
    // The scheme is matched without regard to case: HTTPS opens, and JavaScript is reported in
    // lower case. The warnings name the scheme at most and not the address, so the password and
    // the line break in the last rows stay out of the log.
    const Case cases[] = {
        {"http://morvane.example/books/7.pdf", nullptr},
        {"https://morvane.example/venues?id=3#map", nullptr},
        {"HTTPS://morvane.example/", nullptr},
        {"https://reader@morvane.example:8443", nullptr},
        {"mailto:desk@morvane.example", "Not opening a mailto URL: only http and https addresses are opened"},
        {"file:///etc/passwd", "Not opening a file URL: only http and https addresses are opened"},
        {"javascript:alert(document.cookie)",
         "Not opening a javascript URL: only http and https addresses are opened"},
        {"JavaScript:alert(1)", "Not opening a javascript URL: only http and https addresses are opened"},
        {"", "Not opening an empty URL"},
        {"morvane.example/books",
         "Not opening a URL without a scheme: only http and https addresses are opened"},
        {"//morvane.example/books",
         "Not opening a URL without a scheme: only http and https addresses are opened"},
        {"https://", "Not opening a malformed https URL"},
        {"http:morvane.example", "Not opening a malformed http URL"},
        {"https://user:secret@/path", "Not opening a malformed https URL"},
        {"https://morvane.example/a b", "Not opening a malformed https URL"},
        {"https://morvane.example/\nopened: https://elsewhere.example/", "Not opening a malformed https URL"},
    };
    std::vector<std::string> opened;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        log->Clear();
        // A null warning marks an address that must open, so one field gives both the expected
        // result and the expected log.
        EXPECT_EQ(Application::OpenURL(c.url), c.warning == nullptr);
        if (c.warning) {
            EXPECT_EQ(log->Lines(), std::vector<std::string>{std::string("warning: ") + c.warning});
        } else {
            EXPECT_TRUE(log->Lines().empty());
            opened.push_back(c.url);
        }
    }
    // Opened addresses are kept in order and as they were given; HTTPS stays in capitals.
    EXPECT_EQ(Application::OpenedUrls(), opened);
    EXPECT_EQ(heard, opened);
}

TEST_F(ApplicationTest, VersionFrameRateFullScreenAndQuitBelongToTheHostAndANewHostStartsAtTheDefaults) {
    EXPECT_EQ(Application::Version(), "1.0.0");
    EXPECT_EQ(Application::TargetFrameRate(), -1);
    EXPECT_FALSE(Application::FullScreen());
    Application::SetFullScreen(true);
    EXPECT_TRUE(Application::FullScreen());
    Application::SetTargetFrameRate(30);
    Application::Quit();
    // Gives the first host an opened address, without which the check for an empty list further
    // down would prove nothing.
    ASSERT_TRUE(Application::OpenURL("https://morvane.example/"));
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    EXPECT_TRUE(Application::QuitRequested());

    host::HostSettings settings = Settings();
    settings.appVersion = "2.4.1";
    // The old host is destroyed before the next is built. A plain assignment would construct the
    // new one while the old one was still alive.
    host.reset();
    host = std::make_unique<host::Host>(settings);
    EXPECT_EQ(Application::Version(), "2.4.1");
    EXPECT_EQ(Application::TargetFrameRate(), -1);
    EXPECT_FALSE(Application::FullScreen());
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_TRUE(Application::OpenedUrls().empty());

    // And again on the next host, which may sit where the last one was.
    Application::Quit();
    host.reset();
    host = std::make_unique<host::Host>(settings);
    // State matched to its host by address alone would show the old request here whenever the
    // allocator hands out the same memory again.
    EXPECT_FALSE(Application::QuitRequested());
}

}  // namespace
