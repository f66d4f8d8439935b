// Which bundle addresses name a file of the package.
#include <gtest/gtest.h>

#include <string>

#include "host/assets/BundleRequest.h"
#include "tests/support/HostFixture.h"

namespace {

class BundleAddressTest : public testsupport::HostTest {};

TEST_F(BundleAddressTest, OnlyAFolderAndAFileNameOfThePackageResolve) {
    const std::string prefix = "jar:file://" + host::BundleRequest::DataPath() + "!/assets/";
    auto resolved = host::BundleRequest::Resolve(prefix + "Android/hall");
    ASSERT_TRUE(resolved);
    EXPECT_EQ(*resolved, packageDir / "Android" / "hall");
    for (const std::string rest : {"Android/", "/hall", "Android", "Android/../hall", "Android/sub/hall", ""})
        EXPECT_FALSE(host::BundleRequest::Resolve(prefix + rest)) << '"' << rest << '"';
    EXPECT_FALSE(host::BundleRequest::Resolve("file://" + host::BundleRequest::DataPath() + "/Android/hall"));
}

}  // namespace
