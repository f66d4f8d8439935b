// Packaged resources, read by name from the app package.
#include <gtest/gtest.h>

#include "host/assets/Resources.h"
#include "tests/support/HostFixture.h"

namespace {

// Writes two files into the package through the fixture and checks that LoadText finds each by its
// name without the extension, and gives nothing for a name that is absent or holds a path.
class ResourcesTest : public testsupport::HostTest {};

TEST_F(ResourcesTest, ResourcesAreReadByNameFromThePackage) {
    WritePackageFile("db_local.json", "{}");
    WritePackageFile("LocalizationText.xml", "<x/>");
    EXPECT_EQ(host::Resources::LoadText("db_local"), "{}");
    EXPECT_EQ(host::Resources::LoadText("LocalizationText"), "<x/>");
    EXPECT_FALSE(host::Resources::LoadText("missing"));
    for (const char* bad : {"../db_local", "/etc/passwd", "a/b", "", ".."})
        EXPECT_FALSE(host::Resources::LoadText(bad)) << bad;
}

}  // namespace
